#pragma once

#include "engine/scene/world.h"
#include "rig/options.h"

namespace kordo::rig {

World::Settings worldSettings(const StartOptions& options);

/// Opens the first scene of a run in a fresh world, set up as the options ask.
void startGame(World& world, const StartOptions& options);

/// Throws unless the scene exists.
void requireScene(Name scene);

}  // namespace kordo::rig
