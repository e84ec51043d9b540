/*
 * Runs a tank as two cooperating components, the hull and its turret, plus a zone that destroys
 * shells. The hull has two phases, told apart by tanqueSimple: false while it waits in or leaves
 * its hangar, true once it fights. Fighting, it either charges or runs a firing cycle that sends
 * messages to the turret and reads the animator's "rotacion" to place the shell. The turret copies
 * that same value in onFrame(), unless a sweep is under way. A tank ends in one of two ways:
 * shutDown() when the hull is destroyed, or the turret's die(), which calls gunLost() on the hull.
 */
#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/rigid_body.h"
#include "foundation/tags.h"
#include "heavy/damage/armour.h"
#include "heavy/tanks/tank_hull.h"

namespace kordo {
namespace {

/// A tank that shells the hero from afar, and runs him over when he comes close.
class IAEnemyTanque : public Component {
public:
  static void describe(Type<IAEnemyTanque>& type) {
    using Self = IAEnemyTanque;
    type.field("player", &Self::player, optional);
    type.field("tanqueBullet", &Self::tanqueBullet);
    type.field("VelocidadEnemigo", &Self::VelocidadEnemigo);
    type.field("distancia", &Self::distancia);
    type.field("rangoAtaque", &Self::rangoAtaque);
    type.field("enemyTanqueRotationFire", &Self::turret);
    type.field("tanqueRojo", &Self::tanqueRojo, optional);
    type.field("tanqueAmarillo", &Self::tanqueAmarillo, optional);
    type.field("colliders", &Self::colliders);
    type.field("damageBullet", &Self::damageBullet);
    type.field("tanqueSimple", &Self::tanqueSimple);
    type.field("waypoint", &Self::waypoint, optional);
    type.field("impacto", &Self::impacto);
    type.field("runAudio", &Self::runAudio, optional);
    type.field("cartelPregunta", &Self::cartelPregunta, optional);
    type.message("disparar", &Self::disparar);
    type.message("enemyDead", &Self::shutDown);
    type.message("RunOff", &Self::RunOff);
    type.message("ApagarObjeto", &Self::ApagarObjeto);
    type.message("ActivarMovimientoTanqueHangar", [](Self& tank) { tank.mayDriveOut = true; });
    type.message("ActivarTanqueSimple", [](Self& tank) { tank.tanqueSimple = true; });
    type.message("bunkerAmarilloTrue", [](Self& tank) { show(tank.tanqueAmarillo); });
    type.message("bunkerAmarilloFalse", [](Self& tank) { hide(tank.tanqueAmarillo); });
    type.message("PlayerPerdido", [](Self& tank) { tank.turret.send("PlayerPerdido"); });  // From its animator.
  }

  void onCreate() override {
    barraDamage = object().child("Barra Damage");
    if (!cartelPregunta) logInfo("Debes de Añadir el Cartel Pregunta del Tanque o Bunker al Inspector");
    // The rest concerns only a tank that starts in a hangar. It switches its own object off after
    // 0.4 s and has to be switched on again from elsewhere.
    if (tanqueSimple) return;
    if (!waypoint) logInfo("Debes de añadir el objeto Waypoint Tanque Hangar en el Inspector");
    if (!runAudio) logInfo("Debes de Añadir el runAudio del Tanque al Inspector");
    callLater(kHidingDelay, &IAEnemyTanque::ApagarObjeto);
  }

  void onEnable() override {
    _disparando = false;  // A switch-off has ended any cycle.
    // The engine is started only for a tank still bound for its waypoint, and only if it is
    // enabled more than 10 s after the scene has loaded. This keeps the enabling at scene start
    // silent.
    if (tanqueSimple || !runAudio || timeSinceSceneLoad() <= kQuietOpening) return;
    runAudio->setLoop(true);
    runAudio->play();
  }

