/*
 * Lobs shells at the heroes and settles where they land and whom they hurt. A landing marker, told
 * of a hero by "TargetObjetivo", passes him on to its shell, which is pushed towards him, then
 * lets go of its parent and settles near him. When the shell reaches the marker's collider, the
 * marker measures how far off the hero is by then, hurts or spares him, removes the shell and
 * spawns the explosion. The robot's shell picks its hero first and sends that message itself.
 */
#include "engine/audio/audio_source.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/physics/collider.h"
#include "foundation/tags.h"
#include "hero/projectiles/bang_when_removed.h"
#include "hero/projectiles/flight.h"

namespace kordo {
namespace {

bool anyHeroLives() { return firstHero().isAlive() || secondHero().isAlive(); }

/// The lobbed shell of tanks and turrets. Its landing marker sends it on its way, and decides what it hits.
class BulletTanque : public Component {
public:
  static void describe(Type<BulletTanque>& type) {
    type.field("disparoSound", &BulletTanque::disparoSound, optional);
    type.message("ImpulsarBala", &BulletTanque::ImpulsarBala);
    type.message("renderizar", [](BulletTanque& self) { self.sprite().setEnabled(true); });
    type.ignore("Water");
    type.ignore("targetDetachOn");
  }

protected:
  void onFirstFrame() override {
    if (anyHeroLives()) disparoSound->play();
  }

  // Goes by the object's exact name, so a shell under another name flies without the arc.
  virtual bool hasArc() const {
    return object().name().isOneOf("BulletTanque(Clone)", "BulletTanqueNoCollision(Clone)");
  }
  void push() { pushTowards(object(), target.position()); }

  ObjectRef target;

private:
  static constexpr Seconds kArcDelay = 0.05s;
  static constexpr Seconds kLife = 10s;

  void onCreate() override {
    if (!disparoSound) disparoSound = get<AudioSource>();
    callLater(kArcDelay, &BulletTanque::MarcarVelocidad);
    object().destroy(kLife);
  }

  void ImpulsarBala(ObjectRef hero) {
    target = hero;
    push();
  }

  // Runs once, 0.05 s after creation: a target that comes later still gets the push, but no arc.
  void MarcarVelocidad() {
    if (target && hasArc()) playArc(object(), target.position());
  }

  Ref<AudioSource> disparoSound;
};

/// The robot's shell, which chooses a hero by itself.
class BulletRobot : public BulletTanque {
public:
  static void describe(Type<BulletRobot>& type) {
    type.inherit<BulletTanque>();
    type.field("targetBulletRobot", &BulletRobot::targetBulletRobot);
    // Takes no hero from the message, unlike the base class: the push goes to the target chosen in
    // SeleccionarObjetivo, which must be set before the marker is told.
    type.message("ImpulsarBala", &BulletRobot::push);
  }

private:
  static constexpr int kFartherHeroOdds = 3;

  bool hasArc() const override { return object().name() == "BulletTanque(Clone)"; }

  void onFirstFrame() override {
    BulletTanque::onFirstFrame();
    if (anyHeroLives()) start(SeleccionarObjetivo());
  }

  Routine SeleccionarObjetivo() {
    co_await nextPhysicsStep();
    if (firstHero().isAlive() && secondHero().isAlive()) {
      target = pickHeroToAimAt(position(), kFartherHeroOdds);
    } else if (anyHeroLives()) {
      target = (firstHero().isAlive() ? firstHero() : secondHero()).body();
    }
    if (RunState::cooperativo) co_await nextPhysicsStep();
    // In co-op a physics step has passed since the choice, so both heroes may have died meanwhile;
    // then neither the marker nor the shell is set going.
    if (!target || !anyHeroLives()) co_return;
    targetBulletRobot.send("TargetObjetivo", target);
    push();  // The marker has pushed it once already; its mass allows for both.
  }

