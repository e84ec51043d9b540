/*
 * Sends guards out of a hut and burns it down, with pending calls as its only timers. Each frame
 * with the hero in range asks for a release, and each step with a grenade in the trigger asks for
 * the collapse; a request is dropped while one like it is pending.
 */
#include "engine/graphics/sprite_renderer.h"
#include "engine/physics/collider.h"
#include "foundation/state/hero_side.h"
#include "foundation/tags.h"

namespace kordo {
namespace {

/// A hut that sends out a guard every few seconds while the hero is near, until a grenade burns it down.
class Hut : public Component {
public:
  static void describe(Type<Hut>& type) {
    type.field("player", &Hut::player, optional);
    type.field("enemyBasicRespawnPrefabs", &Hut::enemyBasicRespawnPrefabs);
    type.field("distanciaRespawn", &Hut::distanciaRespawn);
    type.field("tiempoRespawn", &Hut::tiempoRespawn);
    type.field("contadorRespawn", &Hut::contadorRespawn);
    type.field("cabana", &Hut::cabana);
    type.field("cabanaExplosion", &Hut::cabanaExplosion);
    type.field("flames", &Hut::flames, optional);
  }

  void onCreate() override {
    if (!player) player = findByTag(tag::PlayerWeapon);
  }

  void onFrame() override {
    const ObjectRef hero = heroToWatch(player, tag::PlayerWeapon);
    if (contadorRespawn < 0 || !hero || object().distanceTo(hero) >= distanciaRespawn) return;
    // Nothing in Hut cancels a release once asked for, so the hero's leaving range does not call
    // that guard back.
    callLaterUnlessPending(tiempoRespawn, &Hut::release);
  }

  void onTriggerStay(Collider& other) override {
    if (!other.hasTag(tag::GranadaPref)) return;
    if (flames) flames.setActive(true);
    callLaterUnlessPending(kBurnTime, &Hut::collapse);
  }

protected:
  // The count stops below zero, hence the one less: 8 guards start it at 7, the releases at 7 down
  // to 0 make eight, and -1 ends them. A value set through the field follows the same rule.
  explicit Hut(int guards) : contadorRespawn(guards - 1) {}

private:
  static constexpr Seconds kBurnTime = 1.5s;

  void release() {
    spawn(enemyBasicRespawnPrefabs, position());
    --contadorRespawn;
  }

  void collapse() {
    cabana.get<SpriteRenderer>().setSprite(cabanaExplosion);
    // Ends the checks in onFrame, so a burnt hut asks for no more guards.
    setEnabled(false);
  }

  ObjectRef player;
  TemplateRef enemyBasicRespawnPrefabs;
  float distanciaRespawn = 12;
  Seconds tiempoRespawn{};
  int contadorRespawn;  // The guards left, less one.
  ObjectRef cabana;
  Sprite cabanaExplosion;
  ObjectRef flames;
};

struct Respawn_12 : Hut {
  Respawn_12() : Hut(/*guards=*/8) {}
};

struct Respawn_9 : Hut {
  Respawn_9() : Hut(/*guards=*/6) {}
};

KORDO_COMPONENT(Respawn_12);
KORDO_COMPONENT(Respawn_9);

}  // namespace
}  // namespace kordo