  void onFrame() override {
    if (!player) player = findByTag(tag::PlayerWeapon);
    if (!tanqueSimple) return driveOut();
    const ObjectRef hero = heroToWatch(player, tag::PlayerWeapon);
    const bool inSight =
        hero && watchedHeroStands() && object().distanceTo(hero) < rangoAtaque && hasClearLine(position(), hero);
    animator().setBool("visto", inSight);
    if (!inSight) return;
    // With distancia at 3 and rangoAtaque at 8, a visible hero 2 units away is charged, one at 5
    // is shot at and one at 9 is ignored. An object named kFixedGun never charges and shoots at
    // close range too.
    if (object().distanceTo(hero) < distancia && object().name() != kFixedGun) {
      object().send("animarRun");
      // unit() takes the distance out of the step, so the charge is equally fast from near and
      // far.
      object().move(unit(hero.position() - position()) * VelocidadEnemigo * frameSeconds());
    } else if (!_disparando) {
      start(disparar());
    }
  }

  void onTriggerEnter(Collider& other) override {
    // Bullets and touches count only for the object named kFullTank. Grenades are handled in
    // onTriggerStay(), which does not look at the name.
    if (object().name() != kFullTank) return;
    if (other.hasTag(tag::Bullet, tag::BulletEnemy)) other.object().destroy();
    if (dead) return;
    if (other.hasTag(tag::Bullet)) takeBullet();
    if (isHeroToWatch(other.tag(), tag::Caida)) crushHero(*heroWithFeet(other.tag()));
  }

  /// Its gun has been wrecked: the tank is finished with it, and nothing that lands on the wreck counts any more.
  void gunLost() {
    // Setting dead here also makes shutDown() return at once if an enemyDead message comes later,
    // so the parts it would hide stay as they are.
    dead = true;
    setEnabled(false);
    stopRoutines();
    cancelCalls();
  }

  void onTriggerStay(Collider& other) override {
    if (dead || !other.hasTag(tag::Granada, tag::Bullet_Tanque)) return;
    if (other.hasTag(tag::Bullet_Tanque)) wonderAtFriendlyFire(*this, cartelPregunta);
    other.object().destroy();
    object().send("enemyDead");
  }

private:
  static constexpr Seconds kHidingDelay = 0.4s;
  static constexpr Seconds kQuietOpening = 10s;
  static constexpr Seconds kArmingTime = 0.75s;
  static constexpr Seconds kShellDelay = 0.2s;
  static constexpr Seconds kRecoilTime = 0.33s;
  static constexpr float kArrivalDistance = 0.1f;
  static constexpr float kBrakingDistance = 1;
  static constexpr float kPitchRate = 2;  // A second.
  static constexpr float kTopPitch = 2.4f;

  // One cycle arms for 0.75 s, starts the turret's firing pose, releases the shell 0.2 s later and
  // ends the pose at 0.33 s. _disparando stays true beyond the end of this routine, until the
  // reload set in dispararBullet() is over: with a reload of 3 s, 0.75 + 0.2 + 3 = 3.95 s in all.
  Routine disparar() {
    if (dead) co_return;
    _disparando = true;
    object().send("animarArmar");
    co_await wait(kArmingTime);
    // The tank may have died during the wait, so dead is tested again before the turret is told to
    // fire.
    if (dead) co_return;
    object().send("animarArmarOff");
    turret.send("animarFire");
    callLater(kShellDelay, &IAEnemyTanque::dispararBullet);
    co_await wait(kRecoilTime);
    turret.send("animarFireOff");
  }

  void dispararBullet() {
    if (dead) return;
    const auto pose = static_cast<std::size_t>(animator().getFloat("rotacion"));
    // Poses count from 1 and the table from 0: pose 3 takes the muzzle at index 2. For pose 0, or
    // one past the table, no shell is spawned, but the reload below still runs, or the tank would
    // never fire again.
    if (pose >= 1 && pose <= std::size(kTankPoses)) {
      const ObjectRef shell = spawn(tanqueBullet, position() + kTankPoses[pose - 1].muzzle, 0);
      if (const ObjectRef marker = shell.child("Target")) marker.send("TargetObjetivo", heroToWatch());
    }
    callLater(RunState::easy ? wholeSeconds(3, 4) : wholeSeconds(2, 3), [this] { _disparando = false; });
  }

