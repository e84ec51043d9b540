/*
 * Takes a chicken from pecking through flight to death, and perhaps on to a meal. Trigger contacts
 * and messages arrive in a shared base, which owns the walk, the poses and a death that happens
 * once, and asks virtual hooks about what differs: what kills by touch, what is heard, who may
 * eat. Physics steps move the bird while `_siguienteWaypoint` is set, and `_enemyDead` ends
 * walking and fright for good. `polloAsado` is set later by a delayed call, so a roast is a dead
 * chicken that still answers a hero's touch.
 */
#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/physics/collider.h"
#include "foundation/state/hero_side.h"
#include "foundation/tags.h"
#include "world/props/prop.h"

namespace kordo {
namespace {

/// A chicken pecks, runs to its next walk point when frightened, and when shot may end up roast.
class Chicken : public Component {
public:
  static void describe(Type<Chicken>& type) {
    type.field("speed", &Chicken::speed);
    type.field("humeante", &Chicken::humeante);
    type.field("waypoints", &Chicken::waypoints);
    type.field("distance", &Chicken::distance);
    type.field("_siguienteWaypoint", &Chicken::_siguienteWaypoint);
    type.field("pollo", &Chicken::pollo);
    type.field("coliderMuerte", &Chicken::coliderMuerte);
    type.message("SiguienteWaypoint", &Chicken::SiguienteWaypoint);
    type.message("HuirGallina", &Chicken::SiguienteWaypoint);
    // Unlike `enemyDead`, this message also sets the `muerte` animation before the common death
    // runs.
    type.message("DesplazarEnemy", &Chicken::burst);
    type.message("enemyDead", &Chicken::enemyDead);
    type.ignore("Huir");
  }

  void onCreate() override {
    callLater(kFirstTurn, [this] { animator().setFloat("rotacion", static_cast<float>(randomInt(0, kPoses))); });
  }

  void onPhysicsStep() override {
    if (_enemyDead || !_siguienteWaypoint) return;
    const Vec2 target = waypoints[counter].position();
    face(target - position());
    if (glm::distance(position(), target) > distance) {
      // Returns while the point is still farther off than `distance`, so the switch back to
      // pecking below runs on arrival.
      return object().setPosition(moveTowards(position(), target, speed * frameSeconds()));
    }
    setRunning(false);
  }

  void onTriggerEnter(Collider& other) override {
    // Has to come before the `_enemyDead` test, because a roast is already dead. A hero who
    // touches a chicken that is not roasted falls through and changes nothing.
    if (other.hasTag(tag::Player, tag::Player2) && polloAsado) return serve(other);
    // A dead chicken, roast or not, neither flaps nor cackles when a soldier trips over it.
    if (_enemyDead) return;
    if (other.hasTag(tag::Enemy)) return SiguienteWaypoint();
    if (other.hasTag(tag::Bullet, tag::BulletTanque, tag::Bullet_Tanque, tag::Tnt, tag::Bazoka)) {
      other.object().destroy();
    } else if (!isKilledBy(other)) {
      return;
    }
    // The death cry takes the loop off the source before `burst` reaches `onDeath`, which would
    // otherwise silence it in `Gallina`.
    cry(Cry::Death);
    // Of all that kills it, a plain bullet alone can make a roast, and one time in three even that
    // does not.
    if (other.hasTag(tag::Bullet) && pollo && !oneChanceIn(kOddsOfNoRoast) && mayRoast()) roast();
    burst();
  }

protected:
  // `Gallina` uses the value as an index into its clips, so the order matters. `Silence` has no
  // clip and stays last.
  enum class Cry { Idle, Flight, Death, Roast, Eaten, Silence };

  /// Whether that is the kind of grenade that kills it by touch.
  virtual bool isKilledBy(const Collider& other) = 0;
  /// A hero's body has touched the roast.
  virtual void serve(const Collider& hero) = 0;
  virtual void cry(Cry) {}
  virtual bool mayRoast() const { return true; }
  virtual bool earnsRemark() const { return true; }
  virtual void onDeath() {}

  bool polloAsado = false;
  bool _enemyDead = false;

private:
  static constexpr Seconds kFirstTurn = 0.2s;
  static constexpr Seconds kDeathScare = 0.1s;
  static constexpr Seconds kCooking = 0.4s;
  static constexpr Seconds kRemarkDelay = 2s;
  static constexpr int kOddsOfNoRoast = 3;
  static constexpr int kPoses = 5;  // From its back to its front, by way of its left side.
  static constexpr int kSectors = 8;
  static constexpr float kSectorDegrees = 45;

  // Rounds the heading to one of eight sectors, then folds them onto five poses by mirroring.
  // Heading right gives 90 degrees, sector 2, pose 2, flipped. Heading left gives 270 degrees,
  // sector 6, and min(6, 2) is pose 2 again, not flipped. The modulo turns a rounded-up sector 8
  // back into 0.
  void face(Vec2 way) {
    const float grados = glm::mod(90 - angleOf(way), 360.f);  // Clockwise from up.
    const int sector = static_cast<int>(std::ceil(grados / kSectorDegrees - 0.5f)) % kSectors;
    animator().setFloat("rotacion", static_cast<float>(std::min(sector, kSectors - sector)));
    sprite().setFlipX(sector > 0 && sector < kPoses);
  }

