// The General's last stand in the volcano: he wakes when Kordo walks into his lair, and throws fire and rock until
// his bar is empty.
#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/physics/collider.h"
#include "foundation/debug/boss_tuning.h"
#include "foundation/flow/scene_fade.h"
#include "foundation/stands_its_ground.h"
#include "foundation/state/hero_side.h"
#include "foundation/tags.h"
#include "heavy/aiming/aiming.h"
#include "heavy/bosses/final/boss_cinematics.h"
#include "heavy/damage/life_bar.h"
#include "hero/body/first_hero.h"

namespace kordo {
namespace {

constexpr Name kFueraCamara = "FueraCamara";  // The zones just outside the camera's view, where rocks end.
// Below this length a way counts as no way at all, in the same units as positions.
constexpr float kNearlyThere = 0.00001f;

/// Clockwise from straight up, as heavy/parts/sector_ring lays them out. The picture faces left unless flipped.
constexpr AimSector kBossFacings[] = {
    {"Up", 0, true},   {"Up 1", 1, true},    {"Right", 2, true}, {"Right 1", 3, true},
    {"Down", 4, true}, {"Down 1", 3, false}, {"Left", 2, false}, {"Left 1", 1, false},
};

// Gives a direction of length 1, or zero when the two points all but coincide: normalising a zero
// vector would divide by zero and spoil the position of whoever moves by it. Callers can multiply
// the result by a speed without a check, and a zero simply means standing still.
Vec2 unitTowards(Vec2 from, Vec2 to) {
  const Vec2 way = to - from;
  return length(way) < kNearlyThere ? Vec2{0, 0} : normalize(way);
}

/// Hurts the hero whose feet carry that tag: Kordo, or his partner while he stands for a fallen Kordo.
void hurtHeroWithFeet(Name feet) {
  // The tag is tested first, so that walls, zones and a hero who is not the one to watch all end
  // as a null side. The message goes to the body, since what was touched is just the feet.
  const HeroSide* hero = isHeroToWatch(feet, tag::Caida) ? heroWithFeet(feet) : nullptr;
  if (const ObjectRef body = hero ? hero->body() : ObjectRef()) body.send("muertePlayer");
}

// Runs the fight from a few flags. A hero in the trigger sets off the Spawn animation and puts
// handlers on the scene fade; leaving Spawn fades out, OnFadeOut wakes the cinematics and OnFadeIn
// starts the intro. BossAwake then sets _awake, and onPhysicsStep rolls attacks, walks and aims
// until EnemyDead clears it and listens for the next fade, which leads to the outro. The attack
// routines start the animation and keep the time, while the shots leave on animation states and
// messages.
class BossController : public BossTuning, public LifeBarOwner {
public:
  static void describe(Type<BossController>& type) {
    using Self = BossController;
    type.field("_testAttack1", &Self::_testAttack1);
    type.field("_testAttack2", &Self::_testAttack2);
    type.field("_testAttack3", &Self::_testAttack3);
    type.field("cinematics", &Self::cinematics);
    type.field("sortingLayerAwake", &Self::sortingLayerAwake);
    type.field("sortingLayerDead", &Self::sortingLayerDead);
    type.field("polygonCollider", &Self::polygonCollider);
    type.field("fireball", &Self::fireball);
    type.field("smallFireball", &Self::smallFireball);
    type.field("fallenRock", &Self::fallenRock);
    type.field("damage", &Self::damage);
    type.field("bossTitle", &Self::bossTitle);
    type.field("randomWaypoints", &Self::randomWaypoints);
    type.field("minAttackTime", &Self::minAttackTime);
    type.field("maxAttackTime", &Self::maxAttackTime);
    type.field("minSpecialAttackTime", &Self::minSpecialAttackTime);
    type.field("maxSpecialAttackTime", &Self::maxSpecialAttackTime);
    type.field("minSpecialRumbleTime", &Self::minSpecialRumbleTime);
    type.field("maxSpecialRumbleTime", &Self::maxSpecialRumbleTime);
    type.field("specialAttackWaves", &Self::specialAttackWaves);
    type.field("timeBetweenFireballs", &Self::timeBetweenFireballs);
    type.field("speed", &Self::speed);
    type.field("waypoints", &Self::waypoints);
    // Optional because onCreate looks for the object tagged as the player when none is given.
    type.field("player", &Self::player, optional);
    type.field("directions", &Self::directions);
    type.field("fireballSpawnPoint", &Self::fireballSpawnPoint);
    type.field("fireballSpawnPointFlip", &Self::fireballSpawnPointFlip);
    type.field("rockSpawnPoint", &Self::rockSpawnPoint);
    type.field("specialAttackSpawnPoint", &Self::specialAttackSpawnPoint);
    type.field("bossOpening", &Self::bossOpening);
    type.field("Attack_1", &Self::Attack_1);
    type.field("Attack_3", &Self::Attack_3);
    type.field("Attack_spiral", &Self::Attack_spiral);
    type.message("PlayCinematic", &Self::PlayCinematic);
    type.message("ShowBossTitle", &Self::ShowBossTitle);
    type.message("BossAwake", &Self::BossAwake);
    type.message("EnemyDead", &Self::EnemyDead);
    type.message("ThrowAttack", &Self::ThrowAttack);
    // rumbleAttack and spiralAttack do not call their throws: the rocks and the spiral start when
    // these messages arrive, so renaming one leaves an animation that throws nothing.
    type.message("ThrowRumbleAttack", &Self::ThrowRumbleAttack);
    type.message("ThrowSpecialAttack", &Self::ThrowSpecialAttack);
    type.message("SpecialAttackTriggerSound", &Self::SpecialAttackTriggerSound);
    standsItsGround(type);
  }

