/*
 * Turns a direction into one of eight sectors by casting a line and seeing which collider of a
 * ring it meets first. sectorToward answers on request, by the collider's name. The sensors work
 * the other way: each sits on a sector, casts the same kind of line every frame and sends its
 * message to the soldier when it is the one hit. Both rest on kCompass, which ties names, messages
 * and poses together.
 */
#include "soldiers/senses/compass.h"

#include "engine/animation/animator.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/physics/line_cast.h"
#include "foundation/state/hero_side.h"
#include "foundation/tags.h"

namespace kordo {

const CompassPoint* sectorToward(Vec2 from, Vec2 to, LayerMask layers) {
  const auto hit = lineCast3D(from, to, layers);
  if (!hit) return nullptr;
  // A hit on something that is no sector also gives null. A hit on "Left" gives pose 2, mirrored.
  // The pointer leads into the constant table, so it stays valid.
  const auto point = std::ranges::find(kCompass, hit->collider->name(), &CompassPoint::sector);
  return point == kCompass.end() ? nullptr : &*point;
}

// Applies the pose whatever state the soldier is in; EnemyIASoldado::face makes the same two
// changes but first checks for death and alarm.
void showFacing(const ObjectRef& soldier, const CompassPoint& point) {
  soldier.get<Animator>().setFloat("rotacion", point.rotacion);
  soldier.get<SpriteRenderer>().setFlipX(point.mirrored);
}

namespace {

/// One sector of the ring round a soldier: it tells him, every frame, that the hero is that way.
class CompassSensor : public Component {
public:
  static void describe(Type<CompassSensor>& type) { type.field("rangoAtaque", &CompassSensor::rangoAtaque); }

  void onCreate() override {
    // Relies on the hierarchy: sector, then ring, then soldier.
    enemy = object().parent().parent();
    player = findByTag(tag::PlayerWeapon);
  }

  void onFrame() override {
    const ObjectRef hero = heroToWatch(player, tag::PlayerWeapon);
    if (!hero || !watchedHeroStands() || enemy.distanceTo(hero) >= rangoAtaque) return;
    const auto hit = lineCast3D(enemy.position(), hero.position());
    // The line has one first hit, so neighbouring sectors do not send competing messages.
    if (hit && hit->collider->object() == object()) enemy.send(message);
  }

protected:
  explicit CompassSensor(const CompassPoint& point) : message(point.message) {}

private:
  Name message;
  ObjectRef enemy;
  ObjectRef player;
  float rangoAtaque = 10;
};

// The index picks the row of kCompass, so reordering that table would make these components send
// the wrong messages.
template <std::size_t kIndex>
struct SensorOfSector : CompassSensor {
  SensorOfSector() : CompassSensor(kCompass[kIndex]) {}
};

using EnemyUp = SensorOfSector<0>;
using EnemyUp1 = SensorOfSector<1>;
using EnemyRight = SensorOfSector<2>;
using EnemyRight1 = SensorOfSector<3>;
using EnemyDown = SensorOfSector<4>;
using EnemyDown1 = SensorOfSector<5>;
using EnemyLeft = SensorOfSector<6>;
using EnemyLeft1 = SensorOfSector<7>;

KORDO_COMPONENT(EnemyUp);
KORDO_COMPONENT(EnemyUp1);
KORDO_COMPONENT(EnemyRight);
KORDO_COMPONENT(EnemyRight1);
KORDO_COMPONENT(EnemyDown);
KORDO_COMPONENT(EnemyDown1);
KORDO_COMPONENT(EnemyLeft);
KORDO_COMPONENT(EnemyLeft1);

}  // namespace
}  // namespace kordo
