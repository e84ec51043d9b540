/*
 * Polls where the hero is, for two purposes. One component runs on a timer and switches the
 * parents of listed enemies off or on by distance; the other casts a line at every physics step
 * and sends its parent one of two messages. Both ask heroToWatch afresh at each check, so the hero
 * they measure against can change between checks.
 */
#include "engine/physics/line_cast.h"
#include "foundation/state/hero_side.h"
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
    // Starts again from zero rather than subtracting the interval, so a long frame causes one
    // check, not several.
    timer = 0s;
    toggle(EnemiesBasicPatrolToCheck, tag::Enemy);
    toggle(TanksToCheck, tag::ObjectGranada);
  }

private:
  void toggle(const List<ObjectRef>& enemies, Name liveTag) const {
    const ObjectRef hero = heroToWatch(player, tag::Player);
    for (const ObjectRef& enemy : enemies) {
      if (!enemy) continue;
      const Vec2 gap = enemy.position() - hero.position();
      // Both sides are squared, which spares a root: the default 25 means 5 units. A gap of (3, 4)
      // gives 9 + 16 = 25 and already counts as far.
      if (dot(gap, gap) >= distanceThresholdSquared) {
        enemy.parent().setActive(false);
      } else if (enemy.hasTag(liveTag)) {
        // An enemy that has lost the live tag is still switched off when far, but is not brought
        // back when near.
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
    const ObjectRef hero = heroToWatch(player, tag::PlayerRaycast);
    if (!hero) return;
    const auto hit = lineCast(position(), hero.position(), exceptLayers(0, 1, 2, 4));
    // With nothing hit, no message goes out, so the parent is left with the last answer it got.
    if (!hit) return;
    // The partner has no such mark: it is himself that the line must meet.
    const bool inSight = hero == player ? hit->collider->name() == "Raycast Object" : hit->object() == hero;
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
