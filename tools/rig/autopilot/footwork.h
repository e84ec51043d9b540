#pragma once

#include "rig/autopilot/paths.h"

namespace kordo::rig {

/// One of the eight ways that keys can point, or none.
struct Move {
  Vec2 way{0, 0};
  bool roll = false;
};

/// The nearest of the eight ways to that direction, at length one.
Vec2 eightWay(Vec2 direction);

/// A hero on his way.
struct Walker {
  Vec2 position;
  float speed;
  std::span<const Vec2> path;  ///< Empty while he stands.
  Vec2 lastWay;
  bool canRoll;
};

/// Follows the path if that is safe. Otherwise it plays some sidesteps and rolls ahead, and picks the least harmful.
Move chooseMove(const Walker& walker, std::span<const Danger> dangers, WalkMap& map);

}  // namespace kordo::rig
