#pragma once

#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "foundation/tags.h"
#include "heavy/damage/armour.h"

namespace kordo {

/// Something built or parked that can be blown up once, and that its animation may mark as a target until then.
class Emplacement : public Component {
public:
  static void describe(Type<Emplacement>& type) {
    type.field("bunkerAmarillo", &Emplacement::bunkerAmarillo, optional);
    type.message("bunkerAmarilloTrue", [](Emplacement& self) { show(self.bunkerAmarillo, !self.dead); });
    type.message("bunkerAmarilloFalse", [](Emplacement& self) { hide(self.bunkerAmarillo); });
  }

protected:
  ObjectRef bar() const { return object().child("Barra Damage"); }

  /// Starts the explosion. Returns false if that has been done before.
  bool blowUp() {
    if (std::exchange(dead, true)) return false;
    hide(bunkerAmarillo);
    hide(bar());
    animator().setBool("explosion", true);
    return true;
  }

  ObjectRef bunkerAmarillo;
  bool dead = false;
};

}  // namespace kordo
