// What a turret's picture does as its animator enters or leaves its last state.

#include "engine/animation/animator.h"
#include "heavy/damage/armour.h"

namespace kordo {
namespace {

/// Shows the picture only during "Explosion".
class TurretStateController : public Component, public AnimatorListener {
  void onStateEnter(Name state) override {
    if (state == "Explosion") sprite().setEnabled(true);
  }
  void onStateExit(Name state) override {
    if (state == "Explosion") sprite().setEnabled(false);
  }
};

/// Lays the wreck under the heroes in "Destruida".
class GroundTurretStateController : public Component, public AnimatorListener {
  void onStateEnter(Name state) override {
    if (state == "Destruida") sprite().setOrder(kWreckOrder);
  }
};

/// Leaves nothing once "Muerte" is over.
class BridgeTurretStateController : public Component, public AnimatorListener {
  void onStateExit(Name state) override {
    if (state != "Muerte") return;
    animator().setEnabled(false);
    sprite().setEnabled(false);
  }
};

KORDO_COMPONENT(TurretStateController);
KORDO_COMPONENT(GroundTurretStateController);
KORDO_COMPONENT(BridgeTurretStateController);

}  // namespace
}  // namespace kordo
