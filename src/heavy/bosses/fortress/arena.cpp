#include "foundation/state/hero_side.h"
#include "heavy/damage/emplacement.h"
#include "hero/body/hero.h"

namespace kordo {
namespace {

/// Starts the fight when a hero steps into the yard, and ends the mission when the cannon and both doors are down.
class BossControl : public Component {
public:
  static void describe(Type<BossControl>& type) {
    type.field("puertasRespawn", &BossControl::puertasRespawn);
    type.field("sirenaManager", &BossControl::sirenaManager);
    type.field("canionBoss", &BossControl::canionBoss);
    type.field("colisionadorRestos", &BossControl::colisionadorRestos);
    type.message("PuertaA", [](BossControl& fight) { fight.puertaA = true; });
    type.message("PuertaB", [](BossControl& fight) { fight.puertaB = true; });
    type.message("Canion", [](BossControl& fight) { fight.canion = true; });
  }

  void onCreate() override { RunState::bossNivel = RunState::FinNivel = false; }

  void onTriggerEnter(Collider& other) override {
    if (!heroWithFeet(other.tag()) || std::exchange(activarPuertas, true)) return;
    for (const ObjectRef& door : puertasRespawn) door.send("InstanciarEnemyRespawn");
    canionBoss.send("Activar");
    RunState::bossNivel = true;
  }

  /// Asked every frame, because the last target may fall while nobody is alive to see it.
  void onFrame() override {
    if (!puertaA || !puertaB || !canion || !(firstHero().isAlive() || secondHero().isAlive())) return;
    sirenaManager.send("AudioLoopFalse");
    RunState::FinNivel = true;
    callLater(kSweepUpDelay, [this] { show(colisionadorRestos); });
    setEnabled(false);
  }

private:
  static constexpr Seconds kSweepUpDelay = 5s;

  List<ObjectRef> puertasRespawn;
  ObjectRef sirenaManager;
  ObjectRef canionBoss;
  ObjectRef colisionadorRestos;
  bool activarPuertas = false;
  bool puertaA = false;
  bool puertaB = false;
  bool canion = false;
};

/// Holds the hero, out of harm's way, while the boss is announced.
class ZonaTriggerCartelBoss : public Component {
public:
  static void describe(Type<ZonaTriggerCartelBoss>& type) {
    type.field("canvasCartelBoss", &ZonaTriggerCartelBoss::canvasCartelBoss);
    type.field("colider", &ZonaTriggerCartelBoss::colider);
    type.field("colisionadorBulletTanque", &ZonaTriggerCartelBoss::colisionadorBulletTanque);
  }

  void onTriggerEnter(Collider& other) override {
    if (other.hasTag(tag::Player) && !std::exchange(hecho, true)) start(announce(other.object().get<Hero>()));
  }

  void onTriggerStay(Collider& other) override {
    if (!HeroState::controlJugador && other.hasTag(tag::BulletEnemy)) other.object().destroy();
  }

private:
  static constexpr Seconds kHoldTime = 4s;
  static constexpr Seconds kShelterTime = 4s;

  Routine announce(Ref<Hero> hero) {
    show(canvasCartelBoss);
    hero->object().send("BossAudioOn");
    hero->suspend(Hold::BossEntrance);
    hero->ResetAxis();
    hero->standIdle();
    colider->setEnabled(true);
    show(colisionadorBulletTanque);
    co_await wait(kHoldTime);
    hero->resume(Hold::BossEntrance);
    co_await wait(kShelterTime);
    hide(colisionadorBulletTanque);
    colider->setEnabled(false);
  }

  ObjectRef canvasCartelBoss;
  Ref<Collider> colider;  // A deeper box, which widens the zone for a while.
  ObjectRef colisionadorBulletTanque;
  bool hecho = false;
};

/// The edge of the yard. The first grenade to land there is a dud, and wakes the cannon.
class ColliderZonaBoss : public Component {
public:
  static void describe(Type<ColliderZonaBoss>& type) { type.field("canionBoss", &ColliderZonaBoss::canionBoss); }

