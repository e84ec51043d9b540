/*
 * Blows up barrels and passes the blast on to doors, signs, bridge sections and whatever else is
 * linked. Every way in, whether a hit, a message, the end of a roll or a turret's event, leads to
 * a routine that runs once, guarded by `hecho`. `ignite` does the part common to both kinds, and
 * the routines then spread the rest over timed waits. A barrel can also be sent rolling first,
 * moved by physics steps until it reaches its waypoint and explodes there.
 */
#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "foundation/tags.h"
#include "world/barrels/exploding_turret.h"
#include "world/props/prop.h"

namespace kordo {
namespace {

/// What the plain barrel and the one at a bridge have in common.
class FuelBarrel : public Prop {
public:
  static void describe(Type<FuelBarrel>& type) {
    type.field("objeto", &FuelBarrel::objeto, optional);
    type.field("ondaExpansiva", &FuelBarrel::ondaExpansiva, optional);
    type.field("colliderTrigger", &FuelBarrel::colliderTrigger, optional);
    type.field("colliderNoTrigger", &FuelBarrel::colliderNoTrigger, optional);
    type.field("complementoExplosionRejilla", &FuelBarrel::complementoExplosionRejilla, optional);
    standsItsGround(type);
  }

  void onCreate() override {
    // A missing collider is reported and no more: `ignite` tests each one before use.
    if (!colliderTrigger || !colliderNoTrigger) logWarning("Debes Añadir los Colliders en el Inspector");
  }

protected:
  void ignite() {
    // Set before the routines reach their first wait, so any later hit or message finds it and
    // ends at once.
    hecho = true;
    if (colliderTrigger) colliderTrigger->setEnabled(false);
    if (colliderNoTrigger) colliderNoTrigger->setEnabled(false);
    animator().setBool("explosion", true);
    playIfLinked(complementoExplosionRejilla);
  }

  ObjectRef objeto;
  ObjectRef ondaExpansiva;
  Ref<Collider> colliderTrigger;
  Ref<Collider> colliderNoTrigger;
  Ref<AudioSource> complementoExplosionRejilla;

  bool hecho = false;
};

/// A red barrel. Its blast sets off its neighbours, and it can open a door, break signs or roll to a mark.
class Barril : public FuelBarrel {
public:
  static void describe(Type<Barril>& type) {
    type.inherit<FuelBarrel>();
    type.field("roca", &Barril::roca, optional);
    type.field("barrilRodando", &Barril::barrilRodando, optional);
    type.field("detectorPuntero", &Barril::detectorPuntero, optional);
    type.field("waypointRodar", &Barril::waypointRodar, optional);
    type.field("speed", &Barril::speed);
    type.field("cartel", &Barril::cartel);
    type.field("apagar", &Barril::apagar, optional);
    type.message("enemyDead", &Barril::enemyDead);
    type.message("BarrilRodando", &Barril::BarrilRodando);
    type.message("RocaAudio", &Barril::RocaAudio);
  }

  void onTriggerEnter(Collider& other) override {
    // A bullet is used up by a live barrel but flies on through one that has gone off. This has to
    // be tested before `enemyDead`, whose routine sets `hecho`.
    if (other.hasTag(tag::Bullet) && !hecho) other.object().destroy();
    if (other.hasTag(tag::Bullet, tag::Granada, tag::Bazoka, tag::BulletTanque)) enemyDead();
  }

  void onPhysicsStep() override {
    if (!rodar) return;
    if (object().distanceTo(waypointRodar) > kArrival) {
      return object().setPosition(moveTowards(position(), waypointRodar.position(), speed * frameSeconds()));
    }
    // The explosion clears `rodar`, which ends the rolling. The wreck is removed five seconds
    // later in this case alone; a barrel shot on its way stops there and keeps its wreck.
    enemyDead();
    object().destroy(kRolledWreckLife);
  }

  /// With `disable` it leaves no wreck. A barrel goes off once.
  Routine ExplosionOff(bool disable) {
    if (hecho) co_return;
    ignite();
    rodar = false;
    holdStill();
    setActiveIfLinked(apagar, false);
    playSounds();
    // The puzzle's barrel opens its door only when it goes off within 0.35 units of it; at 0.5 the
    // door stays shut. Other barrels open theirs from any distance.
    if (objeto && (!isPuzzle() || object().distanceTo(objeto) < kPuzzleReach)) objeto.send("ExplosionPuerta");
    sendToAll(cartel, "Explosion");
    if (disable) sprite().setEnabled(false);

    // The blast wave appears 0.4 seconds after ignition, so a row of barrels goes up one after
    // another rather than all together.
    co_await wait(kFuse);
    setActiveIfLinked(ondaExpansiva, true);

    co_await wait(kBlast);
    (detectorPuntero ? detectorPuntero : object()).setTag(tag::Finish);
    // From here on, 0.6 seconds after ignition, what is left is scenery: the tag has changed, the
    // sorting order may change, and the animator gets three more seconds.
    if (object().name() == "Montania") sprite().setOrder(kRubbleOrder);
    stopAnimatorIn(kBurn);
  }

private:
  static constexpr Seconds kRockSoundDelay = 0.3s;
  static constexpr Seconds kFuse = 0.4s;
  static constexpr Seconds kBlast = 0.2s;
  static constexpr Seconds kBurn = 3s;
  static constexpr Seconds kRolledWreckLife = 5s;
  static constexpr float kArrival = 0.2f;       // Units from its waypoint.
  static constexpr float kPuzzleReach = 0.35f;  // Units from its door.
  static constexpr int kRubbleOrder = 3;

