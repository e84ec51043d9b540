#include "foundation/tags.h"
#include "heavy/aiming/aiming.h"

namespace kordo {
namespace {

/// Sits on one collider of a sector ring, and tells the ring's owner while the hero's weapon lies that way.
class SectorSensor : public Component {
public:
  static void describe(Type<SectorSensor>& type) {
    type.field("player", &SectorSensor::player, optional);
    type.field("enemy", &SectorSensor::enemy, optional);
    type.field("rangoAtaque", &SectorSensor::rangoAtaque);
  }

protected:
  explicit SectorSensor(float range) : rangoAtaque(range) {}

private:
  void onCreate() override {
    if (!enemy) enemy = object().parent().parent();
    // The sector "-A" is the mirror image of "A".
    const std::string name = object().name().str();
    message = name.starts_with('-') ? Name(name.substr(1) + "Invertido") : object().name();
  }

  void onFrame() override {
    if (!player) player = findByTag(tag::PlayerWeapon);
    const ObjectRef hero = heroToWatch(player, tag::PlayerWeapon);
    if (!hero || !watchedHeroStands() || enemy.distanceTo(hero) >= rangoAtaque) return;
    const auto hit = lineCast3D(enemy.position(), hero.position());
    if (hit && hit->collider->object() == object()) enemy.send(message);
  }

  ObjectRef player;
  ObjectRef enemy;
  float rangoAtaque;
  Name message;
};

/// The sensor of a boss's cannon: "A" to "F", then "-E" to "-A".
class ColisionBoss : public SectorSensor {
public:
  ColisionBoss() : SectorSensor(8) {}
};

/// The sensor of a tank: "A" to "H", then "HInvertido" to "AInvertido".
class ColisionTanque : public SectorSensor {
public:
  ColisionTanque() : SectorSensor(10) {}
};

KORDO_COMPONENT(ColisionBoss);
KORDO_COMPONENT(ColisionTanque);

}  // namespace
}  // namespace kordo
