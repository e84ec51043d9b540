#pragma once

#include <functional>
#include <span>
#include <unordered_map>

#include "rig/autopilot/obstacles.h"
#include "rig/autopilot/surroundings.h"

namespace kordo::rig {

/// Where a hero wants to be: between `least` and `most` from `area`, on a place that `suits` him.
struct Goal {
  Rect area;
  float most = 0;
  float least = 0;
  std::function<bool(Vec2)> suits{};

  /// `slack` narrows it, so that a walk to such a place surely ends inside.
  bool holds(Vec2 place, float slack = 0) const;
};

struct Path {
  std::vector<Vec2> points;
  bool arrives = false;  ///< Otherwise it only leads as near as there is a way.
};

/// The ground as a fine grid, felt out cell by cell as it is asked for. It is good until the scenery changes.
class WalkMap {
public:
  explicit WalkMap(bool afloat);

  bool isBlocked(Vec2 place) { return footing(cellOf(place)) == Footing::Blocked; }
  /// Keeps off walls, barrels and fixed dangers where it can, and within `detour` units of the rectangle between the
  /// two ends.
  Path findPath(Vec2 from, const Goal& goal, const Surroundings& surroundings, float detour);

private:
  using Cell = glm::ivec2;

  static Cell cellOf(Vec2 place);
  static Vec2 centreOf(Cell cell);
  Footing footing(Cell cell);
  float toll(Cell cell, std::span<const Danger> fixtures, std::span<const Vec2> barrels);

  FootProbe probe_;
  float tightToll_;
  std::unordered_map<std::int64_t, Footing> known_;
};

}  // namespace kordo::rig
