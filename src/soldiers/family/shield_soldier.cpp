/*
 * Runs a soldier who throws as he walks his round, split between the soldier himself and a
 * listener on his animator. walkAndAttack only raises the throw trigger; when the animator enters
 * the throwing state, the listener calls Disparar and lowers the shield, and on leaving it the
 * shield goes up again. Disparar sets _disparando, which hasClearShot reads, so no new throw is
 * asked for until DisparoFin. Impacts come in through ImpactOnEnemy and end in enemyDead.
 */
#include "engine/animation/animator.h"
#include "foundation/state/hero_state.h"
#include "foundation/state/run_state.h"
#include "hero/projectiles/shield.h"
#include "soldiers/family/soldier.h"

namespace kordo {
namespace {

namespace pose = soldier_pose;
namespace state = soldier_state;

/// The soldier who lobs grenades from behind a shield, and only lowers it to throw.
class EnemyShield : public EnemyIASoldado, public Shield {
public:
  static void describe(Type<EnemyShield>& type) {
    type.inherit<EnemyIASoldado>();
    type.field("_maxImpacts", &EnemyShield::_maxImpacts);
    type.field("clipShieldImpact", &EnemyShield::clipShieldImpact);
  }

  EnemyShield() {
    frecuenciaMinima = 4;
    frecuenciaMaxima = 7;
  }

  void onFirstFrame() override {
    EnemyIASoldado::onFirstFrame();
    if (!RunState::cooperativo) return;
    // Replaces whatever the fields hold. drawReload accepts bounds in reverse, so 6 and 3 give a
    // pause of 3, 4, 5 or 6 seconds.
    frecuenciaMinima = kCoopSlowestReload;
    frecuenciaMaxima = kCoopQuickestReload;
  }

  bool UsingShield() const override { return _usingShield; }
  void setUsingShield(bool raised) { _usingShield = raised; }

  void ImpactOnEnemy(bool dead) override {
    // With _maxImpacts at 4, three impacts give the sound and the flinch, and the fourth kills; a
    // call with dead set kills without counting.
    if (dead || ++impacts >= _maxImpacts) return enemyDead();
    if (!clipShieldImpact.empty()) muerteAudio->play(clipShieldImpact.pick());
    enemyAnimador->setTrigger("impacto");
  }

  void Disparar() {
    // Nothing is thrown while a script holds the hero; in co-op the partner counts too, or Kordo's fall would leave
    // the soldier going through the motions with nothing in his hand.
    if (!HeroState::controlJugador && !(RunState::cooperativo && Hero2State::controlJugador2)) return;
    // Set only past the check above: a refused throw starts no reload, and the next clear shot can
    // raise the trigger again.
    _disparando = true;
    spawn(granadaEnemy, position());
    callLater(drawReload(), &EnemyShield::DisparoFin);
  }

private:
  static constexpr int kCoopSlowestReload = 6;  // Seconds.
  static constexpr int kCoopQuickestReload = 3;
  static constexpr Name kThrow = "throw";

  void DisparoFin() {
    _disparando = false;
    // walkAndAttack may have raised the trigger again before Disparar ran; left standing, it would
    // start a throw without a fresh look at hasClearShot.
    enemyAnimador->resetTrigger(kThrow);
  }

  bool walkAndAttack() override {
    const bool moved = stepTowardWaypoint();
    if (hasClearShot()) enemyAnimador->setTrigger(kThrow);
    return moved;
  }

  void runStateMachine() override {
    if (estado == state::Idle) {
      idle();
    } else if (estado == state::Attack) {
      pressAttack();
    } else if (estado == state::Throw) {
      clearPoses({pose::Idle, pose::Run});
      enemyAnimador->resetTrigger(kThrow);
    }
  }

  void idle() {
    tiempoEspera = 0s;
    if (playerVisible) {
      // Once a stay of 30 seconds or more has been drawn, this reset makes the check below fail,
      // so the Attack state just set stands.
      contadorIdle = 0s;
      startAttackFromIdle();
    }
    if (!idleTimeIsOver()) return;
    estado = state::Idle;
    setPose(pose::Run, false);
    setPose(pose::Idle);
  }

  void enemyDead() override {
    // Comes before the guard, so a repeated death message still sees to the brain stop, while
    // points and fall are given once.
    scheduleBrainStop();
    if (_enemyDead) return;
    SumarPuntos(1);
    fall(/*withCry=*/true);
    setPose(pose::Dead);
    enemyAnimador->resetTrigger(kThrow);
  }

  int _maxImpacts = 4;
  List<Sound> clipShieldImpact;
  int impacts = 0;
  bool _usingShield = true;
};

/// Ties the throw, and the gap in the guard, to the throwing animation.
class EnemyShieldStateController : public Component, public AnimatorListener {
public:
  void onStateEnter(Name state) override {
    const auto soldier = object().find<EnemyShield>();
    if (!soldier || state != kThrowing) return;
    soldier->Disparar();
    soldier->setUsingShield(false);
  }

  void onStateExit(Name state) override {
    const auto soldier = object().find<EnemyShield>();
    if (soldier && state == kThrowing) soldier->setUsingShield(true);
  }

private:
  static constexpr Name kThrowing = "Enemy_Throw";
};

KORDO_COMPONENT(EnemyShield);
KORDO_COMPONENT(EnemyShieldStateController);

}  // namespace
}  // namespace kordo
