#pragma once

#include "engine/input/virtual_devices.h"

namespace kordo::rig {

/// Plays the game without hands. It may look at the world, but acts only through the virtual devices.
class Player {
public:
  virtual ~Player() = default;

  /// Called before each frame; `frame` counts them from 0.
  virtual void play(int frame, VirtualDevices& devices) = 0;
};

}  // namespace kordo::rig
