#pragma once

#include "engine/scene/component.h"

namespace kordo {

class ColisionadorBossNivel3;

/// The prison's head warder: he cannot be hurt, and runs after the hero through whatever walls are in his way.
class BossLevel3 : public Component {
public:
  static void describe(Type<BossLevel3>& type);

  void Despertar();
  /// He stops where he is, awake, and keeps turning to his target.
  void PararBoss();
  /// Back to sleep, until his wake zone wakes him again.
  void ReiniciarBoss();
  void StartWallDestructionCoroutine() {}

  void setTarget(const ObjectRef& to) { target = to; }
  const ObjectRef& currentTarget() const { return target; }
  void setWall(const ObjectRef& wall) { valla = wall; }
  bool isAwake() const { return despertar; }
  bool isSmashing() const { return smashing; }
  float chaseSpeed() const { return speed; }
  float stepSpeed() const { return currentSpeed; }
  float grados = 0;

private:
  static constexpr float kSpeedIncrement = 0.05f;

  void onCreate() override;
  void onPhysicsStep() override;

  void pose();
  Routine DestruccionMuro();
  Routine MatarKordo();
  /// What both routines do at their end: after the hero again, a little faster, unless he has been told to stop.
  void resumeChase();

  ObjectRef target;
  ObjectRef player;
  ObjectRef valla;
  ObjectRef OndaExpansivaBossLevel3;
  Ref<ColisionadorBossNivel3> _bossCollision;
  Name nombrePadre;
  float currentSpeed = 0.1f;
  float speed = 0;
  float _speedIncrement = kSpeedIncrement;
  bool despertar = false;
  bool hecho = true;
  bool smashing = false;
  // Set by PararBoss, cleared by Despertar: a routine that ends meanwhile must not set him running again.
  bool parado = false;
  TaskId _wallDestructionCoroutine{};
};

/// The boss's sense of touch, a trigger among his children: it picks what he runs to.
class ColisionadorBossNivel3 : public Component {
public:
  static void describe(Type<ColisionadorBossNivel3>& type);

  bool colisionMuro = false;
  bool colisionConKordo = false;
  bool seguirKordo = true;
  bool triggerSalir1 = false;
  bool triggerSalir2 = false;
  int contador = 0;

  /// Both ways out stop being walked.
  void endExitRoutes() { triggerSalir1 = triggerSalir2 = false; }

private:
  static constexpr float kArrival = 0.05f;

  void onCreate() override;
  void onPhysicsStep() override;
  void onTriggerEnter(Collider& other) override;

  ObjectRef player;
  Ref<BossLevel3> boss;
  ObjectRef wpTrigger;
  List<ObjectRef> wpReinicio;
  ObjectRef triggerReentry1;
  ObjectRef triggerReentry2;
};

}  // namespace kordo
