/*
 * Runs doors that let soldiers out through a coroutine and become wrecks under fire. The shared
 * base keeps one damage count and splits destruction in two: ExplosionPuerta for the blast and
 * enemyDead for the death, which the concrete doors supply. A timed door chains itself, since the
 * end of letOneOut calls onDoorClosed, which schedules the next round. IAPuertaRespawn instead
 * repeats its rounds between InstanciandoOn and InstanciandoOff. Once becomeWreck has set
 * _enemyDead, a round still waiting to release its soldier gives up.
 */
#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "foundation/scene_names.h"
#include "foundation/sprites/sprite_sorting.h"
#include "foundation/stands_its_ground.h"
#include "foundation/state/run_state.h"
#include "foundation/tags.h"
#include "soldiers/spawners/spawner.h"

namespace kordo {
namespace {

/// A door that opens for one soldier at a time, and that bullets wear down.
class Door : public Spawner {
public:
  static void describe(Type<Door>& type) {
    type.inherit<Spawner>();
    type.field("ondaExpansivaPP", &Door::ondaExpansivaPP, optional);
    type.field("AbrirPuertaTime", &Door::AbrirPuertaTime);
    type.field("damageBullet", &Door::damageBullet);
    // Bound to virtual methods, so each message runs the concrete door's own version.
    type.message("enemyDead", &Door::enemyDead);
    type.message("ExplosionPuerta", &Door::ExplosionPuerta);
  }

  void onCreate() override {
    Spawner::onCreate();
    bunkerRojo = object().child("Puerta Rojo");
    barraDamage = object().child("Barra Damage");
  }

protected:
  static constexpr Seconds kWreckSettles = 1.3s;

  virtual void enemyDead() = 0;
  virtual void onDoorClosed() {}

  // With AbrirPuertaTime at 4 s, the door starts to open at 0 s, the soldier comes out at 4 + 1 =
  // 5 s, and the door is told to shut at 9 s.
  Routine letOneOut() {
    animator().setBool(kOpen, true);
    co_await wait(AbrirPuertaTime + kOpeningTime);
    // Asked after the wait, because the door may have been wrecked or the level finished
    // meanwhile. Leaving here also skips onDoorClosed, so a timed door's chain of rounds ends.
    if (!canRelease()) co_return;
    release();
    co_await wait(AbrirPuertaTime);
    animator().setBool(kOpen, false);
    onDoorClosed();
  }

  /// The bullet after the one that fills the bar is the last.
  void takeBullet() {
    if (bunkerRojo) {
      bunkerRojo.setActive(true);
      callLater(kFlashTime, [this] { bunkerRojo.setActive(false); });
    }
    // Wear is tested before the damage is added. With damageBullet at 10, ten bullets raise
    // contador from 0 to 10, and the eleventh finds the door worn out and blows it down.
    isWornOut() ? blowDown() : addDamage(1);
  }

  void addDamage(int damage) {
    contador += damage;
    // The bar is sent the running total, not the damage just added.
    if (barraDamage) barraDamage.send("BarraDamageBullet", contador);
  }

  bool isWornOut() const { return contador >= damageBullet; }

  /// The fire, the blast wave and the wreck's look, and no more: after a barrel's blast beside it, the door stands and
  /// goes on letting soldiers out, though shots no longer find it.
  virtual void ExplosionPuerta() {
    blowUp();
    // The animator stays on for animationTime so that the explosion set off by blowUp can play,
    // and is then stopped.
    callLater(animationTime, [this] { animator().setEnabled(false); });
  }

  /// A blow that the door does not survive.
  void blowDown() {
    if (_enemyDead) return;
    // The blast has to come before the death: IAPuertaRespawn's ExplosionPuerta does nothing once
    // enemyDead has set _enemyDead.
    ExplosionPuerta();
    enemyDead();
  }

  void hideBar() const {
    if (barraDamage) barraDamage.setActive(false);
  }

  // Spent twice in each round: before the soldier comes out, and again before the door shuts.
  Seconds AbrirPuertaTime = 4s;
  Seconds animationTime{};

private:
  static constexpr Seconds kOpeningTime = 1s;
  static constexpr Seconds kFlashTime = 0.1s;

