// Soldiers who pass themselves off as scenery.

#include "engine/animation/animator.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/physics/collider.h"
#include "foundation/sprites/sprite_sorting.h"
#include "foundation/stands_its_ground.h"
#include "foundation/state/hero_side.h"
#include "foundation/state/run_state.h"
#include "foundation/tags.h"
#include "soldiers/troops/shooter.h"

namespace kordo {
namespace {

constexpr int kDiscardedOrder = 2;

/// A bush that rustles, and may have a soldier in it.
class Arbusto : public HeroWatcher {
public:
  static void describe(Type<Arbusto>& type) {
    type.field("posibleEnemy", &Arbusto::posibleEnemy);
    type.field("wayPoint", &Arbusto::wayPoint, optional);
    type.field("speed", &Arbusto::speed);
    type.field("enemyPref", &Arbusto::enemyPref, optional);
    type.field("arbustoAudio", &Arbusto::arbustoAudio);
    type.field("enemySaleAudio", &Arbusto::enemySaleAudio, optional);
    type.field("arbustoClip", &Arbusto::arbustoClip);
    type.message("enemyDead", &Arbusto::enemyDead);
    standsItsGround(type);
  }

  // Reached from the bush's own trigger and from the wider ring of BushLookout. Within
  // kPounceRange the soldier comes out at once; between that and kSneakRange he first creeps to
  // the waypoint inside the bush; farther off nothing happens. A hero at 3 units starts the creep,
  // one at 1.5 brings the soldier out. A creep under way is not started again, and one that has
  // ended brings him out at any distance.
  void noticeHero() {
    if (_enemyDead || !conEnemy || _move) return;
    if (finMove || isHeroWithin(kPounceRange)) return EnemygoSale();
    if (!isHeroWithin(kSneakRange)) return;
    sprite().setFlipX(wayPoint.position().x < position().x);
    playAny(arbustoAudio, arbustoClip);
    animator().setBool("moveEnemy", true);
    _move = true;
  }

private:
  static constexpr int kOddsOnEasy = 3;
  static constexpr int kOddsOnNightmare = 2;
  static constexpr float kPounceRange = 2;
  static constexpr float kSneakRange = 3.5f;
  static constexpr float kArrival = 0.1f;
  static constexpr Seconds kFirstTwitch = 2s;
  static constexpr Seconds kTwitchPeriod = 10s;
  static constexpr Seconds kTwitchCue = 0.05s;
  static constexpr Seconds kRustleCue = 0.2s;
  static constexpr Seconds kEmergeTime = 1s;

  void onFirstFrame() override {
    watch(tag::Caida);
    // Drawn once, on the first frame: one chance in 3 on easy and one in 2 on nightmare. Only a
    // bush that holds a soldier twitches by itself, which gives an attentive player a hint.
    conEnemy = posibleEnemy && oneChanceIn(byDifficulty(kOddsOnEasy, kOddsOnNightmare));
    if (conEnemy) callRepeating(kFirstTwitch, kTwitchPeriod, &Arbusto::Stamby);
  }

  void onFrame() override {
    if (!_move || _enemyDead) return;
    if (object().distanceTo(wayPoint) > kArrival) return walkToward(object(), wayPoint, speed);
    _move = false;
    // Arrival does not bring the soldier out. It only marks the creep as done, so that the next
    // call of noticeHero does.
    finMove = true;
    FalseAnimator();
  }

  void onTriggerEnter(Collider& other) override {
    // The detector only makes the soldier notice the hero. Of the other contacts, the hero's Caida
    // collider and bullets count: an empty bush rustles at either, while an occupied one loses its
    // soldier to a bullet and lets him out for the hero.
    if (isHeroToWatch(other.tag(), tag::Detector)) return noticeHero();
    if (_enemyDead || !(isHeroToWatch(other.tag(), tag::Caida) || other.hasTag(tag::Bullet))) return;
    if (!conEnemy) return rustle();
    if (other.hasTag(tag::Bullet)) return enemyDead();
    EnemygoSale();
  }

  void rustle() {
    playAny(arbustoAudio, arbustoClip);
    cue("move", kRustleCue);
  }

  void Stamby() {
    // The cue ends in FalseAnimator, which clears moveEnemy as well, so a twitch during the creep
    // would break off the walking pose.
    if (!_move) cue("stamby", kTwitchCue);
  }

  void cue(Name pose, Seconds time) {
    animator().setBool(pose, true);
    callLater(time, &Arbusto::FalseAnimator);
  }

  void FalseAnimator() {
    for (const Name pose : {Name("moveEnemy"), Name("stamby"), Name("move")}) animator().setBool(pose, false);
  }

