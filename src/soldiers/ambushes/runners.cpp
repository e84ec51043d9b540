// Soldiers on a set path that ends badly.

#include "engine/animation/animator.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/physics/collider.h"
#include "foundation/state/hero_side.h"
#include "foundation/tags.h"
#include "soldiers/soldier_names.h"
#include "soldiers/troops/shooter.h"

namespace kordo {
namespace {

/// A soldier on fire, who runs along a path and is ashes at its end. He hurts nobody.
class EnemyFuego : public Component {
public:
  static void describe(Type<EnemyFuego>& type) {
    type.field("actualSpeed", &EnemyFuego::actualSpeed);
    type.field("waypoints", &EnemyFuego::waypoints);
    type.field("distance", &EnemyFuego::arrival);
    type.field("fuego", &EnemyFuego::fuego);
    type.field("correr", &EnemyFuego::correr);
    type.field("correrClip", &EnemyFuego::correrClip);
    type.field("muerteClip", &EnemyFuego::muerteClip);
    type.field("humo", &EnemyFuego::humo);
  }

private:
  static constexpr Seconds kScreamDelay = 0.05s;
  static constexpr float kStaggerRange = 1;  // Beyond the arrival distance.

  void onCreate() override {
    callLater(kScreamDelay, [this] { playAny(correr, correrClip); });
  }

  void onFrame() override {
    // counter is the index of the waypoint he is heading for. It rises by one in the frame of each
    // arrival, and once it is past the last he dies. An empty list ends him on the first frame.
    if (!waypoints.hasIndex(counter)) return EnemyDead();
    const ObjectRef target = waypoints[counter];
    const float gap = object().distanceTo(target);
    // With the default arrival distance of 0.2 the flag goes on within 1.2 units of a waypoint,
    // while he is still walking, and nothing here takes it back.
    if (gap < arrival + kStaggerRange) animator().setBool("muerte", true);
    if (gap <= arrival) return void(++counter);
    sprite().setFlipX(target.position().x < position().x);
    walkToward(object(), target, actualSpeed);
  }

  void EnemyDead() {
    fuego->stop();
    correr->stop();
    // The death sound uses the same source as the screams, so looping is switched off first for it
    // to be heard once.
    correr->setLoop(false);
    playAny(correr, muerteClip);
    humo.setActive(true);
    animator().setBool("fin", true);
    sprite().setOrder(kFallenOrder);
    // Stops onFrame. counter stays past the end of the list, so EnemyDead would otherwise run
    // again on the next frame.
    setEnabled(false);
  }

  float actualSpeed = 1;  // Units a second.
  List<ObjectRef> waypoints;
  float arrival = 0.2f;
  Ref<AudioSource> fuego, correr;
  List<Sound> correrClip, muerteClip;
  ObjectRef humo;
  int counter = 0;
};

/// A soldier who throws himself off a cliff at the hero.
class EnemyMontaña : public Component {
public:
  static void describe(Type<EnemyMontaña>& type) {
    using Self = EnemyMontaña;
    type.field("clipCaida", &Self::clipCaida);
    type.field("saltar", &Self::saltar);
    type.field("enemy1", &Self::enemy1);
    type.field("enemy2", &Self::enemy2);
    type.field("enemy3", &Self::enemy3);
    type.field("tiempoMuerte", &Self::tiempoMuerte);
    type.field("speed", &Self::speed);
    type.field("waypoint", &Self::waypoint);
    type.field("enemyInTop", &Self::enemyInTop);
    type.field("golpe", &Self::golpe, optional);
    type.field("suicidaGolpeRoca", &Self::suicidaGolpeRoca);
    type.field("coliderDaño", &Self::coliderDaño);
  }

private:
  static constexpr Seconds kLongestHesitation = 1.5s;
  static constexpr Seconds kFlightTime = 1.5s;
  static constexpr Seconds kRockDelay = 0.1s;
  static constexpr float kArrival = 0.05f;
  static constexpr int kLandedOrder = 2;

