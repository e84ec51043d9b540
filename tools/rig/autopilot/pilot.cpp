/*
 * Turns an order into one hero's intent. think() has pursue() pick a target and a goal, plan()
 * make a path to that goal, and chooseMove() take the next step along it. Without control, only
 * struggle() runs. The time of the last headway, renewed in isReckless(), limits both halting and
 * dodging, so that a hero who gets nowhere changes his ways.
 */
#include "rig/autopilot/pilot.h"

#include "hero/body/hero.h"

namespace kordo::rig {
namespace {

constexpr Seconds kPlanLife = 0.5s;
constexpr Seconds kDeadEndPlanLife = 1.5s;
constexpr float kGoalDrift = 0.35f;  // A goal that has moved further needs a new plan.
constexpr float kLongestDetour = 9;

constexpr float kOnACrate = 0.25f;
constexpr float kCrateSight = 2.6f;
constexpr float kCrateDetour = 1.5f;
constexpr std::size_t kLongestWayToACrate = 40;  // Cells.
constexpr Seconds kTimeForACrate = 6s;

constexpr float kDodgingRoom = 1.2f;
constexpr float kClearOfACharge = 2.8f;
constexpr float kHaltForSoldiersWithin = 2.4f;
constexpr float kHaltForArmourWithin = 3;
constexpr std::size_t kCrowd = 3;
constexpr Seconds kHeldBeforeStruggling = 1s;

// A hero who gets nowhere for so long stops halting, and then for a moment stops dodging.
constexpr float kHeadway = 0.9f;
constexpr Seconds kLongestHalt = 4s;
constexpr Seconds kLongestDither = 9s;
constexpr Seconds kDash = 1.5s;

}  // namespace

Pilot::Pilot(const HeroSide& hero, const Surroundings& surroundings)
    : hero_(hero), surroundings_(surroundings), gunner_(hero, surroundings), hands_(Hands::of(hero)) {}

void Pilot::think(const Order& order) {
  // The intent starts afresh, so no aim or shot is carried over from the last thought. Only the
  // former way is kept, for chooseMove().
  const Vec2 lastWay = std::exchange(intent_, {}).move.way;
  if (!hero_.inControl) return struggle();
  lastInControlAt_ = gameTime();

  plan(pursue(order), order.straight);
  const bool isAfloat = hero_.number == 1 && HeroState::afloat;
  const Walker walker{position(), hero_.body().get<Hero>().speed, path_.points, lastWay,
                      !isAfloat && (hero_.number == 1 || hero_.running)};
  // A reckless hero is shown no dangers, and so dodges none.
  intent_.move = chooseMove(walker, isReckless() ? std::span<const Danger>() : surroundings_.dangers, map_);
}

void Pilot::struggle() {
  intent_.fire = !hero_.dead && !RunState::FinNivel && gameTime() - lastInControlAt_ > kHeldBeforeStruggling;
  intent_.weapon = Arsenal(hero_).selected().value_or(Weapon::Rifle);
  // The press that frees him must not also throw something.
  if (intent_.weapon != Weapon::Rifle && hero_.firingGate) intent_.fire = false;
  // A zero time is always due, so he gets a new map and plan as soon as he is in control again.
  nextPlanAt_ = {};
}

std::optional<Goal> Pilot::pursue(const Order& order) {
  const Foe* foe = gunner_.pickFoe();
  hasFoe_ = foe != nullptr;
  lacksRounds_ = false;
  // This is the default target. attackMark() may replace it with the ordered one.
  if (foe) gunner_.attack(foe->object, Weapon::Rifle, intent_);
  intent_.usePowerUp = foe && (!foe->isSoldier || surroundings_.foes.size() >= kCrowd);

  // A lit charge overrides everything but a straight order. Within 2.8 of it he makes for a place
  // between 2.8 and 9 away, and beyond that he stays put. No goal means standing still as far as
  // the plan goes.
  if (const auto charge = surroundings_.litCharge; charge && !order.straight) {
    if (distance(*charge, position()) > kClearOfACharge) return std::nullopt;
    return Goal{spotAt(*charge), kLongestDetour, kClearOfACharge};
  }
  if (foe && gunner_.isBareHanded() && !order.hurry) return gunner_.stanceFor(foe->object, Weapon::Rifle);
  if (order.mark) return attackMark(order, foe);
  if (order.hurry || order.straight) return order.goal;
  if (order.halt || (foe && haltsFor(*foe))) return std::nullopt;
  const std::optional<Goal> crate = hero_.number == 1 ? crateOnTheWay() : std::nullopt;
  return crate ? crate : order.goal;
}

std::optional<Goal> Pilot::attackMark(const Order& order, const Foe* foe) {
  const bool isReadyToThrow = gunner_.isReadyToThrow();
  // The order's first weapon that can be used now wins, so the list is one of preference. Other
  // weapons than the rifle must also be ready to throw.
  const auto usable = std::ranges::find_if(
      order.weapons, [&](Weapon each) { return gunner_.hasRounds(each) && (each == Weapon::Rifle || isReadyToThrow); });
  // If he is ready and still has nothing usable, he lacks rounds and fetches the last weapon
  // listed. If not, he waits.
  if (usable == order.weapons.end()) return isReadyToThrow ? fetch(order.weapons.back()) : std::nullopt;

  const Weapon weapon = *usable;
  const Goal stance = order.goal.value_or(gunner_.stanceFor(order.mark, weapon));
  // plan() runs after this, so `path_` is that of the last thought. If it was empty and he stands
  // still, he takes his spot as good enough, since he may never reach the stance.
  const bool isInPlace = stance.holds(position()) || (path_.points.empty() && !isWalking());
  const bool soldierComesFirst = foe && foe->isSoldier && (!order.hurry || gunner_.isBareHanded());
  // Only the rifle is used on the way, and only with no foe about. Everything else waits until he
  // is in place.
  if (!soldierComesFirst && (isInPlace || (weapon == Weapon::Rifle && !foe))) {
    gunner_.attack(order.mark, weapon, intent_);
    // On the way to an ordered goal he holds his fire until he is within 1.2 of it. Without one he
    // may fire at once.
    intent_.fire &= isInPlace || !order.goal || gapBetween(stance.area, position()) < kDodgingRoom;
  }
  const std::optional<Goal> crate = hero_.number == 1 && !order.hurry ? crateOnTheWay() : std::nullopt;
  return crate ? crate : stance;
}

/// An empty crate may fill again, so he waits on it if there is no other.
std::optional<Goal> Pilot::fetch(Weapon weapon) {
  constexpr float kEmptyCountsAsFarther = 8;
  // Lasts until the next pursue(), and lets trouble() name the cause.
  lacksRounds_ = true;
  const auto rank = [&](const Pickup& each) {
    // An empty crate 1 away ranks as 9, so a full one at 8.5 is preferred.
    return distance(each.object.position(), position()) + (each.isFull ? 0 : kEmptyCountsAsFarther);
  };
  const Pickup* best = nullptr;
  for (const Pickup& pickup : surroundings_.pickups) {
    if (pickup.holds == weapon && (!best || rank(pickup) < rank(*best))) best = &pickup;
  }
  if (!best) return std::nullopt;
  return Goal{spotAt(best->object.position()), kOnACrate};
}

std::optional<Goal> Pilot::crateOnTheWay() {
  for (const Pickup& pickup : surroundings_.pickups) {
    if (!pickup.isFull || distance(pickup.object.position(), position()) > kCrateSight + kCrateDetour) continue;
    const Goal goal{spotAt(pickup.object.position()), kOnACrate};
    // While an errand runs, only its own crate counts, and others are passed over.
    if (gameTime() < crateDueAt_) {
      if (pickup.object == crate_ && !goal.holds(position())) return goal;  // It stays shut if he has no room.
      continue;
    }
    if (gapBetween(goal.area, position()) > kCrateSight || std::ranges::count(cratesTried_, pickup.object) > 0)
      continue;
    // Noted before the search, so each crate is tried once, even if it turns out to be too far or
    // out of reach.
    cratesTried_.push_back(pickup.object);
    const Path way = map_.findPath(position(), goal, surroundings_, kCrateDetour);
    if (!way.arrives || way.points.size() > kLongestWayToACrate) continue;
    crate_ = pickup.object;
    crateDueAt_ = gameTime() + kTimeForACrate;
    return goal;
  }
  // The errand is over, because the crate was reached, is no longer full or near, or ran out of
  // time. Clearing the deadline lets the next thought choose another.
  crateDueAt_ = {};
  return std::nullopt;
}

bool Pilot::haltsFor(const Foe& foe) {
  const float range = foe.isSoldier ? kHaltForSoldiersWithin : kHaltForArmourWithin;
  return !hero_.immortal && gapBetween(foe.area, position()) < range && gameTime() - lastHeadwayAt_ < kLongestHalt;
}

void Pilot::plan(const std::optional<Goal>& goal, bool straight) {
  const bool isDue = gameTime() >= nextPlanAt_;
  // Probed ground goes stale, so the map is renewed with each due plan. One made early, for a goal
  // that has moved, reuses the cells already known.
  if (isDue) map_ = WalkMap(hero_.number == 1 && HeroState::afloat);
  if (!goal || goal->holds(position())) {
    path_ = {{}, true};
    // With nowhere to go, the next goal is planned for at once. `arrives` is true so that
    // trouble() does not report a barred way.
    nextPlanAt_ = {};
  } else if (straight) {
    // Ignores the map: the only point is the goal's centre.
    path_ = {{goal->area.centre()}, true};
  } else if (isDue || distance(pathLeadsTo_, goal->area.centre()) > (path_.arrives ? kGoalDrift : kClearOfACharge)) {
    path_ = map_.findPath(position(), *goal, surroundings_, kLongestDetour);
    pathLeadsTo_ = goal->area.centre();
    nextPlanAt_ = gameTime() + (path_.arrives ? kPlanLife : kDeadEndPlanLife);
  }
}

bool Pilot::isReckless() {
  const Seconds stalled = gameTime() - lastHeadwayAt_;
  // After 9 s without headway he stops dodging for 1.5 s. At 10.5 s the clock restarts where he
  // stands, and he dodges again.
  if (distance(position(), lastHeadway_) > kHeadway || stalled > kLongestDither + kDash) {
    lastHeadway_ = position();
    lastHeadwayAt_ = gameTime();
  }
  // Within 2.1 of the path's end he goes on dodging, as little headway is normal there.
  return hero_.immortal || (stalled > kLongestDither && !path_.points.empty() &&
                            distance(path_.points.back(), position()) > kDodgingRoom + kHeadway);
}

std::string Pilot::trouble() const {
  // The first cause that applies is given, so a barred way is reported only if he has control and
  // does not lack rounds.
  if (!hero_.inControl) return "he has no control";
  if (lacksRounds_) return "he has no rounds of that weapon, and gets none from a crate";
  if (path_.arrives) return "nothing bars his way";
  return fmt::format("he finds no way to ({:.1f}, {:.1f})", pathLeadsTo_.x, pathLeadsTo_.y);
}

}  // namespace kordo::rig
