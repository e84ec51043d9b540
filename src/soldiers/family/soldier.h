#pragma once

#include <array>

#include "engine/audio/audio_source.h"
#include "engine/scene/component.h"
#include "soldiers/senses/compass.h"

namespace kordo {

/// The bools of a soldier's animator.
namespace soldier_pose {
inline constexpr Name Run = "run";
inline constexpr Name Idle = "idle";
inline constexpr Name Patrol = "patrullar";
inline constexpr Name Surprised = "sorprendido";
inline constexpr Name Grenade = "granada";
inline constexpr Name Taunt = "muertePlayer";  // Also the alarm.
inline constexpr Name Dead = "muerte";
inline constexpr Name Dismembered = "espectacular";
inline constexpr Name Headless = "pollo";
inline constexpr Name Still = "quieto";  // Keeps him from running on the spot.
}  // namespace soldier_pose

/// The values of `estado`.
namespace soldier_state {
inline constexpr Name Idle = "idle";
inline constexpr Name Patrol = "patrullar";
inline constexpr Name Attack = "atacar";
inline constexpr Name Grenade = "granada";
inline constexpr Name Throw = "throw";
inline constexpr Name Dead = "muerte";
}  // namespace soldier_state

/// What every soldier of the family does: he walks a round of four waypoints, watches for the hero, faces his target,
/// and runs when a comrade falls. He never steers toward the hero.
class EnemyIASoldado : public Component {
public:
  static void describe(Type<EnemyIASoldado>& type);

  void onCreate() override;
  void onFirstFrame() override;
  void onPhysicsStep() override;

  void face(const CompassPoint& point);

protected:
  using Route = std::array<ObjectRef, 4>;

  static constexpr float kStrollSpeed = 0.2f;  // Units a second.
  static constexpr float kRunSpeed = 0.6f;

  // One step of thought, in this order.
  virtual void look();
  void followRoute();
  void act();
  virtual void runStateMachine() = 0;
  void faceTarget();

  /// Called when the route moves on; `leg` is the index of the waypoint that he now heads for.
  virtual void onNewLeg(int /*leg*/) {}
  virtual bool canWalk() const;
  /// Returns whether he moved.
  virtual bool walkAndAttack() = 0;
  virtual void enemyDead() = 0;
  /// Ends the thinking, some time after the first death message.
  virtual void StopLinecasting() { setEnabled(false); }
  virtual void HuirFin();

  /// The first thing on the line to the hero he minds: Kordo, or in co-op the partner while Kordo is down.
  ObjectRef thingInSight() const;
  bool stepTowardWaypoint();
  /// Takes that route from its start, with no more draws between laps.
  void keepToRoute(const Route& newRoute);
  ObjectRef siguienteWaypoint() const { return route[static_cast<std::size_t>(leg)]; }

  /// The shared parts of the idle and attack states.
  void startAttackFromIdle();
  bool idleTimeIsOver();
  /// Returns whether he has given the hero up for lost.
  bool pressAttack();
  bool hasClearShot() const;
  Seconds drawReload() const;

  void scheduleBrainStop();
  /// Makes him a corpse, all but the pose and the points.
  void fall(bool withCry);
  /// His shadow and bubbles.
  void hideTrappings() const;
  void setHittable(bool hittable);
  void enemyTalkAnimation();
  void SumarPuntos(int factor) const { object().send("SumarPuntos", factor); }

  /// A pose that his animator lacks is left out.
  void setPose(Name pose, bool on = true) const;
  void clearPoses(std::initializer_list<Name> poses) const;
  bool hasPose(Name pose) const;
  bool isPeeing() const;

  Ref<Animator> enemyAnimador;
  ObjectRef player;
  ObjectRef player2;
  Ref<AudioSource> muerteAudio;
  TemplateRef granadaEnemy;
  ObjectRef exclamacion2;
  Name estado = soldier_state::Idle;
  float VelocidadEnemigo = kRunSpeed;
  int frecuenciaMinima = 3;  // Whole seconds between shots.
  int frecuenciaMaxima = 6;

  ObjectRef actitud;
  ObjectRef objetivo;
  ObjectRef targetPlayer;
  Seconds estancia{};  // How long this idle or patrol lasts.
  Seconds contadorIdle{};
  Seconds contadorPlayerNoVisto{};
  Seconds tiempoEspera = 1s;
  bool playerVisible = false;
  bool logsSight = true;
  bool _disparando = false;
  bool _enemyDead = false;

private:
  void logMissingLinks() const;
  void drawRoute();
  void chooseTarget();
  void dieIfFortressHasFallen();
  void Huir();
  void HuirFalseOn();
  void HuirFalse();

  ObjectRef waypoint1, waypoint2, waypoint3, waypoint4;
  ObjectRef waypoint1Alt, waypoint2Alt, waypoint3Alt, waypoint4Alt;
  float distancia = 0.2f;
  float rangoAtaque = 7.5f;
  List<Sound> clipMuerteAudio;
  TemplateRef sangreEnemy;
  ObjectRef coliderEnemyFinish;

  ObjectRef sombraEnemigo;
  ObjectRef exclamacion;
  Route route;
  int leg = 0;
  Seconds contador{};  // Spent at the waypoint.
  bool cambiarRuta = false;
  bool huir = false;
  bool _idle = false;  // The alarm pause after a flight, not the idle state.
};

}  // namespace kordo
