#pragma once

#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "hero/body/hero.h"

namespace kordo {

/// A trap that holds either hero until he has pressed fire often enough, and been lucky.
class GrabTrap : public Component {
protected:
  /// Makes the owner of those feet the victim, unless there has been one, or he is dead, or Kordo is rolling.
  bool grab(const Collider& feet);
  bool hasVictim() const { return static_cast<bool>(victim_); }
  Hero& victim() const { return *victim_; }
  void tellVictim(Name message) const { victim().object().send(message); }
  /// In co-op the camera is not the victim's alone.
  void tellCameraIfAlone(Name message) const;

  /// Whether the victim's player has pressed in this frame. Asking uses the press up.
  bool takePress() const;
  /// Counts a press. True, and back to none, once there are enough for an attempt.
  bool countPress(int pressesPerAttempt);
  static bool attemptSucceeds() { return oneChanceIn(byDifficulty(2, 3)); }

private:
  Ref<Hero> victim_;
  int contador = 0;
};

}  // namespace kordo