  ObjectRef targetBulletRobot;
};

/// Where a shell will land. It starts as the shell's first child.
class TargetBullet : public Component {
public:
  static void describe(Type<TargetBullet>& type) {
    type.field("explosionPref", &TargetBullet::explosionPref);
    type.field("explosionPrefWater", &TargetBullet::explosionPrefWater);
    type.field("restosPref", &TargetBullet::restosPref);
    type.field("colisionador", &TargetBullet::colisionador);
    type.field("bulletTanque", &TargetBullet::bulletTanque);
    type.message("TargetObjetivo", &TargetBullet::TargetObjetivo);
    type.message("restoExplosion", &TargetBullet::restoExplosion);
    type.message("Destruir", [](TargetBullet& self) { self.object().destroy(kRemovalDelay); });
  }

protected:
  ObjectRef myBullet;

private:
  static constexpr Seconds kArmingDelay = 0.05s;
  static constexpr Seconds kLife = 5s;
  static constexpr Seconds kRemovalDelay = 0.2s;
  static constexpr Seconds kShellRemovalDelay = 0.1s;
  static constexpr Seconds kDebrisDelay = 0.3s;
  static constexpr float kScatter = 0.2f;  // World units, as are the radii.
  static constexpr float kKillRadius = 0.2f;
  static constexpr float kKnockDownRadius = 0.4f;

  void onCreate() override {
    // The parent has to be read here, because TargetObjetivo cuts the marker loose later on. A
    // shell set beforehand takes precedence.
    if (!myBullet) myBullet = object().parent();
    callLater(kArmingDelay, [this] { colisionador->setEnabled(true); });
    object().destroy(kLife);
  }

  void TargetObjetivo(ObjectRef hero) {
    _player = hero;
    myBullet.send("ImpulsarBala", hero);
    // A repeated message still updates the hero and pushes the shell again, but leaves the marker
    // where it lies. Detaching keeps it from travelling along with the shell. For a hero at (3, 1)
    // it lands between (2.8, 0.8) and (3.2, 1.2).
    if (std::exchange(targetInPos, true)) return;
    object().setParent({});
    object().setPosition(hero.position() + Vec2{randomFloat(-kScatter, kScatter), randomFloat(-kScatter, kScatter)});
  }

  void onFrame() override {
    if (const auto picture = object().find<SpriteRenderer>()) picture->setEnabled(targetInPos && myBullet);
  }

  void onTriggerEnter(Collider& other) override {
    if (!targetInPos || other.object() != myBullet) return;
    if (!bulletTanque && !std::exchange(hecho, true)) get<AudioSource>().playUnlessPlaying();
    myBullet.send("targetDetachOn");
    hitHero();
    // Has to be switched off before the shell goes, since burst already supplies the explosion.
    if (const auto bang = myBullet.find<BangWhenRemoved>()) bang->setEnabled(false);
    myBullet.destroy(kShellRemovalDelay);
    burst();
    if (myBullet.hasTag(tag::Water) && !std::exchange(water, true)) myBullet.send("Water");
  }

  // Judges by the hero's distance at impact: 0.15 kills him, 0.3 knocks him down, 0.4 or more
  // spares him. Without a hero the distance counts as 0.4, so nothing is sent. The scatter alone
  // can put the marker about 0.28 away diagonally, so even a hero who stood still may get off with
  // a fall.
  void hitHero() {
    const float miss = _player ? object().distanceTo(_player) : kKnockDownRadius;
    if (miss >= kKnockDownRadius) return;
    if (miss <= kKillRadius) spawn(explosionPref, position());
    if (!HeroState::water) callLater(kDebrisDelay, &TargetBullet::restoExplosion);
    _player.send(miss <= kKillRadius ? Name("muertePlayer") : Name("ejecutarCaida"));
  }

  // The hero's own state decides whether this is a water hit, not the ground under the marker. On
  // water there is neither camera shake nor debris.
  void burst() {
    spawn(HeroState::water ? explosionPrefWater : explosionPref, position());
    if (HeroState::water) return;
    if (const ObjectRef camera = findByTag(tag::MainCamera)) camera.send("CameraShakeEffect");
    callLater(kDebrisDelay, &TargetBullet::restoExplosion);
  }

  void restoExplosion() { spawn(restosPref, position()); }

  TemplateRef explosionPref;
  TemplateRef explosionPrefWater;
  TemplateRef restosPref;
  Ref<CircleCollider> colisionador;
  bool bulletTanque = false;  // It lands in silence.

  ObjectRef _player;
  bool targetInPos = false;
  bool hecho = false;
  bool water = false;
};

/// The robot's landing marker, which is told its shell.
class TargetBulletRobot : public TargetBullet {
public:
  static void describe(Type<TargetBulletRobot>& type) {
    type.inherit<TargetBullet>();
    type.field("myBullet", &TargetBulletRobot::myBullet);
  }
};

KORDO_COMPONENT(BulletTanque);
KORDO_COMPONENT(BulletRobot);
KORDO_COMPONENT(TargetBullet);
KORDO_COMPONENT(TargetBulletRobot);

}  // namespace
}  // namespace kordo