  void EnemygoSale() {
    // The animator's own flag guards against a second call within the second that emerging takes,
    // when _enemyDead is not yet set. Without it another contact would repeat the sound and the
    // delayed call.
    if (animator().getBool("enemySale")) return;
    _move = false;
    finMove = true;
    enemySaleAudio->play();
    animator().setBool("enemySale", true);
    callLater(kEmergeTime, [this] {
      // A bullet that hits while the soldier is still emerging sets _enemyDead, and he never
      // appears.
      if (_enemyDead) return;
      discard();
      enemyPref.setActive(true);
    });
  }

  void enemyDead() {
    if (_enemyDead) return;
    discard();
    animator().setBool("muerte", true);
    // The bullet's path gets here only with a soldier inside, but the enemyDead message can reach
    // an empty bush, so the animator is told which of the two it was.
    animator().setBool("ocupado", conEnemy);
  }

  // Retires the bush for good, whether the soldier was shot or has come out. _enemyDead therefore
  // means that the bush is spent, and it stops the creep, the contacts and noticeHero alike.
  void discard() {
    _enemyDead = true;
    cancelCall(&Arbusto::Stamby);
    FalseAnimator();
    lowerWreck(object(), kDiscardedOrder);
  }

  bool posibleEnemy = false;
  ObjectRef wayPoint;
  float speed = 1;  // Units a second.
  ObjectRef enemyPref;
  Ref<AudioSource> arbustoAudio;
  Ref<AudioSource> enemySaleAudio;
  List<Sound> arbustoClip;

  bool conEnemy = false;
  bool _move = false;
  bool finMove = false;
};

/// A ring round a bush, from which it notices the hero. The bush's own trigger is only as large as its leaves.
class BushLookout : public Component {
  void onTriggerEnter(Collider& other) override {
    // The bush is looked up on the direct parent, so the ring has to be a child of the object that
    // carries Arbusto.
    if (isHeroToWatch(other.tag(), tag::Detector)) object().parent().get<Arbusto>().noticeHero();
  }
};

/// Two soldiers in a cow suit, at one of several spots.
class Vaca : public HeroWatcher {
public:
  static void describe(Type<Vaca>& type) {
    type.field("impacto", &Vaca::impacto);
    type.field("cremallera", &Vaca::cremallera);
    type.field("mugir", &Vaca::mugir);
    type.field("mugido", &Vaca::mugido);
    type.field("waypoint", &Vaca::waypoint);
    type.message("enemyDead", &Vaca::enemyDead);
    for (const Name message : {Name("Huir"), Name("DesplazarEnemy"), Name("PermisoGranada")}) type.ignore(message);
  }

private:
  static constexpr float kTouchRange = 0.25f;
  static constexpr float kEarshot = 10;
  static constexpr Seconds kFirstMoo = 10s;
  static constexpr Seconds kMooPeriod = 15s;
  static constexpr Seconds kUnzipTime = 0.6s;

  void onCreate() override {
    watch(tag::Player);
    // The choice is kept because enemyDead later wakes the two soldiers of this same spot.
    spot = waypoint.pick();
    object().setPosition(spot.position());
    callRepeating(kFirstMoo, kMooPeriod, &Vaca::MugirVaca);
  }

  void MugirVaca() {
    if (isHeroWithin(kEarshot) && watchedHeroStands()) playAny(mugir, mugido);
  }

  void onPhysicsStep() override {
    if (isHeroWithin(kTouchRange)) enemyDead();
  }

  void onTriggerEnter(Collider& other) override {
    if (other.hasTag("Caisa")) enemyDead();
  }

  void enemyDead() {
    // The message, a "Caisa" contact and the touch test all lead here, and the touch test runs at
    // every physics step. Only the first call gets through; otherwise a hero standing by the cow
    // would start the sounds and the delayed call again at each step.
    if (std::exchange(_enemyDead, true)) return;
    cancelCall(&Vaca::MugirVaca);
    // The sounds, like the mooing, are left out when the hero no longer stands. The rest of the
    // collapse goes on regardless.
    if (watchedHeroStands()) {
      cremallera->play();
      impacto->play();
    }
    animator().setBool("muerte", true);
    switchCollidersOff(object());
    object().childAt(0).setActive(false);  // The shadow.
    object().setTag(tag::Finish);
    lowerWreck(object(), kDiscardedOrder);
    callLater(kUnzipTime, [this] {
      spot.childAt(0).setActive(true);
      spot.childAt(1).setActive(true);
    });
  }

  Ref<AudioSource> impacto, cremallera, mugir;
  List<Sound> mugido;
  List<ObjectRef> waypoint;  // Each holds its two soldiers as its first children.
  ObjectRef spot;
};

KORDO_COMPONENT(Arbusto);
KORDO_COMPONENT(BushLookout);
KORDO_COMPONENT(Vaca);

}  // namespace
}  // namespace kordo