  void onCreate() override {
    // If more than one look is set, the first wins; with none the animator is left as it is.
    if (enemy1 || enemy2 || enemy3)
      animator().setBool(enemy1 ? Name("enemy1") : enemy2 ? Name("enemy2") : Name("enemy3"), true);
    // The list must have a first entry even for a soldier who stays in place, and a second for one
    // who moves, since onFrame goes on to it.
    objetivo = waypoint[0];
  }

  void onTriggerEnter(Collider& other) override {
    // The tag is tested first, and || then skips the exchange, so a collider with another tag does
    // not use up the one alert.
    if (!other.hasTag(tag::Caida, tag::Caida2) || std::exchange(alerted, true)) return;
    object().parent().setParent({});
    // One draw serves both calls, so death follows the leap by tiempoMuerte whatever the delay.
    // With a draw of 1.2 s and the default 5 s, he leaps at 1.2 s and dies at 6.2 s.
    const Seconds hesitation = randomSeconds(0s, kLongestHesitation);
    callLater(hesitation, &EnemyMontaña::PlaySaltar);
    callLater(hesitation + tiempoMuerte, [this] { animator().setBool("muerte", true); });
  }

  // Times the leap but does not move him: setting hecho lets onFrame do that. The flight time is
  // fixed and takes no account of the distance, so the speed and the waypoints have to suit it.
  Routine PlaySaltar() {
    hecho = true;
    animator().setBool("run", true);
    playAny(object().find<AudioSource>(), clipCaida);
    co_await wait(kFlightTime);
    if (enemyInTop) {
      sprite().setEnabled(true);
    } else {
      sprite().setOrder(kLandedOrder);
    }
    if (!suicidaGolpeRoca) co_return;
    if (!enemyInTop) {
      co_await wait(kRockDelay);
      // Received by DamageSuicida, which then stops hurting: the hero can touch the body from 1.6
      // s after the leap, 1.5 s of flight and 0.1 s more. A soldier with enemyInTop set skips this
      // and stays harmful.
      coliderDaño.send("Activo", false);
    }
    get<AudioSource>().stop();
    golpe->play();
  }

  void onFrame() override {
    if (!hecho || saltar) return;
    if (object().distanceTo(objetivo) > kArrival) return walkToward(object(), objetivo, speed);
    // Assigned again on each frame once he has reached the second waypoint, which changes nothing:
    // he stays there.
    objetivo = waypoint[1];
  }

  List<Sound> clipCaida;
  bool saltar = false;                                  // He never leaves his place.
  bool enemy1 = false, enemy2 = false, enemy3 = false;  // His look.
  Seconds tiempoMuerte = 5s;
  float speed = 1;  // Units a second.
  List<ObjectRef> waypoint;
  bool enemyInTop = false;
  bool suicidaGolpeRoca = false;
  // Optional in the data, but a soldier with suicidaGolpeRoca set needs it, because PlaySaltar
  // plays it untested.
  Ref<AudioSource> golpe;
  ObjectRef coliderDaño;

  ObjectRef objetivo;
  bool alerted = false;
  bool hecho = false;
};

/// The part of a leaping soldier that hurts.
class DamageSuicida : public Component {
public:
  static void describe(Type<DamageSuicida>& type) { type.message("Activo", &DamageSuicida::Activo); }

private:
  static constexpr Seconds kDeathCheckDelay = 0.3s;
  static constexpr int kOrderOverFallenHero = 112;

  void Activo(bool hurts) { activo = hurts; }

  void onTriggerEnter(Collider& other) override {
    if (!activo || !isHeroToWatch(other.tag())) return;
    // The delayed check keeps the hero's side and not the collider, which may have gone by then.
    const HeroSide* hero = heroWithBody(other.tag());
    other.send("muertePlayer");
    // The message alone does not tell whether the hero dies, so the result is read 0.3 s later.
    // Only if he is dead by then is the soldier, the parent's sprite, moved to the order that
    // draws him over the body.
    callLater(kDeathCheckDelay, [this, hero] {
      if (hero->dead) object().parent().get<SpriteRenderer>().setOrder(kOrderOverFallenHero);
    });
  }

  bool activo = true;
};

KORDO_COMPONENT(EnemyFuego);
KORDO_COMPONENT(EnemyMontaña);
KORDO_COMPONENT(DamageSuicida);

}  // namespace
}  // namespace kordo
