#include "hero/death/tombstones.h"

#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "engine/scene/event.h"
#include "foundation/state/weapon_state.h"
#include "foundation/tags.h"

namespace kordo {
namespace {

/// Remembers the latest tombstone, and clears them all away when play moves on to another scene.
class RipManager : public Component {
public:
  static inline Ref<RipManager>& instance = shared<Ref<RipManager>>();

  static void describe(Type<RipManager>& type) {
    type.message("RipKordo", &RipManager::RipKordo);
    type.message("DestruirLapidas", &RipManager::DestruirLapidas);
  }

private:
  void onCreate() override {
    if (instance) return object().destroy();
    instance = this;
    level = sceneName();
    object().keepAcrossScenes();
    onSceneLoaded().add(this, &RipManager::followScene);
  }

  void followScene() {
    if (std::exchange(level, sceneName()) != sceneName()) removeTombstones();
  }

  void RipKordo(ObjectRef tombstone) { ripKordo = tombstone; }

  void DestruirLapidas() {
    if (ripKordo) ripKordo.destroy();
  }

  Name level;
  ObjectRef ripKordo;
};

/// A tombstone, which is still there when the hero comes by again, and can be shot or punched to pieces.
class Rip : public Component {
public:
  static void describe(Type<Rip>& type) {
    type.field("lapidaImpacto", &Rip::lapidaImpacto);
    type.field("lapidaDestruir", &Rip::lapidaDestruir);
    type.message("PunioLapida", [](Rip& self) { self.takeHit(kHitsByPunch); });
  }

private:
  // Shots and punches add to one count; each has its own total at which it breaks the stone.
  static constexpr int kHitsByShot = 3;
  static constexpr int kHitsByPunch = 6;

  void onCreate() override {
    object().keepAcrossScenes();
    if (const ObjectRef registry = findTombstoneRegistry()) registry.send("RipKordo", object());
  }

  void onTriggerEnter(Collider& other) override {
    if (other.hasTag(tag::Bullet)) takeHit(kHitsByShot);
    if (other.hasTag(tag::Granada, tag::Tnt, tag::Bazoka)) crumble();
    if (other.hasTag(tag::MirarPuerta)) WeaponState::juntoLapida = true;
  }

  void onTriggerExit(Collider& other) override {
    if (!other.hasTag(tag::MirarPuerta)) return;
    WeaponState::juntoLapida = false;
    logInfo("EstasMirando a la Lapida");
  }

  void takeHit(int breakingCount) {
    if (hecho) return;
    lapidaImpacto->playUnlessPlaying();
    if (++Contador < breakingCount) return;
    crumble();
    lapidaDestruir->playUnlessPlaying();
    hecho = true;
  }

  void crumble() {
    animator().setBool("destruir", true);
    for (const Ref<Collider>& collider : object().findAll<Collider>()) collider->setEnabled(false);
  }

  Ref<AudioSource> lapidaImpacto;
  Ref<AudioSource> lapidaDestruir;
  int Contador = 0;
  bool hecho = false;
};

/// One of the four places beside a dead hero, named "1" to "4". It tells him if no tombstone can stand there.
class ComrpobarRipColision : public Component {
  static constexpr int kBarrierLayer = 17;

  void onTriggerEnter(Collider& other) override {
    const bool blocks =
        other.hasTag(tag::Escenario, tag::TopeCamera, tag::Water, tag::Palmera) || other.layer() == kBarrierLayer;
    if (!blocks || std::exchange(hecho, true)) return;
    const Name name = object().name();
    if (name.isOneOf("1", "2", "3", "4")) object().parent().parent().send("WayRip", std::stoi(name.str()));
  }

  bool hecho = false;
};

KORDO_COMPONENT(RipManager);
KORDO_COMPONENT(Rip);
KORDO_COMPONENT(ComrpobarRipColision);

}  // namespace

ObjectRef findTombstoneRegistry() { return RipManager::instance ? RipManager::instance->object() : ObjectRef(); }

void removeTombstones() {
  for (const ObjectRef& tombstone : findAllByTag(tag::Rip)) tombstone.destroy();
}

}  // namespace kordo
