#pragma once

#include <vector>

#include "engine/physics/collider.h"

namespace kordo {

/// A collider as a line through the world, to draw. A closed one does not repeat its first point.
struct ColliderOutline {
  Ref<Collider> collider;
  std::vector<Vec2> points;
  bool closed = true;
};

/// Of every collider in the scene, switched on or not: `collider->isRunning()` tells.
std::vector<ColliderOutline> colliderOutlines();

}  // namespace kordo
