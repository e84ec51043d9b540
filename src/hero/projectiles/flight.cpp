/*
 * Holds the aiming, launching, cancelling and draw-order steps that projectiles share. The
 * functions keep no state of their own: they read the heroes' state or act on the object passed
 * in.
 */
#include "hero/projectiles/flight.h"

#include "engine/animation/animator.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "foundation/tags.h"

namespace kordo {
namespace {

constexpr float kArcBand = 0.5f;  // World units of throw per arc.
constexpr float kArcCount = 13;
constexpr float kLaunchImpulses = 3;
constexpr Seconds kCancelledShotLife = 0.3s;
constexpr int kOrderOverHero = 112;
constexpr int kOrderPastHero = 30;

}  // namespace

ObjectRef pickHeroToAimAt(Vec2 from, int odds) {
  if (partnerStandsForKordo()) return heroToWatch();  // No shot is wasted on a fallen Kordo.
  const ObjectRef first = firstHero().body();
  const ObjectRef second = RunState::cooperativo ? secondHero().body() : ObjectRef();
  if (!first || !second) return first ? first : second;
  const bool firstIsNearer = distance(from, first.position()) < distance(from, second.position());
  // The inequality swaps the choice when the chance comes up: with odds of 4 and the first hero
  // nearer, he is picked three times in four. Equal distances count the second as nearer.
  return firstIsNearer != oneChanceIn(odds) ? first : second;
}

Name arcFor(float distance) {
  // A throw of 0.5 gets arc 1, 0.7 gets floor(1.4) + 1 = 2, and from 6 units on it stays at 13.
  const float arc = distance <= kArcBand ? 1 : std::min(std::floor(distance / kArcBand) + 1, kArcCount);
  return std::to_string(static_cast<int>(arc));
}

void playArc(const ObjectRef& projectile, Vec2 landing) {
  const float length = distance(projectile.position(), landing);
  // A NaN length would pass through arcFor's comparisons to the cast to int, which is undefined
  // for it.
  if (!std::isnan(length)) projectile.get<Animator>().setBool(arcFor(length), true);
}

void pushTowards(const ObjectRef& projectile, Vec2 point) {
  // The unit vector makes the push equally strong for near and far points.
  projectile.get<RigidBody>().addImpulse(unit(point - projectile.position()) * kLaunchImpulses);
}

void cancelShot(const ObjectRef& shot) {
  if (const auto collider = shot.find<CircleCollider>()) collider->setEnabled(false);
  if (const auto picture = shot.find<SpriteRenderer>()) picture->setEnabled(false);
  shot.destroy(kCancelledShotLife);
}

void sortAroundHero(const ObjectRef& shot, const Collider& touched, bool entering) {
  // Leaving sets a fixed order and does not restore the one the shot had before.
  if (touched.hasTag(tag::Detector)) shot.get<SpriteRenderer>().setOrder(entering ? kOrderOverHero : kOrderPastHero);
}

}  // namespace kordo
