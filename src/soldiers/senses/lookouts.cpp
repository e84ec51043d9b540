#include "engine/physics/line_cast.h"
#include "foundation/tags.h"

namespace kordo {
namespace {

/// Keeps far soldiers and tanks switched off, each together with its route.
class EnemyToggleByDistance : public Component {
public:
  static void describe(Type<EnemyToggleByDistance>& type) {
    type.field("player", &EnemyToggleByDistance::player);
    type.field("EnemiesBasicPatrolToCheck", &EnemyToggleByDistance::EnemiesBasicPatrolToCheck);
    type.field("TanksToCheck", &EnemyToggleByDistance::TanksToCheck);
    type.field("distanceThresholdSquared", &EnemyToggleByDistance::distanceThresholdSquared);
    type.field("checkInterval", &EnemyToggleByDistance::checkInterval);
  }

  void onFrame() override {
    timer += frameTime();
    if (timer < checkInterval) return;
    timer = 0s;
    toggle(EnemiesBasicPatrolToCheck, tag::Enemy);
    toggle(TanksToCheck, tag::ObjectGranada);
  }

private:
  void toggle(const List<ObjectRef>& enemies, Name liveTag) const {
    for (const ObjectRef& enemy : enemies) {
      if (!enemy) continue;
      const Vec2 gap = enemy.position() - player.position();
      if (dot(gap, gap) >= distanceThresholdSquared) {
        enemy.parent().setActive(false);
      } else if (enemy.hasTag(liveTag)) {
        enemy.parent().setActive(true);
      }
    }
  }

  ObjectRef player;
  List<ObjectRef> EnemiesBasicPatrolToCheck;
  List<ObjectRef> TanksToCheck;
  float distanceThresholdSquared = 25;
  Seconds checkInterval = 1s;
  Seconds timer{};
};

/// Tells its parent, and the log, whether anything stands between it and the hero.
class PlayerRaycastView : public Component {
public:
  void onCreate() override { player = findByTag(tag::PlayerRaycast); }

  void onPhysicsStep() override {
    if (!player) return;
    const auto hit = lineCast(position(), player.position(), exceptLayers(0, 1, 2, 4));
    if (!hit) return;
    const bool inSight = hit->collider->name() == "Raycast Object";
    logInfo("{}", hit->collider->name());
    object().parent().send(inSight ? Name("ContactoPlayerTrue") : Name("ContactoPlayerFalse"));
    logInfo("{}", inSight ? "Hay contacto visual" : "No Hay contacto visual");
  }

private:
  ObjectRef player;
};

KORDO_COMPONENT(EnemyToggleByDistance);
KORDO_COMPONENT(PlayerRaycastView);

}  // namespace
}  // namespace kordo
