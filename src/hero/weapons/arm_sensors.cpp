#include "engine/physics/collider.h"
#include "foundation/state/weapon_state.h"
#include "foundation/tags.h"

namespace kordo {
namespace {

/// Swings with a weapon arm and reads the name of the facing sector that it points into.
class DirectionProbe : public Component {
protected:
  DirectionProbe(Name& reading, Name sectorTag) : reading(reading), sectorTag(sectorTag) {}

private:
  void onCreate() override { reading = "1"; }

  // On every step, since a probe can leave a neighbouring sector without ever having left its own.
  void onTriggerStay(Collider& other) override {
    if (other.hasTag(sectorTag)) reading = other.name();
  }

  Name& reading;
  Name sectorTag;
};

class DireccionBullet : public DirectionProbe, public AimSectorState {
public:
  DireccionBullet() : DirectionProbe(direccionBullet, tag::GradosArma) {}
};

class DirectionBullet2 : public DirectionProbe, public AimSector2State {
public:
  DirectionBullet2() : DirectionProbe(direccionBullet2, tag::GradosArma2) {}
};

/// Notes the enemy and the tombstone that a punch would reach.
class ColliderEnemigoCerca : public Component {
  void onTriggerStay(Collider& other) override {
    if (other.hasTag(tag::Enemy)) WeaponState::enemigoPuñetazo = other.object();
    if (other.hasTag(tag::Rip)) WeaponState::lapida = other.object();
  }

  // Not by tag: what has been knocked out leaves under another.
  void onTriggerExit(Collider& other) override {
    if (other.object() == WeaponState::enemigoPuñetazo) WeaponState::enemigoPuñetazo = {};
    if (other.object() == WeaponState::lapida) WeaponState::lapida = {};
  }
};

/// On a door or a fence: notes that the hero is facing it.
class MirarPuertaValla : public Component {
  void onTriggerEnter(Collider& other) override {
    if (!other.hasTag(tag::MirarPuerta)) return;
    WeaponState::mirarPuerta = true;
    logInfo("Estas mirando a la puerta");
  }

  void onTriggerExit(Collider& other) override {
    if (other.hasTag(tag::MirarPuerta)) WeaponState::mirarPuerta = false;
  }
};

KORDO_COMPONENT(DireccionBullet);
KORDO_COMPONENT(DirectionBullet2);
KORDO_COMPONENT(ColliderEnemigoCerca);
KORDO_COMPONENT(MirarPuertaValla);

}  // namespace
}  // namespace kordo
