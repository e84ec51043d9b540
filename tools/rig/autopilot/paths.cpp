/*
 * Finds ways over a grid of cells 0.1 wide with an A* search whose steps cost more on unpleasant
 * ground. Each cell is probed when first needed and then remembered, so later searches on the same
 * map are cheaper but see the ground as it was. shortfall() steers the search, and Goal::holds()
 * decides when it has arrived.
 */
#include "rig/autopilot/paths.h"

#include <limits>
#include <queue>

namespace kordo::rig {
namespace {

constexpr float kCellSize = 0.1f;
constexpr float kFeet = 0.14f;
constexpr float kFeetBerth = 0.24f;
constexpr float kHull = 0.22f;
constexpr float kHullBerth = 0.58f;

// What a step costs, in steps over free ground.
constexpr float kTightToll = 2.5f;
constexpr float kShallowsToll = 12;
constexpr float kBarrelToll = 2;
constexpr float kDangerToll = 40;
constexpr float kGreed = 1.15f;  // Slightly longer paths, for a far shorter search.

constexpr glm::ivec2 kSteps[] = {{0, 1}, {1, 0}, {-1, 0}, {0, -1}, {1, 1}, {-1, 1}, {1, -1}, {-1, -1}};

// Unique as long as the cells' x values span less than 65536. Negative x borrows from the row
// below: (-1, 1) gives 65535.
std::int64_t keyOf(glm::ivec2 cell) { return std::int64_t{cell.y} * (1 << 16) + cell.x; }

// How far a place lies outside the goal's band, and 0 within it. With `most` 2.5, a gap of 4 falls
// short by 1.5. `suits` is left to holds().
float shortfall(const Goal& goal, Vec2 place) {
  const float gap = gapBetween(goal.area, place);
  return std::max({gap - goal.most, goal.least - gap, 0.f});
}

}  // namespace

bool Goal::holds(Vec2 place, float slack) const {
  const float gap = gapBetween(area, place);
  // A `least` of 0 is exempt from the slack, or else no place on the area itself would do.
  return gap <= most - slack && (least == 0 || gap >= least + slack) && (!suits || suits(place));
}

WalkMap::WalkMap(bool afloat)
    : probe_(afloat ? kHull : kFeet, afloat ? kHullBerth : kFeetBerth),
      tightToll_(afloat ? kShallowsToll : kTightToll) {}

WalkMap::Cell WalkMap::cellOf(Vec2 place) { return glm::round(place / kCellSize); }
Vec2 WalkMap::centreOf(Cell cell) { return Vec2(cell) * kCellSize; }

Footing WalkMap::footing(Cell cell) {
  const auto [entry, isNew] = known_.try_emplace(keyOf(cell));
  if (isNew) entry->second = probe_.at(centreOf(cell));
  return entry->second;
}

float WalkMap::toll(Cell cell, std::span<const Danger> fixtures, std::span<const Vec2> barrels) {
  const auto covers = [&](const Danger& each) {
    return gapBetween(each.area, centreOf(cell)) < each.radius + kCellSize;
  };
  // A danger's toll replaces the others, and comes first so that the footing need not be probed
  // for it.
  if (std::ranges::any_of(fixtures, covers)) return kDangerToll;
  const bool isByABarrel =
      std::ranges::any_of(barrels, [&](Vec2 each) { return distance(each, centreOf(cell)) < kBarrelBlast; });
  // Tolls add up: on foot, a tight cell by a barrel costs 2.5 + 2 = 4.5.
  return (footing(cell) == Footing::Tight ? tightToll_ : 1) + (isByABarrel ? kBarrelToll : 0);
}

Path WalkMap::findPath(Vec2 from, const Goal& goal, const Surroundings& surroundings, float detour) {
  struct Visit {
    float cost = std::numeric_limits<float>::max();
    Cell cameFrom{};
    bool settled = false;
  };
  struct Open {
    float estimate;
    Cell cell;
    // Reversed, as the queue hands out its greatest element and the search wants the lowest
    // estimate.
    bool operator<(const Open& other) const { return estimate > other.estimate; }
  };

  std::vector<Danger> fixtures;
  std::ranges::copy_if(surroundings.dangers, std::back_inserter(fixtures), &Danger::isFixture);
  const Rect window{glm::min(from, goal.area.min) - detour, glm::max(from, goal.area.max) + detour};
  const Cell start = cellOf(from);
  // The start is not tested for footing, so a hero who stands on a blocked cell can still walk off
  // it.
  std::unordered_map<std::int64_t, Visit> visits{{keyOf(start), {0, start}}};
  std::priority_queue<Open> open;
  open.push({0, start});

  Path path;
  Cell end = start;
  while (!open.empty() && !path.arrives) {
    const Cell cell = open.top().cell;
    open.pop();
    // This reference outlives the insertions below, since an unordered_map keeps its elements in
    // place when it rehashes.
    Visit& here = visits[keyOf(cell)];
    // A cell is queued again whenever a cheaper way to it turns up. Only the first one taken out
    // counts.
    if (std::exchange(here.settled, true)) continue;
    path.arrives = goal.holds(centreOf(cell), kCellSize);
    // Until the goal is reached, `end` is the settled cell that falls least short of it, so a
    // failed search still yields a way towards it.
    if (path.arrives || shortfall(goal, centreOf(cell)) < shortfall(goal, centreOf(end))) end = cell;
    for (const Cell step : kSteps) {
      const Cell next = cell + step;
      if (!window.contains(centreOf(next)) || footing(next) == Footing::Blocked) continue;
      Visit& there = visits[keyOf(next)];
      if (there.settled) continue;
      const float cost = here.cost + length(centreOf(step)) * toll(next, fixtures, surroundings.barrels);
      if (cost >= there.cost) continue;
      there = {cost, cell};
      open.push({cost + kGreed * shortfall(goal, centreOf(next)), next});
    }
  }

  // The start is left out, so the path is empty if no cell was better than it, even when `arrives`
  // is false.
  for (Cell cell = end; cell != start; cell = visits[keyOf(cell)].cameFrom) path.points.push_back(centreOf(cell));
  std::ranges::reverse(path.points);
  return path;
}

}  // namespace kordo::rig
