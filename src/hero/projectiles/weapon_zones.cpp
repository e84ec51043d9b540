// Areas in which the first hero's rifle fires other bullets, or none.

#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "foundation/state/weapon_state.h"
#include "foundation/tags.h"

namespace kordo {
namespace {

ObjectRef weapon() { return findByTag(tag::PlayerWeapon); }
void shootOverScenery(bool over) { weapon().send("CambiarTipoBullet", over); }

/// From here on, his shots fly over the scenery.
class BulletCollisionNoActive : public Component {
public:
  static void describe(Type<BulletCollisionNoActive>& type) {
    type.field("_longShot", &BulletCollisionNoActive::_longShot);
  }

private:
  void onTriggerEnter(Collider& other) override {
    if (!other.hasTag(tag::Caida)) return;
    if (WeaponState::puBulllet) return weapon().send("ActivarPowerUp");
    shootOverScenery(true);
    if (_longShot) weapon().send("CambiarLongBullet", true);
  }

  bool _longShot = false;
};

/// From here on, the scenery stops them again.
class BulletCollissionActive : public Component {
  void onTriggerEnter(Collider& other) override {
    if (other.hasTag(tag::Caida)) shootOverScenery(false);
  }
};

/// His shots fly over the scenery while he stands here.
class ActivarBalasEspeciales : public Component {
  void onTriggerEnter(Collider& other) override {
    if (other.hasTag(tag::Caida)) shootOverScenery(true);
  }

  void onTriggerExit(Collider& other) override {
    if (other.hasTag(tag::Caida) && weapon()) shootOverScenery(false);
  }
};

/// The same, for a spot close behind cover.
class LiberarDisparoColision : public ActivarBalasEspeciales {};

/// A tunnel or a roof: he cannot fire from under it, and a marker shows where he is.
class DisparoInterruptor : public Component {
  static constexpr int kEchoOdds = 4;

  void onTriggerEnter(Collider& other) override {
    if (!other.hasTag(tag::Caida)) return;
    if (!std::exchange(dentro, true)) {
      if (oneChanceIn(kEchoOdds)) get<AudioSource>().play();
      WeaponState::_clickDisparoActive = false;
    }
    other.object().parent().send("ActivarIndicadorPlayer");
  }

  void onTriggerExit(Collider& other) override {
    if (!other.hasTag(tag::Caida)) return;
    if (std::exchange(dentro, false)) WeaponState::_clickDisparoActive = true;
    other.object().parent().send("DesActivarIndicadorPlayer");
  }

  bool dentro = false;
};

KORDO_COMPONENT(BulletCollisionNoActive);
KORDO_COMPONENT(BulletCollissionActive);
KORDO_COMPONENT(ActivarBalasEspeciales);
KORDO_COMPONENT(LiberarDisparoColision);
KORDO_COMPONENT(DisparoInterruptor);

}  // namespace
}  // namespace kordo