  void driveOut() {
    if (!waypoint) return;
    const float gap = object().distanceTo(waypoint);
    // Tested before mayDriveOut, so a tank already within 0.1 units of its waypoint starts to
    // fight without waiting for leave. Setting tanqueSimple makes onFrame() take the fighting
    // branch from the next frame.
    if (gap <= kArrivalDistance) {
      animator().setBool("run", false);
      tanqueSimple = true;
    } else if (mayDriveOut) {
      object().setPosition(moveTowards(position(), waypoint.position(), byDifficulty(0.7f, 1.f) * frameSeconds()));
      animator().setBool("run", true);
      // The pitch climbs by 2 a second while the waypoint is more than 1 unit off and falls at the
      // same rate after that, kept between 1 and 2.4. A full climb takes 1.4 / 2 = 0.7 s.
      const float change = (gap > kBrakingDistance ? kPitchRate : -kPitchRate) * frameSeconds();
      if (runAudio) runAudio->setPitch(std::clamp(runAudio->pitch() + change, 1.f, kTopPitch));
    }
  }

  void takeBullet() {
    impacto->play();
    flashOverlay(*this, tanqueRojo);
    if (!contador.absorb(damageBullet, barraDamage)) object().send("enemyDead");
  }

  void crushHero(const HeroSide& hero) {
    // The animator's "run" flag, not the actual speed, decides which of the two death messages the
    // hero gets.
    const bool charging = animator().getBool("run");
    hero.body().send(charging ? Name("MuertePlayerConEasy") : Name("muertePlayer"));
    coverHeroIfKilled(*this, object());
  }

  /// However it dies, the hull hears the same message and plays the explosion.
  void shutDown() {
    // Sets the flag and tests its old value in one step, so a second enemyDead message changes
    // nothing. A firing cycle still waiting then stops at its own tests of dead.
    if (std::exchange(dead, true)) return;
    for (const ObjectRef& part : {turret, colliders, tanqueAmarillo, barraDamage}) hide(part);
    // The wreck's collider becomes solid instead of a trigger, and the kinematic body keeps forces
    // and collisions from pushing it.
    if (const auto hull = object().find<Collider>()) hull->setTrigger(false);
    if (const auto body = object().find<RigidBody>()) body->setKinematic(true);
    setEnabled(false);
  }

  void RunOff() {
    if (runAudio) runAudio->stop();
  }
  void ApagarObjeto() { object().setActive(false); }

  ObjectRef player;
  TemplateRef tanqueBullet;
  float VelocidadEnemigo = 0;  // Units a second.
  float distancia = 0;         // It charges a hero who is nearer than this.
  float rangoAtaque = 8;
  ObjectRef turret;
  ObjectRef tanqueRojo;
  ObjectRef tanqueAmarillo;
  ObjectRef colliders;
  int damageBullet = 10;
  bool tanqueSimple = true;  // False while it has yet to leave its hangar.
  ObjectRef waypoint;
  Ref<AudioSource> impacto;
  Ref<AudioSource> runAudio;
  ObjectRef cartelPregunta;

  ObjectRef barraDamage;
  HitCount contador;
  bool mayDriveOut = false;
  bool _disparando = false;
  bool dead = false;
};

/// A tank's turret, which points where its hull does. Named "Torreta", it takes the hits of a fixed gun.
class EnemyTanqueRotacionFire : public Component {
public:
  static void describe(Type<EnemyTanqueRotacionFire>& type) {
    using Self = EnemyTanqueRotacionFire;
    type.field("sprite", &Self::pictures);
    type.field("barraDamage", &Self::barraDamage, optional);
    type.message("animarFire", &Self::animarFire);
    type.message("animarFireOff", &Self::animarFireOff);
    type.message("PlayerPerdido", &Self::PlayerPerdido);
  }

  void onFrame() override {
    // During a sweep Ruleta() sets the pose, and copying the hull's here would overwrite it.
    // almacen stays frozen for that time too, which Ruleta() relies on.
    if (dead || isPending(sweep)) return;
    almacen = static_cast<int>(object().parent().get<Animator>().getFloat("rotacion"));
    showPose(almacen);
  }

