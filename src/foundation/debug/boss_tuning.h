#pragma once

#include "engine/scene/component.h"

namespace kordo {

/// The figures of the final boss's fight that the debug menu edits: the base of `BossController`.
class BossTuning : public Component {
public:
  float speed = 0;
  int specialAttackWaves = 0;
  // Seconds, from here on.
  float minAttackTime = 0;
  float maxAttackTime = 0;
  float minSpecialAttackTime = 0;
  float maxSpecialAttackTime = 0;
  float minSpecialRumbleTime = 0;
  float maxSpecialRumbleTime = 0;
};

}  // namespace kordo