  int damageBullet = 10;
  int contador = 0;
  ObjectRef bunkerRojo;
  ObjectRef barraDamage;
};

/// A door that, once started, goes on by itself until its count is out. Two of them guard the first mission's fortress.
class TimedDoor : public Door {
public:
  static void describe(Type<TimedDoor>& type) {
    type.inherit<Door>();
    type.field("bunkerAmarillo", &TimedDoor::bunkerAmarillo, optional);
    type.field("animationTime", &TimedDoor::animationTime);
    type.field("sirena", &TimedDoor::sirena, optional);
    type.field("numeroEnemy", &TimedDoor::numeroEnemy);
    type.field("restos", &TimedDoor::restos);
    type.message("Instanciar", &TimedDoor::Instanciar);
    type.message("InstanciarEnemyRespawn", &TimedDoor::InstanciarEnemyRespawn);
    type.message("bunkerAmarilloTrue", [](TimedDoor& door) { door.highlight(true); });
    type.message("bunkerAmarilloFalse", [](TimedDoor& door) { door.highlight(false); });
    standsItsGround(type);
  }

  void onCreate() override {
    Door::onCreate();
    // Runs before the nightmare extra is added; afterwards a count left at 0 would already be 5
    // and go unreported.
    logMissingLinks(numeroEnemy);
    if (!sirena && atFortress()) logInfo("Añadir Objeto Sirena a la Puerta");
    numeroEnemy += byDifficulty(0, kNightmareExtra);
  }

  void onTriggerEnter(Collider& other) override {
    // A wreck lets bullets and grenades be, without destroying them. A bazooka shell is still used
    // up on it, though blowDown then returns at once.
    if (other.hasTag(tag::Bullet) && !_enemyDead) {
      other.object().destroy();
      takeBullet();
    } else if (other.hasTag(tag::Bazoka)) {
      other.object().destroy();
      blowDown();
    } else if (const int damage = grenadeDamage(other.tag()); damage > 0 && !_enemyDead) {
      other.object().destroy();
      takeGrenade(damage);
    }
  }

protected:
  explicit TimedDoor(Name tagAsWreck) : wreckTag(tagAsWreck) {}

  /// Nothing, for what is not a grenade to this door.
  virtual int grenadeDamage(Name tag) const = 0;
  virtual void showSmoke() = 0;

private:
  static constexpr Seconds kReportDelay = 1s;

  static bool atFortress() { return sceneName() == scene::Nivel1; }

  void InstanciarEnemyRespawn() {
    if (contadorEnemy < numeroEnemy) Instanciar();
  }

  // Counts the round as it starts and tests no limit itself. With numeroEnemy at 3, the first call
  // makes the count 1, InstanciarEnemyRespawn adds two more rounds, and then 3 < 3 ends the chain.
  void Instanciar() {
    ++contadorEnemy;
    start(letOneOut());
  }

  void onDoorClosed() override {
    const int shortestPause = byDifficulty(3, 2);  // Seconds; or one more.
    // The upper bound is left out, so the pause is 3 or 4 seconds, or 2 or 3 on nightmare.
    callLater(1s * randomInt(shortestPause, shortestPause + 2), &TimedDoor::InstanciarEnemyRespawn);
  }

  void takeGrenade(int damage) {
    get<AudioSource>().playUnlessPlaying();
    addDamage(damage);
    highlight(false);
    // Wear is tested after the damage here, so the grenade that fills the bar kills the door
    // itself. It goes straight to enemyDead, without blowUp and its blast wave.
    if (isWornOut()) enemyDead();
  }

  void highlight(bool on) const {
    if (bunkerAmarillo) bunkerAmarillo.setActive(on);
  }

  void enemyDead() override {
    // Bullets, shells, grenades and the message all lead here; the guard keeps the debris, the
    // points and the smoke from coming twice.
    if (_enemyDead) return;
    for (const TemplateRef& debris : restos) spawn(debris);
    // Drops the round that is waiting out its pause. One already under way is stopped by
    // canRelease instead.
    cancelCall(&TimedDoor::InstanciarEnemyRespawn);
    if (sirena && atFortress()) sirena.send("DesactivarSirena");
    highlight(false);
    hideBar();
    becomeWreck(wreckTag);
    award();
    start(smoulder());
  }

  // Smoke comes 1.3 s after the death and the report to the boss 1 s later, at 2.3 s. The report
  // is made only at the fortress, and the door's object name chooses the message, so a door with
  // another name reports nothing.
  Routine smoulder() {
    co_await wait(kWreckSettles);
    showSmoke();
    if (const Ref<SpriteOrder> sorter = object().find<SpriteOrder>()) sorter->setEnabled(true);
    co_await wait(kReportDelay);
    const ObjectRef bossControl = findByName("Boss Control");
    if (!bossControl || !atFortress()) co_return;
    if (object().name() == "Puerta_Boss_A") bossControl.send("PuertaA");
    if (object().name() == "Puerta_Boss_B") bossControl.send("PuertaB");
  }

