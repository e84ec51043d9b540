#pragma once

#include <stdexcept>

#include "engine/input/virtual_devices.h"

namespace kordo::rig {

/// Thrown by a player who cannot go on. It ends the run as a failure.
struct GaveUp : std::runtime_error {
  using std::runtime_error::runtime_error;
};

/// Plays the game without hands. It may look at the world, but acts only through the virtual devices.
class Player {
public:
  virtual ~Player() = default;

  /// Called before each frame; `frame` counts them from 0.
  virtual void play(int frame, VirtualDevices& devices) = 0;
};

}  // namespace kordo::rig
