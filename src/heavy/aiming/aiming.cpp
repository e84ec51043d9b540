/*
 * Turns positions into what heavy enemies aim with: a bearing, a sector or band of it, a row of a
 * sector table, or a verdict on whether the line to a target is open. The functions keep no state
 * between calls, so a caller that needs the last verdict or target must hold it itself.
 */
#include "heavy/aiming/aiming.h"

#include <algorithm>

#include "foundation/tags.h"
#include "hero/projectiles/flight.h"

namespace kordo {
namespace {

constexpr float kFullTurn = 360;
constexpr int kFartherHeroOdds = 3;
// Bounds the casts of one `sightOfHero` call; when they run out there is no verdict.
constexpr int kMostSeenThrough = 8;
constexpr float kStepPast = 0.01f;

bool isPartOf(ObjectRef object, const ObjectRef& whole) {
  for (; object; object = object.parent()) {
    if (object == whole) return true;
  }
  return false;
}

}  // namespace

// A target to the right makes `from - to` point left, 180 degrees, giving 270 - 180 = 90. One
// straight up gives 270 + 90 = 360, which wraps to 0.
float bearing(Vec2 from, Vec2 to) {
  const float degrees = 270 - angleOf(unit(from - to));
  return degrees >= kFullTurn ? degrees - kFullTurn : degrees;
}

// With 8 sectors of 45 degrees, 22.5 gives 0 and so sector 1, 23 gives sector 2, and 350 rounds up
// to 8, which the remainder brings back to sector 1.
int compassSector(float degrees, int count) {
  const float width = kFullTurn / static_cast<float>(count);
  return static_cast<int>(std::ceil(degrees / width - 0.5f)) % count + 1;
}

// Rows must ascend by `upTo`, since the first match wins, and the table must not be empty.
int bandValue(std::span<const AimBand> bands, float degrees) {
  const auto band = std::ranges::find_if(bands, [degrees](const AimBand& each) { return degrees <= each.upTo; });
  return band == bands.end() ? bands.back().value : band->value;
}

// The result points into `table`, which must outlive it.
const AimSector* castForSector(std::span<const AimSector> table, Vec2 from, Vec2 to, LayerMask layers) {
  const auto hit = lineCast3D(from, to, layers);
  if (!hit) return nullptr;
  const auto row = std::ranges::find(table, hit->collider->name(), &AimSector::name);
  return row == table.end() ? nullptr : &*row;
}

bool hasClearLine(Vec2 from, const ObjectRef& target) {
  const auto hit = lineCast3D(from, target.position(), exceptLayers("Sectors"));
  // The partner's arm has no such collider: for him, nothing in the way is a clear line.
  if (!hit) return !target.find<Collider>();
  return hit->collider->object() == target;
}

std::optional<bool> sightOfHero(const ObjectRef& watcher, Vec2 target) {
  Vec2 from = watcher.position();
  for (int seenThrough = 0; seenThrough < kMostSeenThrough; ++seenThrough) {
    const auto hit = lineCast(from, target);
    if (!hit) return std::nullopt;
    if (hit->object().hasTag(tag::Player) || (partnerStandsForKordo() && hit->object().hasTag(tag::Player2)))
      return true;
    // Tested before the trigger check, so a trigger with either tag still hides him.
    if (hit->collider->hasTag(tag::Escenario, tag::Caja)) return false;
    if (!hit->collider->isTrigger() && !isPartOf(hit->collider->object(), watcher)) return std::nullopt;
    // Restarts just beyond the hit, or the next cast would begin on the border it has just met.
    from = hit->point + unit(target - from) * kStepPast;
  }
  return std::nullopt;
}

const HeroSide& chooseCoopTarget(Vec2 from, const HeroSide& current) {
  if (firstHero().isAlive() && secondHero().isAlive()) {
    return pickHeroToAimAt(from, kFartherHeroOdds) == firstHero().body() ? firstHero() : secondHero();
  }
  if (firstHero().isAlive()) return firstHero();
  return secondHero().isAlive() ? secondHero() : current;
}

}  // namespace kordo
