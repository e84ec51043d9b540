/*
 * Holds what doors, hatches and bunkers share, and two trigger zones that drive such a building by
 * messages to their parent. One zone switches the releases on and off as the watched hero comes
 * and goes; the other gives a single start. On the building's side, blowUp makes the blast, while
 * becomeWreck sets the _enemyDead that canRelease reads.
 */
#include "soldiers/spawners/spawner.h"

#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "foundation/sprites/sprite_sorting.h"
#include "foundation/state/hero_side.h"
#include "foundation/state/run_state.h"
#include "foundation/tags.h"
#include "soldiers/soldier_names.h"

namespace kordo {
namespace {

/// Keeps its parent releasing soldiers for as long as the hero is inside.
class OnTriggerDetect : public Component {
  void onTriggerEnter(Collider& other) override {
    if (heroes.count(other.tag(), tag::Player, 1)) tellParent();
  }

  void onTriggerExit(Collider& other) override {
    if (heroes.count(other.tag(), tag::Player, -1)) tellParent();
  }

  // In co-op, Kordo's fall or return changes whom it waits for.
  void onFrame() override {
    if (RunState::cooperativo) tellParent();
  }

  void tellParent() {
    const bool inside = heroes.watchedHeroInside();
    // Sends on a change only. In co-op this runs every frame, and the parent would otherwise get
    // the same message each time.
    if (std::exchange(releasing, inside) == inside) return;
    object().parent().send(inside ? Name("InstanciandoOn") : Name("InstanciandoOff"));
  }

  HeroesInside heroes;
  bool releasing = false;
};

/// Starts the door or hatch above it, the first time that the hero steps in.
class PuertaTriggerZone : public Component {
  void onTriggerEnter(Collider& other) override {
    // The hero test comes first, so somebody else stepping in does not use up the one start.
    if (!isHeroToWatch(other.tag(), tag::Caida) || std::exchange(hecho, true)) return;
    const ObjectRef puerta = object().parent();
    // A hatch only needs opening, as its animation then asks for the soldiers; a door is told to
    // begin its first round.
    puerta.send(puerta.hasTag(tag::Trampilla) ? Name("ActivarBool") : Name("Instanciar"));
  }

  bool hecho = false;
};

KORDO_COMPONENT(OnTriggerDetect);
KORDO_COMPONENT(PuertaTriggerZone);

}  // namespace

void Spawner::describe(Type<Spawner>& type) {
  type.field("EnemyRespawn", &Spawner::EnemyRespawn);
  type.field("puntoRespawn", &Spawner::puntoRespawn, optional);
}

void Spawner::onCreate() {
  if (!puntoRespawn) logInfo("Debes Añadir Punto Respawn Enemy al Objeto {}", object().name());
}

void Spawner::logMissingLinks(int count) const {
  if (!ondaExpansivaPP) logInfo("Debes de añadir el objeto en el inspector");
  if (count == 0) logInfo("Añade Un numero de Enemigos a Instanciar en la Puerta");
}

bool Spawner::canRelease() const { return !_enemyDead && !RunState::FinNivel; }

void Spawner::release() const {
  // Returns without a word to the caller, which may already have counted the soldier as released.
  if (!puntoRespawn || EnemyRespawn.empty()) return;
  const ObjectRef soldier = spawn(EnemyRespawn.pick(), puntoRespawn.position());
  if (parentOfSoldiers) soldier.setParent(parentOfSoldiers);
}

void Spawner::blowUp() {
  get<AudioSource>().play();
  animator().setBool(kExplosion, true);
  if (ondaExpansivaPP) ondaExpansivaPP.setActive(true);
  // With the collider off, later shots no longer reach the building, even where it goes on
  // releasing soldiers.
  get<Collider>().setEnabled(false);
}

void Spawner::becomeWreck(Name wreckTag) {
  _enemyDead = true;
  object().setTag(wreckTag);
  lowerWreck(object(), kFallenOrder);
  // Set here as well as in blowUp, because a death can come without a blast, as when a grenade
  // fills a timed door's bar.
  animator().setBool(kExplosion, true);
}

}  // namespace kordo
