/*
 * Flies two kinds of enemy shot, a soldier's bullet and a cannon ball. Each settles on a hero as
 * it starts, takes its direction from where he stands on its first step, and then holds that line
 * instead of following him. The bullet alone can be redirected by message: it then homes on the
 * new target for a moment and goes on changing layer and tag on a timer.
 */
#include "engine/audio/audio_source.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/physics/collider.h"
#include "foundation/tags.h"
#include "hero/projectiles/flight.h"

namespace kordo {
namespace {

/// The slow, aimed bullet of soldiers and guns. Given another target it goes wild, and kills either side by turns.
class EnemyBullet : public Component {
public:
  static void describe(Type<EnemyBullet>& type) {
    type.field("speed", &EnemyBullet::speed);
    type.field("firedFromFeet", &EnemyBullet::firedFromFeet);
    type.message("ChangeTarget", &EnemyBullet::ChangeTarget);
    type.message("FiredBy", &EnemyBullet::FiredBy);
    type.message("AnularBullet", [](EnemyBullet& self) { cancelShot(self.object()); });
  }

private:
  static constexpr int kFartherHeroOdds = 4;
  static constexpr Seconds kSteeringTime = 0.1s;
  static constexpr Seconds kFirstSideChange = 0.2s;
  static constexpr Seconds kSideChangePeriod = 0.1s;
  static constexpr int kHeroBulletLayer = 19;
  static constexpr int kEnemyBulletLayer = 11;

  void onFirstFrame() override {
    _player = pickHeroToAimAt(position(), kFartherHeroOdds);
    if (firedFromFeet) object().move(kChestHeight);
  }

  void onPhysicsStep() override {
    // The aim waits for the first step, when onFirstFrame has picked the hero and raised the
    // bullet to its starting height.
    if (!std::exchange(disparo, true)) {
      aimAt(_player);
      if (RunState::sonidoDisparos) get<AudioSource>().play();
    }
    // Comes after the first aim, so a new target wins even if it was given before the bullet had
    // moved.
    if (disparoSinCabeza) aimAt(targetWaypoint);
    object().move(Direccion2 * speed * frameSeconds());
  }

  void aimAt(const ObjectRef& target) {
    // With no target the old direction stays; a bullet that never had one keeps {0, 0} and hangs
    // still.
    if (!target) return;
    // From (0, 0.28) to a hero at (3, 0) this gives (1, 0), a level shot.
    Direccion2 = unit(target.position() + kChestHeight - position());
    object().setRotation(angleOf(Direccion2));
  }

  void onTriggerEnter(Collider& other) override {
    sortAroundHero(object(), other, true);
    // A wild bullet kills enemies only while it is still steering, since the flag drops after
    // kSteeringTime.
    if (disparoSinCabeza && other.hasTag(tag::Enemy) && other.object() != shooter) other.send("enemyDead");
  }

  void onTriggerExit(Collider& other) override { sortAroundHero(object(), other, false); }

  void ChangeTarget(ObjectRef target) {
    targetWaypoint = target;
    disparoSinCabeza = true;
    // Only the homing ends here. The last direction is kept, so the bullet flies straight on.
    callLater(kSteeringTime, [this] { disparoSinCabeza = false; });
    callRepeating(kFirstSideChange, kSideChangePeriod, &EnemyBullet::changeSides);
  }

  /// A wild shot starts inside whoever fires it, and must spare him.
  void FiredBy(ObjectRef soldier) { shooter = soldier; }

  void changeSides() {
    // The flag starts false, so the first call, at 0.2 s, sets the enemy layer and tag, the one at
    // 0.3 s the hero's, and so on.
    balaEnemy = !balaEnemy;
    object().setLayer(balaEnemy ? kEnemyBulletLayer : kHeroBulletLayer);
    object().setTag(balaEnemy ? tag::BulletEnemy : tag::Bullet);
  }

  float speed = 2;             // Units a second.
  bool firedFromFeet = false;  // It is made at a soldier's pivot, and starts at the height of his rifle.
  ObjectRef _player;
  ObjectRef targetWaypoint;
  ObjectRef shooter;
  Vec2 Direccion2{0, 0};
  bool disparo = false;
  bool disparoSinCabeza = false;
  bool balaEnemy = false;
};

/// A cannon ball, which flies straight at the first hero and through the scenery.
class BulletCanion : public Component {
public:
  static void describe(Type<BulletCanion>& type) {
    type.field("_player", &BulletCanion::_player, optional);
    type.message("renderizar", [](BulletCanion& self) { self.sprite().setEnabled(true); });
    type.ignore("targetDetachOn");
  }

private:
  static constexpr float kSpeedOnEasy = 3;  // Units a second.
  static constexpr float kSpeedOnNightmare = 4;
  static constexpr Seconds kLife = 10s;

  void onCreate() override {
    // A hero set in the field beforehand is kept.
    if (!_player) _player = heroToWatch();
    bulletSpeed = byDifficulty(kSpeedOnEasy, kSpeedOnNightmare);
    if (!HeroState::_muerte) get<AudioSource>().play();
  }

  void onFirstFrame() override { object().destroy(kLife); }

  void onFrame() override {
    // The first frame only aims and pushes; later ones move the ball, by 0.06 units in 0.02 s at
    // speed 3.
    if (std::exchange(disparo, true)) return object().move(Direccion * bulletSpeed * frameSeconds());
    const Vec2 aim = _player.position() + kChestHeight;
    Direccion = unit(aim - position());
    object().setRotation(angleOf(Direccion));
    pushTowards(object(), aim);
  }

  ObjectRef _player;
  Vec2 Direccion{0, 0};
  float bulletSpeed = 0;
  bool disparo = false;
};

KORDO_COMPONENT(EnemyBullet);
KORDO_COMPONENT(BulletCanion);

}  // namespace
}  // namespace kordo
