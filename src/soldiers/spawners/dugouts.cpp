/*
 * Runs two openings in the ground that let soldiers out until explosives wreck them. The hatch is
 * paced by messages: ActivarBool opens it, and each InstanciarEnemyRespawn may release one soldier
 * and then settles whether it stays open. The bunker is paced by a repeating call between
 * InstanciandoOn and InstanciandoOff. Both deaths go through enemyDead, which marks the wreck and
 * awards the points.
 */
#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "foundation/state/hero_side.h"
#include "foundation/state/run_state.h"
#include "foundation/tags.h"
#include "soldiers/spawners/spawner.h"

namespace kordo {
namespace {

/// A floor hatch that only explosives close. Its open animation asks for each soldier.
class Trampilla : public Spawner {
public:
  static void describe(Type<Trampilla>& type) {
    type.inherit<Spawner>();
    type.field("ondaExpansivaPP", &Trampilla::ondaExpansivaPP, optional);
    type.field("numeroEnemy", &Trampilla::numeroEnemy);
    type.field("parentTransform", &Trampilla::parentOfSoldiers, optional);
    type.message("InstanciarEnemyRespawn", &Trampilla::InstanciarEnemyRespawn);
    type.message("ActivarBool", [](Trampilla& hatch) { hatch.animator().setBool(kOpen, true); });
    // A barrel blown beside it leaves the hatch working.
    type.message("ExplosionPuerta", [](Trampilla& hatch) { hatch.blowUp(); });
    type.message("enemyDead", &Trampilla::enemyDead);
    for (const Name harmless : {Name("Dañado"), Name("Huir"), Name("DesplazarEnemy")}) type.ignore(harmless);
  }

  void onCreate() override {
    Spawner::onCreate();
    logMissingLinks(numeroEnemy);
    numeroEnemy += byDifficulty(0, kNightmareExtra);
  }

  void onTriggerEnter(Collider& other) override {
    if (!other.hasTag(tag::Bazoka, tag::Granada, tag::GranadaNew, tag::Tnt)) return;
    other.object().destroy();
    // blowUp turns the collider off and gives the blast, but does not mark the hatch dead;
    // enemyDead has to follow to stop the releases.
    blowUp();
    enemyDead();
  }

private:
  void InstanciarEnemyRespawn() {
    // The count moves only when a soldier may come out, so a refused request uses up nobody.
    if (contadorEnemy < numeroEnemy && canRelease()) {
      ++contadorEnemy;
      get<AudioSource>().play();
      release();
    }
    // Decided after the count has moved. With numeroEnemy at 3, the third soldier makes this 3 <
    // 3, and the hatch is told to shut.
    animator().setBool(kOpen, contadorEnemy < numeroEnemy);
  }

  void enemyDead() {
    // The message and an explosive can both bring the hatch here; the points are given once.
    if (_enemyDead) return;
    becomeWreck(tag::Untagged);
    award();
  }

  int numeroEnemy = 0;
  int contadorEnemy = 0;
};

/// A bunker sunk in the ground, which empties while the hero is close. Bullets do nothing to it.
class BunkerSuelo : public Spawner {
public:
  static void describe(Type<BunkerSuelo>& type) {
    type.inherit<Spawner>();
    type.field("bunkerAmarillo", &BunkerSuelo::bunkerAmarillo, optional);
    type.field("numeroEnemigos", &BunkerSuelo::numeroEnemigos);
    type.field("ParentGameobject", &BunkerSuelo::parentOfSoldiers, optional);
    type.message("InstanciandoOn", &BunkerSuelo::InstanciandoOn);
    type.message("InstanciandoOff", &BunkerSuelo::InstanciandoOff);
    type.message("InstanciarEnemyRespawn", &BunkerSuelo::InstanciarEnemyRespawn);
    type.message("ExplosionPuerta", &BunkerSuelo::ExplosionPuerta);
    // Damage and a blast beside it both start the full collapse, so a message that a hatch
    // survives ends this bunker.
    type.message("Dañado", &BunkerSuelo::ExplosionPuerta);
    type.message("enemyDead", &BunkerSuelo::enemyDead);
    type.message("bunkerAmarilloTrue", [](BunkerSuelo& bunker) { bunker.highlight(!bunker._enemyDead); });
    type.message("bunkerAmarilloFalse", [](BunkerSuelo& bunker) { bunker.highlight(false); });
  }

  void onCreate() override {
    Spawner::onCreate();
    numeroEnemigos *= byDifficulty(1, kNightmareFactor);
  }

  void onTriggerEnter(Collider& other) override {
    if (!_enemyDead && other.hasTag(tag::Granada, tag::Tnt, tag::Bazoka)) start(ExplosionPuerta());
  }

private:
  static constexpr float kReach = 4;
  static constexpr Seconds kCollapseTime = 1.5s;

  void InstanciandoOn() { keepReleasing(&BunkerSuelo::InstanciarEnemyRespawn); }
  void InstanciandoOff() { cancelCall(&BunkerSuelo::InstanciarEnemyRespawn); }

  /// One more than the count comes out.
  void InstanciarEnemyRespawn() {
    const ObjectRef player = heroToWatch();
    // A call that fails one of these tests leaves the count alone. The hero must be nearer than 4
    // units, so exactly 4 is too far. With numeroEnemigos at 6, counts 0 to 6 pass and seven
    // soldiers come out.
    if (!canRelease() || !player || object().distanceTo(player) >= kReach || contador > numeroEnemigos) return;
    ++contador;
    release();
  }

  // The explosion gets 1.5 s to play before the bunker becomes a wreck. The animator is switched
  // off last because becomeWreck still sets a value on it.
  Routine ExplosionPuerta() {
    get<AudioSource>().playUnlessPlaying();
    animator().setBool(kExplosion, true);
    co_await wait(kCollapseTime);
    enemyDead();
    animator().setEnabled(false);
  }

  void enemyDead() {
    if (const ObjectRef zone = object().child("Colision Detect")) zone.setActive(false);
    highlight(false);
    // canRelease would refuse every later call anyway; cancelling spares a repeating call that
    // does nothing.
    InstanciandoOff();
    becomeWreck(tag::Finish);
    award();
  }

  void highlight(bool on) const {
    if (bunkerAmarillo) bunkerAmarillo.setActive(on);
  }

  ObjectRef bunkerAmarillo;
  int numeroEnemigos = 6;
  int contador = 0;
};

KORDO_COMPONENT(Trampilla);
KORDO_COMPONENT(BunkerSuelo);

}  // namespace
}  // namespace kordo
