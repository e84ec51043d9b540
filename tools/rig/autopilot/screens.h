#pragma once

#include "engine/input/virtual_devices.h"
#include "foundation/run_start.h"

namespace kordo::rig {

/// Works whatever is not play: the consent, the title, the menu, comics, briefings and advertisements.
class Screens {
public:
  explicit Screens(RunChoices choices) : choices_(choices) {}

  /// Called on every frame on which no hero has control.
  void work(VirtualDevices& devices);
  /// Something has happened: a new scene, or play.
  void reset() { idleFrames_ = 0; }
  int idleFrames() const { return idleFrames_; }

private:
  bool clickOwnChoice(VirtualDevices& devices) const;

  RunChoices choices_;
  int idleFrames_ = 0;
};

}  // namespace kordo::rig