  // These fields are inherited, so they are assigned in the body: a constructor's initialiser list
  // cannot name a base class's members.
  BossController() {
    speed = 0.6f;
    specialAttackWaves = 8;
    minAttackTime = 3;
    maxAttackTime = 8;
    minSpecialAttackTime = 10;
    maxSpecialAttackTime = 25;
    minSpecialRumbleTime = 8;
    maxSpecialRumbleTime = 15;
  }

  bool isArmed() const override { return _awake; }

  void setCanMove(bool canMove) { _canMove = canMove; }
  // Only starts the fade. What follows depends on the handlers that listenToTheFade has added:
  // without them the screen goes black and no cinematic is woken.
  void PlayCinematic() { _sceneFade->FadeOut(SceneFade::kPlainBlack); }

  // The names must match the animator's states. The spiral stops his feet at its charge,
  // ChargeAttack2, but stateLeft frees them on leaving Attack2, so he stands still through both.
  void stateEntered(Name state) {
    if (state.isOneOf("Attack1", "ChargeAttack2", "Attack3")) _canMove = false;
  }

  void stateLeft(Name state) {
    if (state == "Spawn") PlayCinematic();
    // The fireball leaves at the end of the Attack1 animation, not when fireballAttack sets the
    // trigger, so the length of that animation sets the delay.
    if (state == "Attack1") ThrowAttack();
    if (state.isOneOf("Attack1", "Attack2", "Attack3")) _canMove = true;
  }

  void ThrowAttack() {
    // aim sets the flip, so the ball leaves from the side he was last turned to.
    const ObjectRef from = sprite().flipX() ? fireballSpawnPointFlip : fireballSpawnPoint;
    keep(spawn(fireball, from.position(), 0));
  }

private:
  static constexpr Seconds kFireballAttackTime = 4s;
  static constexpr Seconds kRumbleAttackTime = 6s;
  static constexpr float kRockSpreadX = 7;
  static constexpr float kRockSpreadY = 1.5f;
  // walk does not cut its move short at the waypoint, so this must stay well above one step's
  // travel. At speed 0.6 a step of 0.02 seconds covers 0.012 units, far inside 0.2; a much higher
  // speed could carry him to and fro across the point.
  static constexpr float kCloseEnough = 0.2f;

  void onCreate() override {
    audiosourceOpening = &object().add<AudioSource>();
    audiosourceOpening->setClip(bossOpening);
    audiosourceAttacks = &object().add<AudioSource>();
    if (!player) player = findByTag(tag::Player);
    if (!waypoints.empty()) _waypointIndex = randomInt(0, waypoints.count());
    _sceneFade = &SceneFade::find();
  }

