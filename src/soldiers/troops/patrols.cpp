// The patrol soldier, the lone patrol and the guard whom a hut sends out. None of them is worth points.

#include <array>

#include "engine/physics/collider.h"
#include "soldiers/troops/trooper_body.h"

namespace kordo {
namespace {

/// Gives a soldier a loop of four waypoints, with a wait at each.
template <class Base>
class OnPatrol : public Base {
public:
  static void describe(Type<OnPatrol>& type) {
    type.template inherit<Base>();
    type.field("waypoint1", &OnPatrol::waypoint1);
    type.field("waypoint2", &OnPatrol::waypoint2);
    type.field("waypoint3", &OnPatrol::waypoint3);
    type.field("waypoint4", &OnPatrol::waypoint4);
    type.field("tiempoEspera", &OnPatrol::tiempoEspera);
  }

protected:
  ObjectRef siguienteWaypoint() const { return std::array{waypoint1, waypoint2, waypoint3, waypoint4}[leg]; }

  void followLoop(float arrivalRadius) {
    if (this->object().distanceTo(siguienteWaypoint()) >= arrivalRadius) return;
    contador += frameTime();
    if (contador <= tiempoEspera) return;
    leg = (leg + 1) % kLegs;
    contador = 0s;
  }

  Seconds tiempoEspera = 2s;

private:
  static constexpr std::size_t kLegs = 4;

  ObjectRef waypoint1, waypoint2, waypoint3, waypoint4;
  std::size_t leg = 0;
  Seconds contador{};
};

/// A brain that goes for a hero who is in range, and otherwise about its own business.
class Sentry : public TrooperBrain {
public:
  static void describe(Type<Sentry>& type) {
    type.inherit<TrooperBrain>();
    type.field("rangoAtaque", &Sentry::rangoAtaque);
  }

protected:
  /// Where he goes when left in peace.
  virtual ObjectRef duty() = 0;

private:
  void onFrame() override {
    if (!watchedHeroStands()) return;
    if (isHeroWithin(rangoAtaque)) {
      objetivo = hero();
      look();
    } else {
      objetivo = duty();
      headForTarget();
    }
  }

  void onCollisionEnter(Collider& other) override {
    if (other.hasTag(tag::Bullet)) succumb("enemyDead");
  }

  void onTriggerStay(Collider& other) override {
    if (other.hasTag(tag::Granada)) succumb("enemyDead");
  }

  float rangoAtaque = 10;
};

/// Walks his loop until he sees the hero, then right up to him.
class IAEnemyPatrol : public OnPatrol<Sentry> {
  static constexpr float kArrival = 1;

  ObjectRef duty() override {
    followLoop(kArrival);
    return siguienteWaypoint();
  }

  void pursue() override {
    stepTowardTarget();
    fireIfAfterHero();
  }
};

/// Keeps to his guard point until he sees the hero, then closes in and keeps his distance.
class IAEnemyRespawnBasic : public Sentry {
public:
  static void describe(Type<IAEnemyRespawnBasic>& type) {
    type.inherit<Sentry>();
    type.field("inicio", &IAEnemyRespawnBasic::inicio, optional);
    type.field("distancia", &IAEnemyRespawnBasic::distancia);
  }

private:
  static constexpr float kMargin = 2;

  void onCreate() override {
    Sentry::onCreate();
    if (!inicio) inicio = findByTag("Respawn9");
  }

  /// Without a guard point he stays where he is.
  ObjectRef duty() override { return inicio ? inicio : object(); }

  void pursue() override {
    if (!isHeroWithin(distancia + kMargin)) stepTowardTarget();
    fireIfAfterHero();
  }

  ObjectRef inicio;
  float distancia = 0;
};

/// The patrol soldier's body.
class EnemyAnimationManagerPatrol : public TrooperBody<HeroWatcher> {
  void onCreate() override {
    watch(tag::Player);
    logIfNoCries(clipMuerteAudio);
    turn(kFacingDown);
  }

  void onFrame() override {
    if (startTaunt()) showBubbleSoonIfHeard();
  }

  void turn(const CompassPoint& point) override { turnWholeObject(point); }
};

/// The guard's body.
class EnemyRespawnAnimationManagerBasic : public TrooperBody<HeroWatcher> {
public:
  EnemyRespawnAnimationManagerBasic() { enemyTalk = 0.2s; }

  static void describe(Type<EnemyRespawnAnimationManagerBasic>& type) {
    type.inherit<TrooperBody>();
    type.field("distancia", &EnemyRespawnAnimationManagerBasic::distancia);
  }

private:
  void onCreate() override { watch(tag::PlayerWeapon); }

  void onFrame() override {
    if (startTaunt()) showBubble();
  }

  bool wantsToTurn() const override { return isHeroWithin(distancia); }
  void turn(const CompassPoint& point) override { turnWholeObject(point); }

  float distancia = 8.5f;  // Within which he faces the hero.
};

/// Never leaves his loop: he strolls while the hero is far, and hurries and shoots while he is near.
class EnemyPatrol : public OnPatrol<TrooperBody<Shooter>> {
public:
  EnemyPatrol() {
    frecuenciaMinima = 2;
    frecuenciaMaxima = 4;
    enemyTalk = 0.2s;
    tiempoEspera = 1s;
  }

  static void describe(Type<EnemyPatrol>& type) {
    type.inherit<OnPatrol>();
    type.field("muerteClip", &EnemyPatrol::clipMuerteAudio);
    type.field("VelocidadEnemigo", &EnemyPatrol::VelocidadEnemigo);
    type.field("distancia", &EnemyPatrol::distancia);
    type.field("rangoAtaque", &EnemyPatrol::rangoAtaque);
  }

private:
  static constexpr float kStrollSpeed = 0.25f;  // Units a second.
  static constexpr float kArrival = 0.2f;
  static constexpr Seconds kTimeToClearDoor = 3s;  // For which he passes through what is solid.

  void onCreate() override {
    watch(tag::Caida);
    callLater(kTimeToClearDoor, &EnemyPatrol::ColliderTriggerOn, OnSwitchOff::Continue);
  }

  void ColliderTriggerOn() { get<Collider>().setTrigger(false); }

  void onFrame() override {
    const bool near = isHeroWithin(rangoAtaque);
    if (near && startTaunt()) showBubble();
    followLoop(kArrival);
    if (!watchedHeroStands()) return;
    const ObjectRef next = siguienteWaypoint();
    if (object().distanceTo(next) >= distancia) walkToward(object(), next, near ? VelocidadEnemigo : kStrollSpeed);
    if (near) fireIfLoaded();
  }

  float VelocidadEnemigo = 1;
  float distancia = kArrival;  // How near to a waypoint he stops.
  float rangoAtaque = 7.5f;
};

KORDO_COMPONENT(IAEnemyPatrol);
KORDO_COMPONENT(IAEnemyRespawnBasic);
KORDO_COMPONENT(EnemyAnimationManagerPatrol);
KORDO_COMPONENT(EnemyRespawnAnimationManagerBasic);
KORDO_COMPONENT(EnemyPatrol);

}  // namespace
}  // namespace kordo
