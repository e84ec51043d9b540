#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "foundation/stands_its_ground.h"
#include "foundation/state/run_state.h"
#include "foundation/tags.h"
#include "heavy/aiming/aiming.h"
#include "heavy/damage/armour.h"
#include "heavy/damage/life_bar.h"
#include "world/barrels/exploding_turret.h"

namespace kordo {
namespace {

/// The turret that holds a bridge. It sleeps until its zone is entered, then fires bursts of five while it sees the
/// hero, and takes the barrels beside it along when its life bar runs out.
class TorretaPuenteNivel6 : public ExplodingTurret, public LifeBarOwner {
public:
  static void describe(Type<TorretaPuenteNivel6>& type) {
    using Self = TorretaPuenteNivel6;
    type.field("_barraDamage", &Self::_barraDamage);
    type.field("_bullet", &Self::_bullet);
    type.field("_transformBullet", &Self::_transformBullet);
    type.field("_blast", &Self::_blast);
    type.field("_blastTime", &Self::_blastTime);
    type.field("_minTimeEasy", &Self::_minTimeEasy);
    type.field("_maxTimeEasy", &Self::_maxTimeEasy);
    type.field("_minTimeHard", &Self::_minTimeHard);
    type.field("_maxTimeHard", &Self::_maxTimeHard);
    type.field("_audioSource", &Self::_audioSource, optional);
    type.field("_activationZone", &Self::_activationZone);
    type.message("BossOn", &Self::BossOn);
    type.message("EnemyDead", &Self::EnemyDead);
    standsItsGround(type);
  }

  bool isArmed() const override { return _bossOn; }

private:
  void BossOn() { _bossOn = true; }

  void onCreate() override {
    if (!_audioSource) logInfo("Debes añadir el AudioSource al inspector");
    _player = findByTag(tag::PlayerWeapon);
    _timeBetweenBlasts =
        RunState::easy ? randomSeconds(_minTimeEasy, _maxTimeEasy) : randomSeconds(_minTimeHard, _maxTimeHard);
  }

  void onFrame() override {
    const ObjectRef hero = heroToWatch(_player, tag::PlayerWeapon);
    if (!_bossOn || _enemyDead || !hero) return;
    if (const std::optional<bool> seen = sightOfHero(object(), hero.position())) _isPlayerVisible = *seen;
    if (_isPlayerVisible && !isPending(_isShooting)) _isShooting = start(fire());
    if (!_isPlayerVisible && isPending(_isShooting)) stop(_isShooting);
  }

  Routine fire() {
    for (;;) {
      for (int shot = 0; shot < _blast; ++shot) {
        shoot();
        co_await wait(_blastTime);
      }
      co_await wait(_timeBetweenBlasts);
    }
  }

  void shoot() {
    if (_enemyDead) return;
    animator().setTrigger("Disparo");
    if (_audioSource) _audioSource->play();
    spawn(_bullet, _transformBullet.position(), 0);
  }

  /// From its life bar, when it runs out.
  void EnemyDead() {
    if (!_bossOn) return;
    logWarning("Enemy dead");
    _activationZone->setEnabled(false);
    animator().setTrigger("Muerte");
    onTurretExplosion();
    object().send("SumarPuntos", 1);
    _bossOn = false;
    _enemyDead = true;
    stop(_isShooting);
    hide(_barraDamage);
  }

  ObjectRef _barraDamage;
  TemplateRef _bullet;
  ObjectRef _transformBullet;  // The muzzle.
  int _blast = 5;              // Shots in a burst.
  Seconds _blastTime = 0.6s;   // Between them.
  Seconds _minTimeEasy = 2s;
  Seconds _maxTimeEasy = 3s;
  Seconds _minTimeHard = 1s;
  Seconds _maxTimeHard = 1.5s;
  Ref<AudioSource> _audioSource;
  Ref<Collider> _activationZone;

  ObjectRef _player;
  Seconds _timeBetweenBlasts{};  // Drawn once: every burst of a run waits as long.
  bool _bossOn = false;
  bool _enemyDead = false;
  bool _isPlayerVisible = false;
  TaskId _isShooting = TaskId::None;
};

/// The zone that wakes a boss at the first shot fired into it or the first step taken in it: the bridge turret, or any
/// other boss that answers "BossOn".
class RobotZoneActivation : public Component {
public:
  static void describe(Type<RobotZoneActivation>& type) { type.field("boss", &RobotZoneActivation::boss); }

private:
  void onCreate() override {
    object().setParent({});
    activado = false;
  }

  void onTriggerEnter(Collider& other) override {
    const bool woken =
        other.hasTag(tag::Bullet, tag::GranadaNew, tag::Bazoka) || isHeroToWatch(other.tag(), tag::Caida);
    if (activado || !woken) return;
    activado = true;
    boss.send("BossOn");
  }

  ObjectRef boss;
  bool activado = false;
};

KORDO_COMPONENT(TorretaPuenteNivel6);
KORDO_COMPONENT(RobotZoneActivation);

}  // namespace
}  // namespace kordo