  // Asked for as long as the hero stays inside, not just on entry, because a hero whose animator
  // has "rotar" set is passed over and must be taken up at a later step.
  void onTriggerStay(Collider& other) override {
    if (!isHeroToWatch(other.tag(), tag::Caida) || _introPlayed || firstTimeTriggered) return;
    const ObjectRef hero = heroWithFeet(other.tag())->body();
    if (!hero || hero.get<Animator>().getBool("rotar")) return;
    // Closes the door at once: _introPlayed is not set until the fade has come back in, and the
    // hero goes on touching the trigger until then.
    firstTimeTriggered = true;
    audiosourceOpening->play();
    animator().setTrigger("Spawn");
    PlayerPcAnimationManager::find().MidLevel(true);
    if (AudioSource* music = director() ? director()->cinematicMusic() : nullptr) music->play();
    // The handlers must be in place before the Spawn state ends, since leaving it starts the fade
    // they wait for.
    listenToTheFade();
  }

  void onPhysicsStep() override {
    if (!_awake) return;
    if (!_attacking) rollAttack();
    // The animator is told once, at the first step awake; the flag stays set for the rest of the
    // fight, even while an attack holds his feet.
    if (!std::exchange(_walking, true)) animator().setBool("Walking", true);
    if (_canMove) walk();
    // Runs even when he may not walk, so he goes on turning towards the hero in the middle of an
    // attack.
    aim();
  }

  // The fight.

  /// A switched-off attack is drawn again at the next step, so that the others go on.
  void rollAttack() {
    // 0 to 5 is the fireball, 6 and 7 the rumble, 8 and up the spiral. A 7 with _testAttack3 off
    // matches no branch and returns with _attacking still false, which is what lets the next step
    // roll again.
    const int roll = randomInt(0, 10);
    logInfo("attack value: {}", roll);
    if (roll <= 5 && _testAttack1) {
      attack = start(fireballAttack());
    } else if (roll >= 8 && _testAttack2) {
      attack = start(spiralAttack());
    } else if ((roll == 6 || roll == 7) && _testAttack3) {
      attack = start(rumbleAttack());
    } else {
      return;
    }
    // No new attack is rolled until the routine clears this after its wait. A routine that ended
    // without clearing it would leave him walking and aiming but not attacking.
    _attacking = true;
  }

  Routine fireballAttack() {
    animator().setTrigger("Attack1");
    audiosourceAttacks->play(Attack_1);
    co_await wait(kFireballAttackTime);
    _attacking = false;
  }

  Routine rumbleAttack() {
    animator().setTrigger("Attack3");
    audiosourceAttacks->play(Attack_3);
    co_await wait(kRumbleAttackTime);
    _attacking = false;
  }

  // The wait is not tied to the shots: throwSpiral runs as a task of its own. With 8 waves, 0.5
  // seconds between shots and, say, three directions, the throwing takes 8 * 3 * 0.5 = 12 seconds,
  // so a change to any of these calls for another look at this time.
  Routine spiralAttack() {
    animator().setTrigger("Attack2");
    co_await wait(wholeSeconds(12, 13));
    _attacking = false;
  }

  void ThrowRumbleAttack() {
    if (const ObjectRef camera = findByTag(tag::MainCamera)) camera.send("CameraShakeFuerte");
    const int rocks = randomInt(4, 10);
    for (int i = 0; i < rocks; ++i) {
      // Drawn afresh for each rock. From a spawn point at (0, 10) the rocks start between -7 and 7
      // across and between 8.5 and 11.5 up, so they do not fall as one row.
      const Vec2 offset{randomFloat(-kRockSpreadX, kRockSpreadX), randomFloat(-kRockSpreadY, kRockSpreadY)};
      keep(spawn(fallenRock, rockSpawnPoint.position() + offset, 0));
    }
  }

  // The task is kept apart from attack, so that EnemyDead can break the spiral off between two
  // shots.
  void ThrowSpecialAttack() { spiral = start(throwSpiral()); }

  Routine throwSpiral() {
    for (int wave = 0; wave < specialAttackWaves; ++wave) {
      for (const ObjectRef& target : directions) {
        const ObjectRef shot = spawn(smallFireball, specialAttackSpawnPoint.position(), 0);
        // The target has to arrive before the shot's first physics step, which fixes its direction
        // for good.
        shot.send("SetTarget", target);
        keep(shot);
        co_await wait(timeBetweenFireballs);
      }
    }
    // Set by the last shot rather than by spiralAttack's timer, so the animation lasts as long as
    // the throwing does.
    animator().setTrigger("EndAttack");
  }