  Name wreckTag;
  ObjectRef bunkerAmarillo;
  ObjectRef sirena;
  List<TemplateRef> restos;
  int numeroEnemy = 0;
  int contadorEnemy = 0;
};

/// The ordinary timed door.
class PuertaRespawn : public TimedDoor {
public:
  static void describe(Type<PuertaRespawn>& type) {
    type.inherit<TimedDoor>();
    type.field("humoPref", &PuertaRespawn::humoPref);
    type.field("ParentGameobject", &PuertaRespawn::parentOfSoldiers, optional);
  }

  PuertaRespawn() : TimedDoor(tag::Finish) {}

private:
  static constexpr int kGrenadeDamage = 10;

  // Equal to the default damageBullet, so at that setting one grenade is enough: 0 + 10 >= 10.
  int grenadeDamage(Name tag) const override { return tag == tag::GranadaNew ? kGrenadeDamage : 0; }
  void showSmoke() override { humoPref.setActive(true); }

  ObjectRef humoPref;
};

/// The armoured one: a grenade does half the harm, though a near miss counts too.
class PuertaRespawnB : public TimedDoor {
public:
  static void describe(Type<PuertaRespawnB>& type) {
    type.inherit<TimedDoor>();
    type.field("humoPref", &PuertaRespawnB::humoPref);
    type.field("parentTransform", &PuertaRespawnB::parentOfSoldiers, optional);
  }

  PuertaRespawnB() : TimedDoor(tag::Untagged) {}

private:
  static constexpr int kGrenadeDamage = 5;
  static constexpr Vec2 kSmokeOffset{0, 0.3f};

  // At the default damageBullet of 10 it takes two grenades, 5 and then 10, or fewer after some
  // bullets, since both add to the same count.
  int grenadeDamage(Name tag) const override { return tag.isOneOf(tag::GranadaNew, tag::Granada) ? kGrenadeDamage : 0; }
  void showSmoke() override { spawn(humoPref, position() + kSmokeOffset); }

  TemplateRef humoPref;
};

/// A door that only opens while the hero is near. It is worth no points.
class IAPuertaRespawn : public Door {
public:
  static void describe(Type<IAPuertaRespawn>& type) {
    type.inherit<Door>();
    type.field("numeroEnemigos", &IAPuertaRespawn::numeroEnemigos);
    type.message("InstanciandoOn", &IAPuertaRespawn::InstanciandoOn);
    type.message("Activar", &IAPuertaRespawn::InstanciandoOn);
    type.message("InstanciandoOff", &IAPuertaRespawn::InstanciandoOff);
    type.message("InstanciarEnemyRespawn", &IAPuertaRespawn::InstanciarEnemyRespawn);
  }

  // A round now takes 2 s to the soldier and 3 s to the shutting, as long as Spawner's repeat
  // period. describe exposes AbrirPuertaTime, but leaves animationTime as set here.
  IAPuertaRespawn() {
    AbrirPuertaTime = 1s;
    animationTime = 1.5s;
  }

  void onCreate() override {
    Door::onCreate();
    if (!ondaExpansivaPP) logInfo("Debes de añadir el objeto Onda Expansiva en el inspector");
    numeroEnemigos *= byDifficulty(1, kNightmareFactor);
  }

  void onTriggerEnter(Collider& other) override {
    if (other.hasTag(tag::Tnt, tag::Bazoka)) blowDown();
    if (!other.hasTag(tag::Bullet)) return;
    other.object().destroy();
    if (!_enemyDead) takeBullet();
  }

private:
  void ExplosionPuerta() override {
    // Keeps a blast message that arrives after the death from setting the wreck off again.
    if (!_enemyDead) Door::ExplosionPuerta();
  }

  void InstanciandoOn() { keepReleasing(&IAPuertaRespawn::InstanciarEnemyRespawn); }
  void InstanciandoOff() { cancelCall(&IAPuertaRespawn::InstanciarEnemyRespawn); }

  /// One more than the count comes out.
  void InstanciarEnemyRespawn() {
    // With numeroEnemigos at 6, the counts 0 to 6 pass, which makes seven rounds; on nightmare 12
    // makes thirteen. After that the repeating call goes on without effect until it is cancelled.
    if (contador2 > numeroEnemigos) return;
    ++contador2;
    start(letOneOut());
  }

  void enemyDead() override {
    // Without this the repeating call would go on starting rounds, and letOneOut sets the door
    // opening before it asks canRelease.
    InstanciandoOff();
    hideBar();
    becomeWreck(tag::Enemy);
    callLater(kWreckSettles, [this] { animator().setEnabled(false); });
  }

  int numeroEnemigos = 6;
  int contador2 = 0;
};

KORDO_COMPONENT(PuertaRespawn);
KORDO_COMPONENT(PuertaRespawnB);
KORDO_COMPONENT(IAPuertaRespawn);

}  // namespace
}  // namespace kordo
