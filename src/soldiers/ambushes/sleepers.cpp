/*
 * Sleeping soldiers are swapped for waking twins when something disturbs them. Each swap goes
 * through wake(), which hides the sleeper and shows his twin unless the sleeper is tagged Finish.
 * EnemyDurmiendo sets that tag as soon as he dies, so neither the neighbour check nor the camp can
 * bring back a man who is already dying. Shots and touches inside a camp become the
 * InstanciarEnemys message, which goes up to the parent object.
 */
#include "soldiers/ambushes/sleepers.h"

#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "foundation/tags.h"
#include "hero/projectiles/sleeper.h"
#include "soldiers/troops/shooter.h"

namespace kordo {
namespace {

/// Puts a sleeper's waking twin in his place. The dead do not wake.
bool wake(const ObjectRef& sleeper, const ObjectRef& twin) {
  if (sleeper.hasTag(tag::Finish)) return false;
  sleeper.setActive(false);
  twin.setActive(true);
  return true;
}

/// A sleeper who wakes when one of two neighbours has died.
class EnemigoDormidoMuerto : public Component, public Sleeper {
public:
  static void describe(Type<EnemigoDormidoMuerto>& type) {
    type.field("enemigoDespierto", &EnemigoDormidoMuerto::enemigoDespierto);
    type.field("activador", &EnemigoDormidoMuerto::activador, optional);
    type.field("activador2", &EnemigoDormidoMuerto::activador2, optional);
    type.message("enemyDead", &EnemigoDormidoMuerto::enemyDead);
  }

private:
  // An unset reference never counts as gone, so the optional activators can be left empty.
  static bool isGone(const ObjectRef& neighbour) { return neighbour && !neighbour.get<Collider>().isEnabled(); }

  void onPhysicsStep() override {
    if (isGone(activador) || isGone(activador2)) wake(object(), enemigoDespierto);
  }

  void enemyDead() {
    // The twin is made active first, so the death sent on below reaches a soldier who is already
    // in the scene. A sleeper tagged Finish passes nothing on.
    if (!wake(object(), enemigoDespierto)) return;
    // isGone() reads this switch, so sleepers who name this object as an activator wake in their
    // turn.
    get<Collider>().setEnabled(false);
    // The twin may be the soldier himself, or the group that holds him and his route.
    enemigoDespierto.send("enemyDead");
    for (const ObjectRef& part : enemigoDespierto.children()) {
      if (part.hasTag(tag::Enemy)) part.send("enemyDead");
    }
  }

  ObjectRef enemigoDespierto;
  ObjectRef activador, activador2;
};

/// A camp of sleepers, who all wake when the hero walks in among them.
class GestorEnemysDurmiendo : public Component {
public:
  static void describe(Type<GestorEnemysDurmiendo>& type) {
    using Self = GestorEnemysDurmiendo;
    type.field("enemys", &Self::enemys);
    type.field("enemysRespawn", &Self::enemysRespawn);
    type.message("InstanciarEnemys", &Self::InstanciarEnemys);
    type.message("EnemysDead", [](Self& self) { self.dead = true; });
  }

private:
  static constexpr Seconds kSettleTime = 0.2s;

  void onCreate() override { callLater(kSettleTime, &GestorEnemysDurmiendo::hideTwins); }

  void hideTwins() {
    for (int k = 0; k < enemys.count(); ++k) {
      // A camp roused within the settling time has inactive sleepers by now. Without this test
      // their twins would be hidden as well, and neither of the pair would be left.
      if (enemys[k].isActiveSelf()) enemysRespawn[k].setActive(false);
    }
  }

  void onTriggerEnter(Collider& other) override {
    if (isHeroToWatch(other.tag(), tag::Caida)) InstanciarEnemys();
  }

  void InstanciarEnemys() {
    // Nothing here lowers this flag again: after EnemysDead, both the trigger and the message do
    // nothing.
    if (dead) return;
    // Pairs go by index, so enemysRespawn needs at least as many entries as enemys.
    for (int k = 0; k < enemys.count(); ++k) wake(enemys[k], enemysRespawn[k]);
  }

  List<ObjectRef> enemys;
  List<ObjectRef> enemysRespawn;  // Their twins, in the same order.
  bool dead = false;
};

/// Something in a camp that wakes it when it is shot or touched.
class ColisionDetect : public Component {
public:
  static void describe(Type<ColisionDetect>& type) {
    type.field("bullet", &ColisionDetect::bullet);
    type.field("player", &ColisionDetect::player);
    type.field("bulletEnemy", &ColisionDetect::bulletEnemy);
  }

private:
  void onTriggerEnter(Collider& other) override {
    // The flag both permits the reaction and limits it to one: with bullet set, the first bullet
    // counts and the second does not. The tag is tested first, so that other objects do not use
    // the flag up.
    const bool shot = other.hasTag(tag::Bullet) && std::exchange(bullet, false);
    const bool touched = isHeroToWatch(other.tag()) && std::exchange(player, false);
    if (shot || touched) object().parent().send("InstanciarEnemys");
    if (bulletEnemy) logInfo("Pendiente de ser necesario, (Por programar)");
  }

  bool bullet = false;
  bool player = false;
  bool bulletEnemy = false;
};

KORDO_COMPONENT(EnemigoDormidoMuerto);
KORDO_COMPONENT(GestorEnemysDurmiendo);
KORDO_COMPONENT(ColisionDetect);

}  // namespace

void EnemyDurmiendo::describe(Type<EnemyDurmiendo>& type) {
  type.field("timeAnimation", &EnemyDurmiendo::timeAnimation);
  type.field("ronquido", &EnemyDurmiendo::ronquido);
  type.field("muerteAudio", &EnemyDurmiendo::muerteAudio);
  type.field("clipMuerteAudio", &EnemyDurmiendo::clipMuerteAudio);
  type.message("enemyDead", &EnemyDurmiendo::enemyDead);
  for (const Name message : {Name("Huir"), Name("DesplazarEnemy"), Name("PermisoGranada")}) type.ignore(message);
}

void EnemyDurmiendo::onCreate() { logIfNoCries(clipMuerteAudio); }

void EnemyDurmiendo::onTriggerEnter(Collider& other) {
  if (!other.hasTag(tag::Bullet)) return;
  // His colliders stay on while he dies, so later bullets are still swallowed here; enemyDead()
  // then returns at once.
  other.object().destroy();
  start(enemyDead());
}

Routine EnemyDurmiendo::enemyDead() {
  // Activity is tested first, so a call that finds him inactive leaves _muerteEnemy false and he
  // can still die later.
  if (!object().isActive() || std::exchange(_muerteEnemy, true)) co_return;
  object().setTag(tag::Finish);
  ronquido->stop();
  ronquido->setEnabled(false);
  playAny(muerteAudio, clipMuerteAudio);
  animator().setBool("dead", true);
  if (object().name() == "Enemy2 Durmiendo") object().setLocalScale(object().localScale() * Vec2{-1, 1});
  co_await wait(timeAnimation);
  animator().setEnabled(false);
  // Sleepers who watch his collider notice the death only now, timeAnimation after the hit: one
  // second by default.
  switchCollidersOff(object());
  setEnabled(false);
}

KORDO_COMPONENT(EnemyDurmiendo);

}  // namespace kordo