  void onTriggerEnter(Collider& other) override {
    if (!other.hasTag(tag::GranadaNew) || std::exchange(hecho, true)) return;
    other.send("ZonaBoss");
    canionBoss.send("Activar");
  }

private:
  ObjectRef canionBoss;
  bool hecho = false;
};

/// The two doors can only be hurt while a hero is in here.
class controlPuertasBossGranadas : public Component {
public:
  static void describe(Type<controlPuertasBossGranadas>& type) {
    type.field("puertaA", &controlPuertasBossGranadas::puertaA);
    type.field("puertaB", &controlPuertasBossGranadas::puertaB);
  }

  void onTriggerEnter(Collider& other) override { count(other, 1); }
  void onTriggerExit(Collider& other) override { count(other, -1); }

private:
  void count(const Collider& other, int change) {
    if (!heroWithBody(other.tag())) return;
    heroesInside += change;
    for (const ObjectRef& door : {puertaA, puertaB}) {
      door.setTag(heroesInside > 0 ? tag::ObjectGranada : tag::Untagged);
      door.get<Collider>().setEnabled(heroesInside > 0);
    }
  }

  ObjectRef puertaA;
  ObjectRef puertaB;
  int heroesInside = 0;
};

/// A band across the trenches. Their soldiers duck once the hero is past them, and come up again if he goes back.
class ControlEnemyTrincheraNivel1Boss : public Component {
public:
  static void describe(Type<ControlEnemyTrincheraNivel1Boss>& type) {
    type.field("ocultarEnemy", &ControlEnemyTrincheraNivel1Boss::ocultarEnemy);
  }

  void onTriggerExit(Collider& other) override {
    const ObjectRef hero = heroToWatch();
    if (!isHeroToWatch(other.tag(), tag::Caida) || !hero || !ocultarEnemy[0]) return;
    const bool inFront = hero.position().y < ocultarEnemy[0].position().y;
    for (const ObjectRef& soldier : ocultarEnemy) {
      if (soldier && soldier.hasTag(tag::Enemy)) soldier.setActive(inFront);
    }
  }

private:
  List<ObjectRef> ocultarEnemy;
};

/// The main gate, which only the barrels beside it open.
class BossPuertaPrincipal : public Emplacement {
public:
  static void describe(Type<BossPuertaPrincipal>& type) {
    type.field("ondaExpansivaPP", &BossPuertaPrincipal::ondaExpansivaPP, optional);
    type.field("colidersBarrilPuzzle", &BossPuertaPrincipal::colidersBarrilPuzzle, optional);
    type.field("extraObject", &BossPuertaPrincipal::extraObject, optional);
    type.message("ExplosionPuerta", &BossPuertaPrincipal::ExplosionPuerta);
  }

  void onCreate() override {
    if (!ondaExpansivaPP) logInfo("Debes de añadir el objeto en el inspector");
  }

private:
  void ExplosionPuerta() {
    if (!blowUp()) return;
    get<AudioSource>().play();
    show(ondaExpansivaPP);
    get<Collider>().setEnabled(false);
    hide(colidersBarrilPuzzle);
    if (extraObject) extraObject.send("Continuar");
  }

  ObjectRef ondaExpansivaPP;
  ObjectRef colidersBarrilPuzzle;
  ObjectRef extraObject;
};

KORDO_COMPONENT(BossControl);
KORDO_COMPONENT(ZonaTriggerCartelBoss);
KORDO_COMPONENT(ColliderZonaBoss);
KORDO_COMPONENT(controlPuertasBossGranadas);
KORDO_COMPONENT(ControlEnemyTrincheraNivel1Boss);
KORDO_COMPONENT(BossPuertaPrincipal);

}  // namespace
}  // namespace kordo