  void enemyDead() { start(ExplosionOff(false)); }
  void RocaAudio() { playIfLinked(roca); }

  void BarrilRodando() {
    // A barrel that has gone off must not start to move, since nothing would clear `rodar` again
    // before it reached its waypoint.
    if (hecho) return;
    rodar = true;
    animator().setBool("rodar", true);
    holdStill();
    playIfLinked(barrilRodando);
  }

  void playSounds() {
    // The rolling sound is played once more for the explosion, so its loop has to come off or it
    // would never end.
    if (barrilRodando) barrilRodando->setLoop(false);
    playIfLinked(barrilRodando);
    if (roca) callLater(kRockSoundDelay, &Barril::RocaAudio);
  }

  bool isPuzzle() const { return object().name() == "Barril Puzzle"; }

  /// The hero can push the puzzle's barrel no further.
  void holdStill() const {
    // A kinematic body ignores forces, so pushes no longer shift the barrel while the steps above
    // place it by hand.
    if (isPuzzle()) get<RigidBody>().setKinematic(true);
  }

  Ref<AudioSource> roca;
  Ref<AudioSource> barrilRodando;
  ObjectRef detectorPuntero;
  ObjectRef waypointRodar;
  float speed = 2;
  List<ObjectRef> cartel;
  ObjectRef apagar;

  bool rodar = false;
};

/// The top of a slope: a barrel pushed onto it rolls away.
class ColliderPuzzleBarril : public Component {
public:
  void onTriggerEnter(Collider& other) override {
    if (other.hasTag(tag::Barril)) other.send("BarrilRodando");
  }
};

/// Makes the barrel beside it go up with a turret.
class BarrilTorretaPuente : public Component {
public:
  static void describe(Type<BarrilTorretaPuente>& type) {
    type.field("_torretaPuente", &BarrilTorretaPuente::_torretaPuente);
  }

  void onFirstFrame() override { _torretaPuente->onTurretExplosion.add(this, &BarrilTorretaPuente::BarrelExplosion); }

private:
  void BarrelExplosion() {
    // Unsubscribes first, so one turret sets off this barrel once.
    _torretaPuente->onTurretExplosion.remove(this, &BarrilTorretaPuente::BarrelExplosion);
    // Needs a `Barril` on the same object. The routine is started on the barrel itself, and `true`
    // hides its sprite, leaving no wreck.
    auto& barrel = get<Barril>();
    barrel.start(barrel.ExplosionOff(true));
  }

  Ref<ExplodingTurret> _torretaPuente;
};

/// A barrel that brings down the bridge section that is its child.
class BarrilPuente : public FuelBarrel {
public:
  static void describe(Type<BarrilPuente>& type) {
    type.inherit<FuelBarrel>();
    type.message("enemyDead", &BarrilPuente::ExplosionOff);
    type.ignore("PermisoGranada");
  }

  void onTriggerEnter(Collider& other) override {
    // Bullets are the one contact that counts here. Repeated hits start routines that end at the
    // `hecho` test.
    if (other.hasTag(tag::Bullet)) start(ExplosionOff());
  }

private:
  static constexpr Seconds kDoorDelay = 0.8s;
  static constexpr Seconds kSettle = 0.4s;
  static constexpr int kWreckOrder = 2;
  static constexpr int kOverhangOrder = 115;

  // The bridge section and the blast wave go at once, without the fuse of `Barril`. The door
  // follows after 0.8 seconds and the new sorting order after 1.2.
  Routine ExplosionOff() {
    if (hecho) co_return;
    ignite();
    playOwnSound();
    // The section is found by this exact name, so renaming the child in a scene breaks the link.
    object().child("Puente Tramo 5").send("Explosion");
    setActiveIfLinked(ondaExpansiva, true);
    co_await wait(kDoorDelay);
    sendIfLinked(objeto, "ExplosionPuerta");
    co_await wait(kSettle);
    sprite().setOrder(object().name() == "Tramo 4 Montania" ? kOverhangOrder : kWreckOrder);
  }
};

KORDO_COMPONENT(Barril);
KORDO_COMPONENT(ColliderPuzzleBarril);
KORDO_COMPONENT(BarrilTorretaPuente);
KORDO_COMPONENT(BarrilPuente);

}  // namespace
}  // namespace kordo