  void SpecialAttackTriggerSound() { audiosourceAttacks->play(Attack_spiral); }

  void walk() {
    if (waypoints.empty()) return;
    const ObjectRef target = waypoints[_waypointIndex];
    // Units per second; the step's time comes in at the move. On top of the waypoint the direction
    // is zero and he stays put.
    _direction = unitTowards(position(), target.position()) * speed;
    object().move(_direction * frameSeconds());
    if (distance(position(), target.position()) >= kCloseEnough) return;
    const int last = waypoints.count() - 1;
    if (randomWaypoints) {
      _waypointIndex = last > 0 ? randomInt(0, last) : 0;
    } else {
      _waypointIndex = _waypointIndex + 1 >= last ? 0 : _waypointIndex + 1;
    }
  }

  void aim() {
    const ObjectRef hero = heroToWatch(player, tag::Player);
    if (!hero) return;
    // With no hero or no sector he keeps the facing he had.
    const AimSector* sector = castForSector(kBossFacings, position(), hero.position());
    if (!sector) return;
    animator().setFloat("Rotation", sector->pose);
    // Pose and flip belong together: "Right" and "Left" share pose 2 and differ in the flip alone.
    // ThrowAttack reads the flip too.
    sprite().setFlipX(sector->mirrored);
  }

  /// Whatever he has thrown is his to clear away when he falls.
  void keep(const ObjectRef& shot) {
    // Shots that have ended by themselves are dropped before each new one is added, so the list
    // does not grow through a long fight.
    std::erase_if(thrown, [](const ObjectRef& each) { return !each; });
    thrown.push_back(shot);
  }

  // The cinematics, through the fade.

  BossCinematics* director() const { return cinematics ? cinematics.as<BossCinematics>() : nullptr; }

  // Good for one fade out and one fade in, as each handler takes itself off when it runs. It is
  // called again for each cinematic, and other fades in between go unheard.
  void listenToTheFade() {
    _sceneFade->onFadeOut.add(this, &BossController::OnFadeOut);
    _sceneFade->onFadeIn.add(this, &BossController::OnFadeIn);
  }

  void OnFadeOut() {
    _sceneFade->onFadeOut.remove(this, &BossController::OnFadeOut);
    // The object must be awake before the fade comes back in, or there would be nothing to see
    // when OnFadeIn starts the cinematic.
    cinematics.setActive(true);
    if (const Ref<Camera> camera = cinematics.find<Camera>()) camera->setEnabled(true);
    _sceneFade->FadeIn();
  }

  void OnFadeIn() {
    _sceneFade->onFadeIn.remove(this, &BossController::OnFadeIn);
    BossCinematics* cinematic = director();
    if (!cinematic) return;
    // The same handler serves both ends of the fight: the first time the flag is false and the
    // intro plays, and after his death it is true and the outro does.
    if (_introPlayed) {
      cinematic->StartOutro();
    } else {
      _introPlayed = true;
      cinematic->StartIntroA();
    }
  }

  void ShowBossTitle() {
    // Undoes the MidLevel(true) that onTriggerStay set when the hero walked in.
    PlayerPcAnimationManager::find().MidLevel(false);
    bossTitle.setActive(true);
  }

  void BossAwake() {
    logWarning("BossAwake");
    _awake = true;
    polygonCollider->setEnabled(true);
    damage->setEnabled(true);
    sprite().setOrder(sortingLayerAwake);
    // Put to sleep again for the fight; OnFadeOut wakes it once more for the outro.
    cinematics.setActive(false);
  }

  void EnemyDead() {
    logInfo("ENEMY DEAD");
    // Turns away a death before the fight has begun, and a second one after it, since _awake is
    // cleared below. The points are therefore sent once.
    if (!_awake) return;
    animator().setTrigger("Death");
    object().send("SumarPuntos", 1);
    sprite().setOrder(sortingLayerDead);
    _awake = false;
    damage->setEnabled(false);
    RunState::FinNivel = true;
    // Nothing he has started may outlive him and hurt Kordo while he dances.
    stop(attack);
    // Stopping the attack does not stop the spiral, which is a separate task and would go on
    // throwing.
    stop(spiral);
    for (const ObjectRef& shot : thrown) {
      if (shot) shot.destroy();
    }
    thrown.clear();
    // Does not start a fade itself: the outro waits for the next one, which the PlayCinematic
    // message can bring.
    listenToTheFade();
  }

