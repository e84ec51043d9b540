#pragma once

#include "engine/physics/space.h"

namespace kordo::physics {

/// Keeps dynamic bodies out of solid colliders: each retraces its move of the last frame, sliding along what it meets.
void settleBodies(Space& space, const Layers& layers);

}  // namespace kordo::physics
