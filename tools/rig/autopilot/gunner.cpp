/*
 * Decides which foe a hero goes for, where he should stand to use a weapon, and when to fire.
 * Handling drives all three: a speed of zero marks what works by touch, fists and charges, which
 * need neither a lead nor a clear line. Hits and stances share one test for obstacles, with a
 * wider berth for stances. Grudges remember how long each foe has been picked, so that pickFoe can
 * turn to others. Both the hero and the surroundings are held by reference and must outlive the
 * gunner.
 */
#include "rig/autopilot/gunner.h"

#include "engine/graphics/camera.h"
#include "engine/scene/scene_object.h"
#include "foundation/tags.h"
#include "hero/body/hero.h"

namespace kordo::rig {
namespace {

/// From where a weapon is best used, in units from the mark, and how fast what it sends flies.
struct Handling {
  float least;
  float most;
  float speed;
};
constexpr Handling kRifle{1.5f, 3.2f, 7};
constexpr Handling kGrenade{1.3f, 3, 2.5f};
constexpr Handling kCharge{0, 0.4f, 0};
constexpr Handling kRocket{2.6f, 3.4f, 5};  // Beyond the reach at which its blast knocks the hero down.
constexpr Handling kFists{0, 0.32f, 0};

constexpr Vec2 kArm{0, 0.3f};
constexpr float kRifleRange = 5.4f;
constexpr float kThrowRange = 4.3f;
constexpr float kBrawlRange = 1.5f;
constexpr float kLeeway = 0.15f;
constexpr float kShotHalfWidth = 0.07f;
constexpr float kRoomyHalfWidth = 0.15f;
constexpr float kBarrelBerth = 1.5f;
// How far the camera shows, from the hero.
constexpr float kViewAhead = 3.5f;
constexpr float kViewBehind = 1.5f;
// A soldier 4 units away is preferred to armour at 2, which ranks as 5.
constexpr float kArmourCountsAsFarther = 3;

constexpr Seconds kShortestGrudge = 3.5s;
constexpr Seconds kTruce = 2s;
constexpr Seconds kThrowPause = 1s;

const Handling& handlingOf(Weapon weapon, bool bareHanded) {
  switch (weapon) {
    case Weapon::Grenade: return kGrenade;
    case Weapon::Tnt: return kCharge;
    case Weapon::Bazooka: return kRocket;
    default: return bareHanded ? kFists : kRifle;
  }
}

Rect areaOfMark(const ObjectRef& mark) { return extentOf(mark).value_or(spotAt(mark.position())); }

}  // namespace

bool Gunner::isBareHanded() const { return !hero_.body().get<Hero>().hasWeapons(); }

bool Gunner::isReadyToThrow() {
  // The pause is pushed on by each call made during a throw or while a charge is lit, so this has
  // to be asked in those frames too. If the last such call is at 10 s, he is ready at 11 s.
  if (hero_.throwing || surroundings_.litCharge) nextThrowAt_ = gameTime() + kThrowPause;
  return gameTime() >= nextThrowAt_;
}

const Foe* Gunner::pickFoe() {
  const Vec2 feet = hero_.body().position();
  const auto rank = [&](const Foe& foe) {
    return gapBetween(foe.area, feet) + (foe.isSoldier ? 0 : kArmourCountsAsFarther);
  };
  const Foe* best = nullptr;
  for (const Foe& foe : surroundings_.foes) {
    // Rank comes first, so the search for obstacles in canHit runs only for a foe that would take
    // the lead.
    if ((!best || rank(foe) < rank(*best)) && !isLeftAlone(foe) && canHit(foe)) best = &foe;
  }
  if (best) {
    Grudge& grudge = grudges_.try_emplace(best->object.node().serial(), Grudge{gameTime(), gameTime()}).first->second;
    // A foe not picked for two seconds starts afresh; without this he would be left alone again
    // right after his truce.
    if (gameTime() - grudge.lastAt >= kTruce) grudge.since = gameTime();
    grudge.lastAt = gameTime();
  }
  return best;
}

bool Gunner::isLeftAlone(const Foe& foe) const {
  const auto known = grudges_.find(foe.object.node().serial());
  if (known == grudges_.end()) return false;
  const auto [since, lastAt] = known->second;
  // A foe picked from 10 s until just past 13.5 s is passed over for two seconds. As lastAt stands
  // still meanwhile, the truce runs out by itself.
  return lastAt - since > kShortestGrudge && gameTime() - lastAt < kTruce;
}

bool Gunner::canHit(const Foe& foe) const {
  const Vec2 feet = hero_.body().position();
  const bool isInReach = isBareHanded() ? foe.isSoldier && gapBetween(foe.area, feet) < kBrawlRange
                                        : distance(foe.area.centre(), feet + kArm) < kRifleRange;
  return isInReach && mainCamera().view().overlaps(foe.area) &&
         !obstacleTo(foe.object, foe.area.centre(), feet, kShotHalfWidth);
}

ObjectRef Gunner::obstacleTo(const ObjectRef& mark, Vec2 point, Vec2 feet, float halfWidth) const {
  // The line starts 0.3 units from the arm towards the point, about where a shot would leave the
  // weapon.
  const Vec2 muzzle = moveTowards(feet + kArm, point, kArm.y);
  return whatStops({muzzle, point, halfWidth, surroundings_.shotLayer}, mark);
}

Goal Gunner::stanceFor(const ObjectRef& mark, Weapon weapon) const {
  const Handling& handling = handlingOf(weapon, isBareHanded());
  const Rect area = areaOfMark(mark);
  if (handling.speed == 0) return {area, handling.most};
  // The test keeps a copy of the mark's area as it is now, but a pointer to this gunner, so the
  // goal must not outlive him.
  return {area, handling.most, handling.least, [=, this](Vec2 feet) {
            const Vec2 point = area.centre();
            if (point.y > feet.y + kViewAhead || point.y < feet.y - kViewBehind) return false;
            // The leeway keeps an accepted spot a little inside the range that attack() asks for,
            // 4.15 units against 4.3.
            if (weapon != Weapon::Rifle) return distance(point, feet + kArm) < kThrowRange - kLeeway;
            return !obstacleTo(mark, point, feet, kRoomyHalfWidth);
          }};
}

Vec2 Gunner::aimPointOf(const ObjectRef& mark, Weapon weapon) const {
  const Vec2 point = areaOfMark(mark).centre();
  const float speed = handlingOf(weapon, isBareHanded()).speed;
  const auto foe = std::ranges::find(surroundings_.foes, mark, &Foe::object);
  if (foe == surroundings_.foes.end() || speed == 0) return point;
  // Leads the foe by the time of flight over the present distance: at 3.5 units a rifle shot takes
  // half a second, so a foe moving at 1 unit a second is aimed at half a unit ahead.
  return point + foe->velocity * distance(point, hero_.body().position()) / speed;
}

void Gunner::attack(const ObjectRef& mark, Weapon weapon, Intent& intent) const {
  const Handling& handling = handlingOf(weapon, isBareHanded());
  const Vec2 feet = hero_.body().position();
  const Vec2 point = aimPointOf(mark, weapon);
  const Rect area = areaOfMark(mark);
  const float gap = gapBetween(area, feet);
  intent.aim = point;
  intent.weapon = weapon;
  if (handling.speed == 0) {
    intent.fire = gap <= handling.most + kLeeway;
  } else if (weapon != Weapon::Rifle) {
    intent.fire = distance(point, feet) >= handling.least && distance(point, feet + kArm) < kThrowRange;
  } else {
    const ObjectRef obstacle = obstacleTo(mark, point, feet, kShotHalfWidth);
    // An obstacle does not hold his fire, unless it is a barrel close to him: the shot then goes
    // into whatever stands in the way.
    const ObjectRef struck = obstacle ? obstacle : mark;
    const bool blowsUpInHisFace = struck.hasTag(tag::Barril) && distance(struck.position(), feet) < kBarrelBerth;
    intent.fire = !blowsUpInHisFace && gap < kRifleRange && mainCamera().view().overlaps(area);
  }
}

}  // namespace kordo::rig