  bool _testAttack1 = true;
  bool _testAttack2 = true;
  bool _testAttack3 = true;
  bool _awake = false;
  bool _canMove = true;
  bool _attacking = false;
  bool _walking = false;
  Vec2 _direction{0, 0};
  int _waypointIndex = 0;
  ObjectRef cinematics;
  int sortingLayerAwake = 209;
  int sortingLayerDead = 29;
  Ref<Collider> polygonCollider;
  TemplateRef fireball;
  TemplateRef smallFireball;
  TemplateRef fallenRock;
  Ref<SpriteRenderer> damage;
  ObjectRef bossTitle;
  bool randomWaypoints = true;
  Seconds timeBetweenFireballs = 0.5s;
  List<ObjectRef> waypoints;
  ObjectRef player;
  List<ObjectRef> directions;
  ObjectRef fireballSpawnPoint;
  ObjectRef fireballSpawnPointFlip;
  ObjectRef rockSpawnPoint;
  ObjectRef specialAttackSpawnPoint;
  bool _introPlayed = false;
  bool firstTimeTriggered = false;
  SceneFade* _sceneFade = nullptr;
  Sound bossOpening;
  Sound Attack_1;
  Sound Attack_3;
  Sound Attack_spiral;
  Ref<AudioSource> audiosourceOpening;
  Ref<AudioSource> audiosourceAttacks;

  TaskId attack = TaskId::None;
  TaskId spiral = TaskId::None;
  // May hold shots that are already gone, so check each before use.
  List<ObjectRef> thrown;
};

/// Tells the boss on the same object what his animations mean for his feet and hands.
class FinalBossStateController : public Component, public AnimatorListener {
  // The boss is looked up at every change of state, and without one on this object the change is
  // ignored.
  void onStateEnter(Name state) override {
    if (const Ref<BossController> boss = object().find<BossController>()) boss->stateEntered(state);
  }
  void onStateExit(Name state) override {
    if (const Ref<BossController> boss = object().find<BossController>()) boss->stateLeft(state);
  }
};

/// A ball of fire that flies straight at where Kordo stood when it was thrown. It passes through him.
class Fireball : public Component {
public:
  static void describe(Type<Fireball>& type) {
    type.field("_player", &Fireball::_player, optional);
    type.field("speed", &Fireball::speed);
    type.message("SetTarget", &Fireball::SetTarget);
  }

protected:
  // At the default speed of 3 a ball gets 3 * 5 = 15 units far before it goes.
  static constexpr Seconds kLifetime = 5s;

  // The message is bound to this method, which is not virtual; a derived ball changes what a
  // target means by overriding aimAt.
  void SetTarget(ObjectRef target) { aimAt(target); }
  virtual void aimAt(const ObjectRef& target) { _player = target; }

  void onCreate() override {
    if (!_player) _player = heroToWatch();
    object().destroy(kLifetime);
  }

  void onPhysicsStep() override {
    // Aim is taken at the first step and not in onCreate, which leaves time for SetTarget after
    // the spawn. Later moves of the target change nothing. Without a target the direction is zero,
    // and the ball hangs where it is until its lifetime ends.
    if (!std::exchange(_moving, true)) {
      _direction = _player ? unitTowards(position(), _player.position()) : Vec2{0, 0};
      // Degrees from pointing right, anticlockwise: a shot straight down, (0, -1), gives -90.
      _angle = glm::degrees(std::atan2(_direction.y, _direction.x));
    }
    object().setRotation(_angle);
    object().move(_direction * speed * frameSeconds());
  }

  void onTriggerEnter(Collider& other) override { hurtHeroWithFeet(other.tag()); }

