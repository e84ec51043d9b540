/*
 * Finds which of the eight sectors around a dug-in soldier holds the hero, by the name of the ring
 * collider that a line between the two meets. The ring's component does this each frame while the
 * hero is in range, and sends the soldier that name, which arrives as a call to aim. The soldier
 * can ask the same question himself through aimAtHero, and shoots through fireIfInRange.
 * stopFighting ends his fire and switches the ring off.
 */
#include "soldiers/trenches/dug_in.h"

#include <array>

#include "engine/physics/line_cast.h"
#include "foundation/state/hero_side.h"
#include "foundation/tags.h"

namespace kordo {
namespace {

/// The names of the ring's colliders, which are also the messages that turn the soldier.
constexpr std::array<Name, 8> kSectors{"A", "B", "C", "D", "E", "DInvertido", "CInvertido", "BInvertido"};

// Gives an index into kSectors, so a hit on "DInvertido" gives 5. There is no answer when the line
// meets nothing, or a collider whose name is not in the list.
std::optional<int> sectorBetween(const ObjectRef& soldier, const ObjectRef& hero) {
  const auto hit = lineCast3D(soldier.position(), hero.position());
  const auto sector = hit ? std::ranges::find(kSectors, hit->collider->name()) : kSectors.end();
  if (sector == kSectors.end()) return std::nullopt;
  return static_cast<int>(sector - kSectors.begin());
}

/// Tells a dug-in soldier, every frame, which sector the hero is in.
class CollisionEnemyTrinchera : public HeroWatcher {
public:
  static void describe(Type<CollisionEnemyTrinchera>& type) {
    type.inherit<HeroWatcher>();
    type.field("enemy", &CollisionEnemyTrinchera::enemy, optional);
    type.field("rangoAtaque", &CollisionEnemyTrinchera::rangoAtaque);
  }

private:
  void onCreate() override {
    watch(tag::PlayerWeapon);
    // Unless the scene names a soldier, this object must sit two levels below him.
    if (!enemy) enemy = object().parent().parent();
  }

  void onFrame() override {
    const ObjectRef target = hero();
    if (!target || !watchedHeroStands() || enemy.distanceTo(target) >= rangoAtaque) return;
    if (const auto sector = sectorBetween(enemy, target)) enemy.send(kSectors[static_cast<std::size_t>(*sector)]);
  }

  ObjectRef enemy;
  float rangoAtaque = 8;
};

KORDO_COMPONENT(CollisionEnemyTrinchera);

}  // namespace

void DugInSoldier::describe(Type<DugInSoldier>& type) {
  type.inherit<Shooter>();
  type.field("rangoAtaque", &DugInSoldier::rangoAtaque);
  type.field("frecuenciaMinima", &DugInSoldier::frecuenciaMinima);
  type.field("frecuenciaMaxima", &DugInSoldier::frecuenciaMaxima);
  // The index is a template argument, so the lambda captures nothing and can become a plain
  // function pointer: "C" calls aim(2), "CInvertido" aim(6).
  [&]<std::size_t... kIndex>(std::index_sequence<kIndex...>) {
    (type.message(
         kSectors[kIndex], +[](DugInSoldier& soldier) { soldier.aim(kIndex); }),
     ...);
  }
  (std::make_index_sequence<kSectors.size()>());
}

void DugInSoldier::onFrame() {
  if (ticker.tick()) tick();
}

void DugInSoldier::aimAtHero() {
  const ObjectRef target = hero();
  if (!target) return;
  if (const auto sector = sectorBetween(object(), target)) aim(*sector);
}

void DugInSoldier::fireIfInRange() {
  if (watchedHeroStands() && !_enemyDead && isHeroWithin(rangoAtaque)) fireIfLoaded();
}

void DugInSoldier::stopFighting() {
  _enemyDead = true;
  object().child("Colliders Trincheras").setActive(false);
}

}  // namespace kordo
