#include "soldiers/troops/trooper_brain.h"

#include "engine/animation/animator.h"
#include "engine/physics/line_cast.h"
#include "foundation/state/hero_side.h"
#include "foundation/tags.h"

namespace kordo {
namespace {

/// Tells a walker's animator when he is getting nowhere, so that he does not run on the spot.
class Footwork : public Component {
  static constexpr Seconds kPeriod = 0.1s;
  static constexpr float kLeastStep = 0.012f;  // Units in one period.

  void onEnable() override { last = position(); }

  void onLateFrame() override {
    if (!ticker.tick()) return;
    const Vec2 now = position();
    animator().setBool("quieto", distance(std::exchange(last, now), now) < kLeastStep);
  }

  Ticker ticker{kPeriod};
  Vec2 last{0, 0};
};

KORDO_COMPONENT(Footwork);

}  // namespace

void TrooperBrain::describe(Type<TrooperBrain>& type) {
  type.inherit<Shooter>();
  type.field("VelocidadEnemigo", &TrooperBrain::VelocidadEnemigo);
  type.ignore("Huir");
}

void TrooperBrain::onCreate() { watch(tag::PlayerWeapon); }

void TrooperBrain::look() {
  const auto hit = lineCast3D(position(), objetivo.position(), exceptLayers("Sectors"));
  if (!hit) {
    // The partner's arm has nothing for the line to meet: with nothing in the way, he is in plain view.
    if (partnerStandsForKordo() && objetivo == hero()) headForTarget();
    return;
  }
  if (hit->collider->object() == objetivo) return headForTarget();
  object().move(Direccion * frameSeconds());
}

void TrooperBrain::headForTarget() {
  Direccion = unit(objetivo.position() - position()) * VelocidadEnemigo;
  if (watchedHeroStands()) pursue();
}

void TrooperBrain::fireIfAfterHero() {
  if (objetivo == hero()) fireIfLoaded();
}

void TrooperBrain::succumb(Name death) {
  if (std::exchange(_enemyDead, true)) return;
  switchCollidersOff(object());
  object().send(death);
}

void switchRingOff(const ObjectRef& soldier) {
  if (const ObjectRef ring = soldier.child("Colliders")) ring.setActive(false);
}

}  // namespace kordo
