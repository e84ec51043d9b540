#include <array>

#include "engine/animation/animator.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/physics/collider.h"
#include "foundation/stands_its_ground.h"
#include "foundation/state/run_state.h"
#include "foundation/tags.h"
#include "heavy/aiming/aiming.h"
#include "heavy/damage/armour.h"

namespace kordo {
namespace {

/// The pose for each band of bearings. The pictures look left; the right is drawn mirrored.
struct GunnerPose {
  float upTo;  // Degrees, included.
  float pose;
  bool mirrored;
};
constexpr std::array kGunnerPoses{
    GunnerPose{22.5f, 1, true},   GunnerPose{67.5f, 2, true},   GunnerPose{112.5f, 3, true},
    GunnerPose{157.5f, 4, true},  GunnerPose{202.5f, 5, true},  GunnerPose{247.5f, 4, false},
    GunnerPose{292.5f, 3, false}, GunnerPose{337.5f, 2, false}, GunnerPose{360, 1, true},
};

/// Where the twin gun's muzzle is in each pose's picture, looking left, in units from his feet. The two barrels sit
/// a little either side of it, so that his bullets leave from the gun as he turns.
constexpr std::array kMuzzles{
    Vec2{0.22f, 0.87f}, Vec2{-0.51f, 0.63f}, Vec2{-0.61f, 0.27f}, Vec2{-0.35f, -0.09f}, Vec2{-0.06f, -0.19f},
};
constexpr float kBarrelSpread = 0.05f;

/// The gunner who guards mission 5's last bridge with a gun in each hand. Its first two children are the guns.
class BossLevel5 : public Component {
public:
  static void describe(Type<BossLevel5>& type) {
    using Self = BossLevel5;
    type.field("enemyBullet", &Self::enemyBullet);
    type.field("barraDamage", &Self::barraDamage);
    type.field("colisionadorPuente", &Self::colisionadorPuente, optional);
    type.field("velocidadDisparo", &Self::velocidadDisparo);
    type.field("_timeBetweenBursts", &Self::_timeBetweenBursts);
    type.field("_bulletsPerBurst", &Self::_bulletsPerBurst);
    type.field("wp", &Self::wp);
    type.field("waypoints", &Self::waypoints);
    type.field("_walkingSpeed", &Self::_walkingSpeed);
    type.field("canMove", &Self::canMove);
    type.message("enemyDead", &Self::Muerte);
    standsItsGround(type);
  }

private:
  static constexpr int kLastBulletAbsorbed = 48;
  static constexpr int kExplosiveDamage = 25;
  static constexpr float kArrival = 0.2f;
  static constexpr Seconds kSwitchOffAfterDeath = 5s;

  void onCreate() override {
    metralleta1 = object().childAt(0);
    metralleta2 = object().childAt(1);
    vida = 0;
    if (!RunState::easy) object().setPosition(wp.position());
  }

  void onFrame() override {
    if (!updateTime.tick() || _enemyDead) return;
    const ObjectRef target = heroToWatch();
    if (!target) return;
    const float grados = bearing(position(), target.position());
    const auto& pose = *std::ranges::find_if(kGunnerPoses, [&](const GunnerPose& band) { return grados <= band.upTo; });
    animator().setFloat("rotacion", pose.pose);
    sprite().setFlipX(pose.mirrored);
    aimGuns(pose);

    if (const std::optional<bool> seen = sightOfHero(object(), target.position())) playerVisible = *seen;
    if (playerVisible && !isPending(disparando)) disparando = start(fire());
    if (!playerVisible && isPending(disparando)) stop(disparando);

    if (canMove) walk();
  }

  /// Puts the two guns at the muzzle of the pose on show, mirrored with the picture.
  void aimGuns(const GunnerPose& pose) {
    Vec2 muzzle = kMuzzles[static_cast<std::size_t>(pose.pose) - 1];
    if (pose.mirrored) muzzle.x = -muzzle.x;
    const Vec2 along = glm::normalize(muzzle - Vec2{0, 0.4f});
    const Vec2 across{-along.y * kBarrelSpread, along.x * kBarrelSpread};
    if (metralleta1) metralleta1.setLocalPosition(muzzle + across);
    if (metralleta2) metralleta2.setLocalPosition(muzzle - across);
  }

  Routine fire() {
    for (;;) {
      for (int volley = 0; volley < _bulletsPerBurst; ++volley) {
        if (!_enemyDead) {
          for (const ObjectRef& gun : {metralleta1, metralleta2}) spawn(enemyBullet, gun.position(), 0);
          animator().setTrigger("disparo");
        }
        co_await wait(velocidadDisparo);
      }
      co_await wait(_timeBetweenBursts);
    }
  }

  /// A quirk kept on purpose: a step takes the frame's time, not the tick's, so he only shuffles along his beat.
  void walk() {
    if (waypoints.empty()) return;
    if (!std::exchange(_walking, true)) animator().setBool("run", true);
    const ObjectRef next = waypoints[_waypointIndex];
    object().setPosition(moveTowards(position(), next.position(), _walkingSpeed * frameSeconds()));
    if (object().distanceTo(next) < kArrival) _waypointIndex = (_waypointIndex + 1) % waypoints.count();
  }

  void onTriggerEnter(Collider& other) override {
    if (_enemyDead) return;
    const bool bullet = other.hasTag(tag::Bullet);
    if (!bullet && !other.hasTag(tag::GranadaNew, tag::Tnt, tag::Bazoka)) return;
    if (vida > kLastBulletAbsorbed) {
      if (bullet) logInfo("Muerto");
      return Muerte();
    }
    vida += bullet ? 1 : kExplosiveDamage;
    barraDamage.send("BarraDamageBullet", vida);
    if (bullet) other.object().destroy();
    flashRed(*this, sprite());
  }

  void Muerte() {
    callLater(kSwitchOffAfterDeath, [this] { setEnabled(false); });
    if (_enemyDead) return;
    if (colisionadorPuente) colisionadorPuente.send("SubirContador");
    _enemyDead = true;
    stop(disparando);
    animator().setTrigger("muerto");
    get<Collider>().setEnabled(false);
    object().setTag(tag::Finish);  // Nobody takes the heap on the bridge for a live gunner.
    hide(barraDamage);
  }

  TemplateRef enemyBullet;
  ObjectRef barraDamage;
  ObjectRef colisionadorPuente;  // What bars the bridge behind him.
  Seconds velocidadDisparo = 0.6s;
  Seconds _timeBetweenBursts = 1s;
  int _bulletsPerBurst = 6;
  ObjectRef wp;  // Where he stands on nightmare.
  List<ObjectRef> waypoints;
  float _walkingSpeed = 0.6f;
  bool canMove = false;

  ObjectRef metralleta1;
  ObjectRef metralleta2;
  int vida = 0;  // Hits taken.
  bool _enemyDead = false;
  bool playerVisible = false;
  bool _walking = false;
  int _waypointIndex = 0;
  TaskId disparando = TaskId::None;
  Ticker updateTime{0.2s};
};

/// What bars the way over the last bridge: it opens when its gunners are dead, one on easy and two on nightmare.
class ColliderPuenteBossNivel5 : public Component {
public:
  static void describe(Type<ColliderPuenteBossNivel5>& type) {
    type.message("SubirContador", &ColliderPuenteBossNivel5::SubirContador);
  }

private:
  void SubirContador() {
    if (++contador == byDifficulty(1, 2)) object().setActive(false);
  }

  int contador = 0;
};

KORDO_COMPONENT(BossLevel5);
KORDO_COMPONENT(ColliderPuenteBossNivel5);

}  // namespace
}  // namespace kordo