  void onTriggerEnter(Collider& other) override {
    if (!takesHits() || !other.hasTag(tag::Bullet, tag::BulletEnemy)) return;
    other.object().destroy();
    // An enemy's bullet is used up without doing damage.
    if (dead || !other.hasTag(tag::Bullet)) return;
    flashRed(*this, sprite());
    object().send("PlaySound");
    if (!contador.absorb(kBulletsAbsorbed, barraDamage)) die();
  }

private:
  static constexpr int kBulletsAbsorbed = 10;
  static constexpr Seconds kPuzzledTime = 0.4s;
  static constexpr Seconds kSweepDelay = 0.8s;
  static constexpr Seconds kSweepStep = 0.2s;
  static constexpr Seconds kRemovalDelay = 2s;

  bool takesHits() const { return object().name() == "Torreta"; }

  void showPose(int pose) {
    animator().setFloat("rotacion", static_cast<float>(pose));
    // While the animator is off, the picture has to be set by hand. Poses count from 1, so pose 1
    // shows pictures[0]; a pose without a picture leaves the last one in place.
    if (!animator().isEnabled() && pictures.hasIndex(pose - 1)) sprite().setSprite(pictures[pose - 1]);
  }

  void animarFire() {
    // For 0.4 s after the hero is lost, orders to fire are ignored. Later ones cut a sweep short,
    // so that the turret goes back to following the hull.
    if (playerPerdido) return;
    stop(sweep);
    animator().setEnabled(true);
    animator().setBool("fire", true);
  }

  Routine animarFireOff() {
    animator().setBool("fire", false);
    // A turret named "Torreta" keeps its animator running; the others go back to plain pictures
    // set by showPose().
    if (takesHits()) co_return;
    co_await nextFrame();  // It must leave its firing state first, or the next shot would not start it again.
    animator().setEnabled(false);
  }

  void PlayerPerdido() {
    playerPerdido = true;
    callLater(kPuzzledTime, [this] { playerPerdido = false; });
    if (!std::exchange(hasSwept, true)) sweep = start(Ruleta());
  }

  /// Looks all the way round, once in its life.
  Routine Ruleta() {
    co_await wait(kSweepDelay);
    for (int turn = 0; turn < pictures.count() && !dead; ++turn) {
      // Starts one pose after the hull's and ends on it. With eight pictures and almacen at 3 it
      // shows 4, 5, 6, 7, 8, 1, 2, 3, one every 0.2 s. The remainder wraps the index, and adding 1
      // brings it back to poses that count from 1.
      showPose((almacen + turn) % pictures.count() + 1);
      co_await wait(kSweepStep);
    }
  }

  void die() {
    dead = true;
    object().setTag(tag::Untagged);
    get<Collider>().setEnabled(false);
    // The animator may have been switched off by animarFireOff() or never switched on, and the
    // explosion needs it running.
    animator().setEnabled(true);
    animator().setBool("explosion", true);
    hide(barraDamage);
    const ObjectRef tank = object().parent();
    tank.get<Animator>().setEnabled(false);
    tank.get<IAEnemyTanque>().gunLost();
    tank.get<EnemyTanqueAnimationManager>().gunLost();
    // The handle is captured by value because the local variable is gone when the call runs. After
    // 2 s the message makes the tank switch its whole object off.
    callLater(kRemovalDelay, [tank] { tank.send("ApagarObjeto"); });
  }

  List<Sprite> pictures;
  ObjectRef barraDamage;

  HitCount contador;
  int almacen = 1;  // The hull's pose.
  TaskId sweep = TaskId::None;
  bool hasSwept = false;
  bool playerPerdido = false;
  bool dead = false;
};

/// A zone in which no shell lasts.
class TiggerZonaCartelBoss2 : public Component {
  // Reacts to staying, not only to entering, so a shell that first appears inside the zone is
  // caught too. The tag here is BulletTanque, which is not the Bullet_Tanque that wrecks a tank
  // above.
  void onTriggerStay(Collider& other) override {
    if (other.hasTag(tag::BulletTanque)) other.object().destroy();
  }
};

KORDO_COMPONENT(IAEnemyTanque);
KORDO_COMPONENT(EnemyTanqueRotacionFire);
KORDO_COMPONENT(TiggerZonaCartelBoss2);

}  // namespace
}  // namespace kordo