  void setRunning(bool running) {
    _siguienteWaypoint = running;
    animator().setBool("run", running);
    animator().setBool("comer", !running);
    cry(running ? Cry::Flight : Cry::Idle);
  }

  void SiguienteWaypoint() {
    if (_enemyDead) return;
    // The counter moves before it is used, so with several points the first flight goes to index
    // 1, and index 0 comes after the last.
    if (++counter >= waypoints.count()) counter = 0;
    setRunning(true);
  }

  // Runs on delayed calls counted from the shot: edible after 0.4 seconds, the hero's remark after
  // 2, and the end of the smoking after `humeante`. `polloAsado` stays set after that, so a cold
  // roast can still be served.
  void roast() {
    animator().setBool("pollo", true);
    callLater(kCooking, [this] {
      polloAsado = true;
      cry(Cry::Roast);
    });
    callLater(kRemarkDelay, [this] {
      if (earnsRemark()) sendIfLinked(firstHero().body(), "GallinaPollo");
    });
    callLater(humeante, [this] {
      animator().setBool("fin", true);
      cry(Cry::Silence);
    });
  }

  void burst() {
    animator().setBool("muerte", true);
    enemyDead();
  }

  void enemyDead() {
    // A bullet, a blast and a message may all report the same death; the exchange lets the first
    // through, so `onDeath` runs once.
    if (std::exchange(_enemyDead, true)) return;
    object().childAt(0).setActive(false);
    coliderMuerte.setActive(true);
    callLater(kDeathScare, [this] { coliderMuerte.setActive(false); });
    // Without the `Enemy` tag, the dead bird no longer matches checks that look for one, such as
    // the fright in `GallinaMuerteHuir`.
    object().setTag(tag::Finish);
    onDeath();
  }

  float speed = 2.5f;
  Seconds humeante = 10s;
  List<ObjectRef> waypoints;
  float distance = 0.2f;
  bool _siguienteWaypoint = false;
  bool pollo = false;
  ObjectRef coliderMuerte;

  int counter = 0;
};

/// A chicken on its own. On easy its roast is worth a heart.
class Gallina : public Chicken {
public:
  static void describe(Type<Gallina>& type) {
    type.inherit<Chicken>();
    type.field("campanaHorno", &Gallina::campanaHorno);
    type.field("gallinaAudio", &Gallina::gallinaAudio);
    type.field("explosion", &Gallina::explosion);
    type.field("gallinaClip", &Gallina::gallinaClip);
  }

  void onCreate() override {
    Chicken::onCreate();
    // The first cluck falls at a random moment within four seconds. The bird may be shot before
    // then, hence the test inside the call.
    callLater(randomSeconds(0s, kLatestFirstCluck), [this] {
      if (!_enemyDead) cry(Cry::Idle);
    });
  }

private:
  static constexpr Seconds kLatestFirstCluck = 4s;
  static constexpr Seconds kMeal = 2s;

  bool isKilledBy(const Collider& other) override {
    // The check has a side effect: the grenade's blast is sounded here, on the way to the answer.
    if (other.hasTag(tag::Granada)) explosion->play();
    return other.hasTag(tag::Granada);
  }

  void serve(const Collider&) override {
    // Cleared first, so that a second touch during the two seconds of the meal serves nothing.
    polloAsado = false;
    if (RunState::easy) firstHero().body().send("ActivarPowerDown", "corazonExtra");
    sprite().setEnabled(false);
    cry(Cry::Eaten);
    // Drops what `roast` still has queued, such as the silence that would cut the eating sound
    // short. It must precede the call below, which would otherwise be cancelled too.
    cancelCalls();
    callLater(kMeal, [this] { object().setActive(false); });
  }

  void cry(Cry which) override {
    gallinaAudio->stop();
    if (which == Cry::Silence) return;
    if (which == Cry::Roast) campanaHorno->play();
    gallinaAudio->setLoop(which == Cry::Idle || which == Cry::Roast);
    gallinaAudio->play(gallinaClip[static_cast<int>(which)]);
  }

  bool mayRoast() const override { return RunState::easy; }
  bool earnsRemark() const override { return !RunState::cooperativo; }

  void onDeath() override {
    // A looping source means that the bird died without a death cry, as when `enemyDead` comes as
    // a message, and its clucking has to be stopped.
    if (gallinaAudio->loops()) cry(Cry::Silence);
  }

  Ref<AudioSource> campanaHorno;
  Ref<AudioSource> gallinaAudio;
  Ref<AudioSource> explosion;
  List<Sound> gallinaClip;  // In the order of `Cry`.
};

/// A chicken of a flock, which is its grandparent and makes the noise.
class GallinaDeGrupo : public Chicken {
  bool isKilledBy(const Collider& other) override { return other.hasTag(tag::GranadaNew); }
  void onDeath() override { object().parent().parent().send("GallinasVidas"); }

  void serve(const Collider& hero) override {
    // The second hero also gets this far, but the roast stays where it is for him.
    if (hero.hasTag(tag::Player)) object().setActive(false);
  }
};

KORDO_COMPONENT(Gallina);
KORDO_COMPONENT(GallinaDeGrupo);

}  // namespace
}  // namespace kordo
