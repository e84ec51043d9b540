/*
 * Chooses a hero's next step by playing short plans ahead against the known dangers. The path is
 * tried first and kept if it brings no harm; otherwise each evasion is played through the same
 * simulation and the cheapest wins. Cost adds up the harm met, the distance from where the path
 * would have led, and charges for rolling and turning. Only the first move of the winning plan is
 * returned, so the caller has to ask again as things change.
 */
#include "rig/autopilot/footwork.h"

namespace kordo::rig {
namespace {

constexpr int kWays = 8;
constexpr float kTick = 1.f / 20;  // Seconds.
constexpr int kTicksAhead = 28;
// With 28 ticks of 1/20 second, a plan looks 1.4 seconds ahead; the last sidestep fills all of it.
constexpr int kSidestepTicks[] = {5, 11, kTicksAhead};
constexpr int kRollTicks = 9;
constexpr int kRollRecoveryTicks = 13;
constexpr float kRollSpeed = 2;

constexpr float kLookAhead = 0.17f;
constexpr float kArrived = 0.05f;
constexpr float kMargin = 0.14f;

// In units of lost way.
constexpr float kHitCost = 30;
constexpr float kCloseShaveCost = 1.5f;
constexpr float kTurnCost = 0.08f;
constexpr float kRollCost = 12;

/// A move for some ticks, and after it either the path or a halt.
struct Plan {
  Move move;
  int ticks = 0;
  bool goesOn = true;
};

struct Outcome {
  Vec2 end;
  float harm = 0;
};

/// Drops the part of the path that lies behind.
Vec2 wayAlong(std::span<const Vec2>& path, Vec2 position) {
  if (path.empty()) return {0, 0};
  const auto nearest = std::ranges::min_element(path, {}, [&](Vec2 point) { return distance(point, position); });
  path = path.subspan(static_cast<std::size_t>(nearest - path.begin()));
  const auto ahead = std::ranges::find_if(path, [&](Vec2 point) { return distance(point, position) > kLookAhead; });
  const Vec2 next = ahead == path.end() ? path.back() : *ahead;
  return distance(next, position) < kArrived ? Vec2{0, 0} : eightWay(next - position);
}

float harmAt(Vec2 position, float time, std::span<const Danger> dangers, bool mindsFixtures) {
  float harm = 0;
  for (const Danger& danger : dangers) {
    if (time < danger.from || time > danger.until || (!mindsFixtures && danger.isFixture())) continue;
    // The danger has moved on by velocity * time, so the position is shifted back by as much and
    // measured against the area as it is now. A clearance of -0.1 costs 30 * 1.1 = 33; one of
    // 0.07, half the margin, costs 0.75.
    const float clearance = gapBetween(danger.area, position - danger.velocity * time) - danger.radius;
    if (clearance < kMargin)
      harm += clearance <= 0 ? kHitCost * (1 - clearance) : kCloseShaveCost * (1 - clearance / kMargin);
  }
  return harm;
}

Outcome play(const Plan& plan, const Walker& walker, std::span<const Danger> dangers, WalkMap& map) {
  Outcome outcome{walker.position};
  std::span<const Vec2> path = walker.path;
  const int pathFrom = plan.move.roll ? kRollRecoveryTicks : plan.ticks;
  for (int tick = 0; tick < kTicksAhead; ++tick) {
    const bool sidesteps = tick < plan.ticks;
    const bool followsPath = plan.goesOn && tick >= pathFrom;
    const Vec2 way = sidesteps ? plan.move.way : followsPath ? wayAlong(path, outcome.end) : Vec2{0, 0};
    const Vec2 next = outcome.end + way * kTick * (sidesteps && plan.move.roll ? kRollSpeed : walker.speed);
    // A path leads past walls, and past whatever fixed dangers it could not avoid.
    if (plan.ticks == 0 || !map.isBlocked(next)) {
      outcome.end = next;
    } else if (sidesteps && plan.move.roll) {
      // At 840 for each blocked tick, a roll into a wall practically never wins. A blocked
      // sidestep merely stays where it is.
      outcome.harm += kHitCost * kTicksAhead;
    }
    const float time = static_cast<float>(tick + 1) * kTick;
    // Later harm weighs less, as there is still time to avoid it: the first tick is divided by
    // 1.1, the last by 3.8.
    outcome.harm += harmAt(outcome.end, time, dangers, plan.ticks > 0) / (1 + 2 * time);
  }
  return outcome;
}

std::vector<Plan> evasions(bool canRoll) {
  std::vector<Plan> plans;
  // The extra turn of the loop, i == kWays, adds standing still, which has no roll.
  for (int i = 0; i <= kWays; ++i) {
    const Vec2 way = i == kWays ? Vec2{0, 0} : eightWay(directionAt(360.f * static_cast<float>(i) / kWays));
    for (const int ticks : kSidestepTicks) {
      plans.push_back({{way}, ticks, false});
      if (ticks < kTicksAhead) plans.push_back({{way}, ticks, true});
    }
    if (canRoll && i < kWays) plans.push_back({{way, true}, kRollTicks, false});
  }
  return plans;
}

}  // namespace

Vec2 eightWay(Vec2 direction) {
  constexpr float kSector = 360.f / kWays;
  if (direction == Vec2{0, 0}) return direction;
  // Rounding makes each part exactly -1, 0 or 1 before scaling, so that a straight way leaves no
  // trace on the other axis to press a second key. For example, 50 degrees becomes 45, then (1,
  // 1), then length one.
  return unit(glm::round(directionAt(std::round(angleOf(direction) / kSector) * kSector)));
}

Move chooseMove(const Walker& walker, std::span<const Danger> dangers, WalkMap& map) {
  std::span<const Vec2> path = walker.path;
  Move best{wayAlong(path, walker.position)};
  const Outcome onPath = play({}, walker, dangers, map);
  if (onPath.harm == 0) return best;

  float leastCost = onPath.harm;
  for (const Plan& plan : evasions(walker.canRoll)) {
    const Outcome outcome = play(plan, walker, dangers, map);
    // The path itself pays only its harm, so an evasion must save more than it loses in way. A
    // roll has to save over 12.
    const float cost = outcome.harm + distance(outcome.end, onPath.end) + (plan.move.roll ? kRollCost : 0) +
                       kTurnCost * distance(plan.move.way, walker.lastWay);
    if (cost >= leastCost) continue;
    leastCost = cost;
    best = plan.move;
  }
  return best;
}

}  // namespace kordo::rig
