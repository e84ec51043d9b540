/*
 * Casts a line through one of the two physics spaces; only the contact space leaves out the unseen
 * layers as well.
 */
#include "engine/physics/line_cast.h"

#include "engine/physics/physics.h"

namespace kordo {

std::optional<LineHit> lineCast(Vec2 from, Vec2 to, LayerMask layers) {
  return service<physics::Physics>().contactSpace().cast(from, to, ~(~layers | service<Layers>().unseen()));
}

std::optional<LineHit> lineCast3D(Vec2 from, Vec2 to, LayerMask layers) {
  return service<physics::Physics>().querySpace().cast(from, to, layers);
}

}  // namespace kordo