  ObjectRef _player;
  Vec2 _direction{0, 0};
  bool _moving = false;
  float _angle = 0;
  float speed = 3;
};

/// One of the spiral's little fireballs, aimed at a point round the boss rather than at Kordo.
class SmallFireball : public Fireball {
public:
  static void describe(Type<SmallFireball>& type) { type.inherit<Fireball>(); }

private:
  // Leaves out the base's search for a hero, so a ball that is sent no target does not turn on
  // Kordo. The lifetime has to be set again here, because the base's onCreate does not run.
  void onCreate() override { object().destroy(kLifetime); }
  // The base steers by _player, so the point must be stored there, though it is no player.
  void aimAt(const ObjectRef& aim) override { _player = target = aim; }

  ObjectRef target;
};

/// A rock shaken loose from the roof of the lair.
class FallenRockController : public Component {
public:
  static void describe(Type<FallenRockController>& type) { type.field("speed", &FallenRockController::speed); }

private:
  void onPhysicsStep() override { object().move({0, -speed * frameSeconds()}); }

  // A hero does not stop a rock; it falls on until it meets a zone outside the view.
  void onTriggerEnter(Collider& other) override {
    hurtHeroWithFeet(other.tag());
    if (other.hasTag(kFueraCamara)) object().destroy();
  }

  float speed = 3;
};

/// The boss's title, which holds Kordo for four seconds and then lets the General loose.
class CartelBossFinal : public Component {
public:
  static void describe(Type<CartelBossFinal>& type) {
    type.field("endBoss", &CartelBossFinal::endBoss);
    type.field("guiCamera", &CartelBossFinal::guiCamera, optional);
    type.field("bossLevel6", &CartelBossFinal::bossLevel6, optional);
    type.message("FinalBossVS", &CartelBossFinal::Fin);
  }

private:
  static constexpr Seconds kHoldTime = 4s;
  static constexpr Seconds kBlink = 1s;

  void onCreate() override {
    if (!guiCamera) logInfo("Añade la GUICamera a canvas Boss Final");
    if (const Ref<Hero> hero = heroBody()) {
      // Both calls are made under Hold::BossEntrance, and Fin must release them under the same
      // name.
      hero->suspend(Hold::BossEntrance);
      hero->guard(Hold::BossEntrance, kShield);
    }
    cambiar = false;
    callLater(kHoldTime, &CartelBossFinal::Fin);
    callRepeating(kBlink, kBlink, &CartelBossFinal::EndBoss);
    if (guiCamera && guiCamera.isActive()) guiCamera.send("DesHabilitarCamaras");
  }

  static Ref<Hero> heroBody() {
    const ObjectRef hero = findByTag(tag::Player);
    return hero ? hero.find<Hero>() : nullptr;
  }

  void EndBoss() {
    // cambiar starts false, so the sign comes on at 1 second, goes off at 2 and on again at 3,
    // shortly before Fin.
    endBoss.setActive(!cambiar);
    cambiar = !cambiar;
  }

  // Reached by the timer or by the FinalBossVS message, whichever comes first. The boss is woken
  // even when no hero is found, and this object is switched off last, once everyone has been told.
  void Fin() {
    if (guiCamera) guiCamera.send("HabilitarCamaras");
    if (const Ref<Hero> hero = heroBody()) {
      hero->unguard(Hold::BossEntrance);
      hero->resume(Hold::BossEntrance);
    }
    if (bossLevel6) bossLevel6.send("BossAwake");
    object().setActive(false);
  }

  ObjectRef endBoss;
  bool cambiar = false;
  ObjectRef guiCamera;
  ObjectRef bossLevel6;
};

/// Shows the end of the fight's sign a moment after it comes on.
class CamaraLineaBossEnd : public Component {
public:
  static void describe(Type<CamaraLineaBossEnd>& type) {
    type.field("endBossCartel", &CamaraLineaBossEnd::endBossCartel);
  }

private:
  static constexpr Seconds kDelay = 1.2s;

  void onCreate() override { callLater(kDelay, &CamaraLineaBossEnd::EndBossOn); }
  // Nothing here switches the sign off again.
  void EndBossOn() { endBossCartel.setActive(true); }

  ObjectRef endBossCartel;
};

KORDO_COMPONENT(BossController);
KORDO_COMPONENT(FinalBossStateController);
KORDO_COMPONENT(Fireball);
KORDO_COMPONENT(SmallFireball);
KORDO_COMPONENT(FallenRockController);
KORDO_COMPONENT(CartelBossFinal);
KORDO_COMPONENT(CamaraLineaBossEnd);

}  // namespace
}  // namespace kordo
