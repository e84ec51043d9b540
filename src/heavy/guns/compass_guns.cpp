#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "foundation/tags.h"
#include "heavy/aiming/aiming.h"
#include "heavy/damage/armour.h"

namespace kordo {
namespace {

/// A gun that turns to a hero by compass bearing, and fires a shot every few seconds from the muzzle of its pose.
class CompassGun : public Component {
public:
  static void describe(Type<CompassGun>& type) {
    type.field("points", &CompassGun::points);
    type.field("bulletPro", &CompassGun::bulletPro);
  }

  void onFirstFrame() override { chooseTargetSoon(); }

protected:
  virtual void launch(Vec2 muzzle) = 0;

  ObjectRef target() const { return objetivo->body(); }

  bool hasShot() const { return !disparar && !objetivo->dead && object().distanceTo(target()) < rangoAtaque; }

  void fire() {
    disparar = true;
    callLater(kShotDelay, [this] {
      if (animator().isEnabled() && points.hasIndex(sector - 1)) launch(points[sector - 1].position());
    });
    callLater(wholeSeconds(2, byDifficulty(4, 3)), [this] {
      disparar = false;
      chooseTargetSoon();
    });
  }

  TemplateRef bulletPro;
  float rangoAtaque = 7.5f;
  int sector = 0;  // From 1; none before the first aim.
  bool dead = false;

private:
  static constexpr Seconds kShotDelay = 0.05s;
  static constexpr Seconds kChoiceDelay = 0.2s;

  void chooseTargetSoon() {
    if (RunState::cooperativo) callLater(kChoiceDelay, [this] { objetivo = &chooseCoopTarget(position(), *objetivo); });
  }

  List<ObjectRef> points;
  const HeroSide* objetivo = &firstHero();
  bool disparar = false;  // The pause after a shot is running.
};

/// A gun that turns all the way round and lobs shells. It is the child of a tank or an emplacement, which takes its
/// hits.
class TorretaPro : public CompassGun {
public:
  static void describe(Type<TorretaPro>& type) {
    type.inherit<CompassGun>();
    type.field("rangoAtaque", &TorretaPro::rangoAtaque);
    type.message("EnemyDead", [](TorretaPro& gun) { gun.dead = true; });
  }

private:
  static constexpr int kSectors = 32;
  static constexpr int kStraightDown = 17;

  // A wrecked gun fires nothing, but still takes up its firing pose at a hero within range.
  void onFrame() override {
    if (!cadence.tick() || !target()) return;
    aim();
    if (!hasShot()) return;
    if (!dead) {
      fire();
      animator().setBool("idle", true);
      object().parent().send("DisparoRealizado");
    }
    animator().setBool("idle", false);
    animator().setBool("disparo", true);
  }

  /// Pose 1 points down and 17 up; the left half mirrors the right.
  void aim() {
    sector = compassSector(bearing(position(), target().position()), kSectors);
    animator().setFloat("rotacion", static_cast<float>(std::abs(sector - kStraightDown) + 1));
    sprite().setFlipX(sector == 1 || sector >= kStraightDown);
  }

  void launch(Vec2 muzzle) override {
    if (object().parent().hasTag(tag::Finish)) return;
    animator().setBool("disparo", false);
    spawn(bulletPro, muzzle, 0).childAt(0).send("TargetObjetivo", target());
  }

  Ticker cadence{0.2s};
};

/// A cannon set in a wall, which only fires into the open side.
class WallCannonController : public CompassGun {
public:
  static void describe(Type<WallCannonController>& type) {
    using Self = WallCannonController;
    type.inherit<CompassGun>();
    type.field("_attackRange", &Self::rangoAtaque);
    type.field("_inverted", &Self::_inverted);
    type.field("_explosionFX", &Self::_explosionFX);
    type.field("_healthBar", &Self::_healthBar);
    type.message("enemyDead", &Self::enemyDead);
  }

  void onTriggerEnter(Collider& other) override {
    const bool bullet = other.hasTag(tag::Bullet);
    if (dead || !(bullet || other.hasTag(tag::GranadaNew, tag::Tnt, tag::Bazoka))) return;
    other.object().destroy();
    flashRed(*this, sprite());
    get<AudioSource>().play();
    if (bullet && _healthPoints.absorb(kBulletsAbsorbed, _healthBar)) return;
    object().send("SumarPuntos", bullet ? 2 : 1);
    enemyDead();
  }

private:
  static constexpr int kBulletsAbsorbed = 10;
  static constexpr AimBand kBands[] = {{65, 7}, {92, 6}, {119, 5}, {146, 4}, {173, 3}, {192, 2}, {334, 1}, {360, 7}};
  static constexpr AimBand kInvertedBands[] = {{154, 7},     {181.65f, 2}, {207.32f, 3}, {232.99f, 4},
                                               {258.66f, 5}, {284.33f, 6}, {360, 7}};

  void onPhysicsStep() override {
    if (dead || !target()) return;
    const float degrees = bearing(position(), target().position());
    sector = _inverted ? bandValue(kInvertedBands, degrees) : bandValue(kBands, degrees);
    animator().setFloat("Rotation", static_cast<float>(sector));
    if (isInTheOpen(degrees) && hasShot()) fire();
  }

  bool isInTheOpen(float degrees) const {
    return _inverted ? degrees > 154 && degrees < 320 : degrees > 38 && degrees < 200;
  }

  void launch(Vec2 muzzle) override {
    if (dead) return;
    animator().setTrigger("Shoot");
    spawn(bulletPro, muzzle, 0).send("ChangeTarget", target());
  }

  void enemyDead() {
    if (std::exchange(dead, true)) return;
    get<AudioSource>().play(_explosionFX);
    hide(_healthBar);
    animator().setTrigger("Death");
    sprite().setColor(kWhite);
  }

  bool _inverted = false;  // It is in the right-hand wall, and faces left.
  Sound _explosionFX;
  ObjectRef _healthBar;
  HitCount _healthPoints;
};

KORDO_COMPONENT(TorretaPro);
KORDO_COMPONENT(WallCannonController);

}  // namespace
}  // namespace kordo
