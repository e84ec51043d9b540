#pragma once

#include "soldiers/family/soldier.h"

namespace kordo {

/// The soldiers of the family who patrol, fire single shots, throw grenades when allowed, and die in three ways.
class Rifleman : public EnemyIASoldado {
public:
  static void describe(Type<Rifleman>& type);

  void onCreate() override;
  void onFirstFrame() override;

protected:
  enum class Death { Undecided, Plain, Dismembered, Headless };

  static constexpr Seconds kFrightTime = 0.2s;  // For which a death scares those around it.

  /// What only some of the kinds have.
  template <class Kind>
  static void describePatrolGroup(Type<Kind>& type) {
    type.field("grupoPatrulla", &Rifleman::grupoPatrulla);
  }
  template <class Kind>
  static void describeSightMessages(Type<Kind>& type) {
    type.message("PlayerVisibleTrue", &Rifleman::PlayerVisibleTrue);
    type.message("PlayerVisibleFalse", &Rifleman::PlayerVisibleFalse);
  }

  void runStateMachine() override;
  void onNewLeg(int leg) override;

  virtual Death drawDeath();
  virtual void die(Death how);
  void ActitudOff() { actitud.setActive(false); }

  // The ways in which a kind's deaths can differ.
  bool runnerDropsDead = true;
  bool runnerIsBrieflySafe = true;
  bool corpseSinksAtOnce = true;

private:
  bool canWalk() const override;
  bool walkAndAttack() override;
  void enemyDead() override;
  void HuirFin() override;

  void idle();
  void patrol();
  void attack();
  void showSuspicion();
  void endPatrol();

  void disparar();
  void PermisoGranada(bool permitted) { permisoParaLanzarGranada = permitted; }
  void considerGrenadeAfter(Seconds delay);
  void OpcionGranada();
  void throwGrenade();

  void PlayerVisibleTrue() { playerVisible = true; }
  void PlayerVisibleFalse() { playerVisible = false; }
  void Sorprendido();
  void SorprendidoFalse();
  void AlternativoWaypoint();
  Routine ComprobarChinchao();

  void loseHead();
  void comeApart();

  TemplateRef enemyBullet;
  TemplateRef enemyTalkPrefabs;
  float altura = 1.25f;  // Of the taunt's bubble.
  List<ObjectRef> altWaypoint;
  Sound cabezaEnemy;
  List<ObjectRef> miembrosEnemy;
  Ref<AudioSource> miembrosAudio;
  List<Sound> miembrosClip;
  ObjectRef pisadaSangre;
  bool muerteEspectacular = true;
  Seconds finSorprendido{};
  bool grupoPatrulla = false;

  Death death = Death::Undecided;
  Seconds contadorPatrullar{};
  bool _sinCabeza = false;
  bool sorprendido = false;
  bool bocadilloSorprendido = false;  // He has shown "!" since he last saw the hero.
  bool permisoParaLanzarGranada = false;
  bool lanzarGranada = false;
  bool lanzada = false;
};

}  // namespace kordo
