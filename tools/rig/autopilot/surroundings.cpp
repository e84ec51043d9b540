/*
 * Builds, at each look(), a fresh list of what the heroes must heed: dangers, foes, barrels,
 * pickups and a lit charge. lookAt() walks the scene tree and sorts each object by kind, tag and
 * component into the note methods. Only tracks_ carries knowledge from one look to the next, and
 * from it come velocities, the time spent in a state and where a grenade was headed. Barrels are
 * settled after the walk, because a chain reaction needs all of them known.
 */
#include "rig/autopilot/surroundings.h"

#include "engine/animation/animator.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/scene/scene_object.h"
#include "foundation/tags.h"
#include "rig/autopilot/kinds.h"
#include "rig/autopilot/obstacles.h"

namespace kordo::rig {
namespace {

constexpr Vec2 kBeyondTheView{1, 2};
constexpr Seconds kMemory = 1s;
constexpr float kFastestMover = 12;  // Units a second; anything quicker was put there.

// A hero's body, from his feet.
constexpr Rect kBody{{-0.13f, -0.05f}, {0.13f, 0.55f}};
constexpr float kFeet = 0.13f;

// How far things hurt, in units, and how soon, in seconds.
constexpr float kShellBlast = 0.4f;
constexpr float kEnemyGrenadeBlast = 0.5f + kFeet;
constexpr float kGrenadeBlast = 0.75f + kFeet;

constexpr float kChainReach = 1.1f;
constexpr float kChargeBlast = 2.5f;
constexpr float kArmourBerth = 0.25f;
constexpr float kGrenadeSpeed = 2.5f;
constexpr float kGrenadeFuse = 0.45f;
constexpr float kFuse = 1.5f;
constexpr float kFlameWarning = 2.5f;

// Widens an area by the hero's body, so that testing his feet alone against the result tells
// whether his body touches. A point at (1, 1) becomes the rectangle from (0.87, 0.45) to (1.13,
// 1.05).
Rect touchingBody(const Rect& area) { return {area.min - kBody.max, area.max - kBody.min}; }

bool isShown(const ObjectRef& object) {
  const Ref<SpriteRenderer> picture = object.find<SpriteRenderer>();
  return picture && picture->isEnabled();
}

/// A crate is known by its paint, and is full while its bubble shows.
Pickup describeCrate(const ObjectRef& crate) {
  Pickup pickup{crate, std::ranges::any_of(crate.children(), &ObjectRef::isActive), std::nullopt};
  const std::string_view paint = crate.get<SpriteRenderer>().sprite().id();
  if (paint.starts_with("grenade")) pickup.holds = Weapon::Grenade;
  if (paint.starts_with("tnt")) pickup.holds = Weapon::Tnt;
  if (paint.starts_with("bazooka")) pickup.holds = Weapon::Bazooka;
  return pickup;
}

Vec2 nearestHeroTo(Vec2 point) {
  std::optional<Vec2> nearest;
  for (const HeroSide& hero : bothHeroes()) {
    const ObjectRef body = hero.isAlive() ? hero.body() : ObjectRef();
    if (body && (!nearest || distance(body.position(), point) < distance(*nearest, point))) nearest = body.position();
  }
  // With no living hero to be found, the point itself is the answer, so a grenade first seen then
  // is expected to land where it is.
  return nearest.value_or(point);
}

}  // namespace

void Surroundings::look() {
  dangers.clear();
  foes.clear();
  barrels.clear();
  pickups.clear();
  litCharge.reset();
  // Zero stands for not yet known. The Bullet layer serves until a hero's shot is seen, whose own
  // layer then replaces it.
  if (shotLayer == 0) shotLayer = service<Layers>().number("Bullet");
  const Rect view = mainCamera().view();
  range_ = {view.min - kBeyondTheView, view.max + kBeyondTheView};
  for (const ObjectRef& root : rootObjects()) lookAt(root.node());
  followChainReactions();
  // Pruned after the walk, when whatever is still in view has a new seenAt. An object out of sight
  // for over a second starts afresh if it returns.
  std::erase_if(tracks_, [](const auto& each) { return gameTime() - each.second.seenAt > kMemory; });
}

void Surroundings::lookAt(SceneObject& node) {
  // An inactive object hides its whole subtree.
  if (!node.isActive()) return;
  // Crates are taken before the range is tested, which is why pickups cover the whole level.
  // Nothing beneath a crate is looked at.
  if (isCrate(node)) return pickups.push_back(describeCrate(&node));
  if (range_.contains(node.toWorld().origin)) {
    const ObjectRef object = &node;
    if (isFoe(node) || isArmour(node) || isLifeBar(node)) noteFoe(object);
    noteByTag(object);
    for (const Component* component : node.components()) noteByComponent(object, component->type().name());
    for (const auto& [what, radius] : avoided_) {
      // The word may be the object's tag, the start of its name or one of its components. The
      // danger lasts 1.5 seconds and is renewed at each look, so it is dodged and never counts as
      // a fixture.
      if (node.tag() != what && !node.name().view().starts_with(what.view()) && !hasComponent(node, what)) continue;
      dangers.push_back(
          {.area = spotAt(object.position()), .radius = radius, .velocity = track(object).velocity, .until = kFuse});
    }
  }
  // Children are visited even when their parent is out of range, as they may stand elsewhere.
  for (SceneObject* child : node.children()) lookAt(*child);
}

// Brings the memory of an object up to date and returns it. The time in since restarts whenever
// the state passed differs from the last one. The reference stays good while other objects are
// added, as an unordered_map does not move its elements.
const Surroundings::Track& Surroundings::track(const ObjectRef& object, Name state) {
  const Seconds now = gameTime();
  const auto [entry, isNew] =
      tracks_.try_emplace(object.node().serial(), Track{.position = object.position(), .since = now, .seenAt = now});
  Track& known = entry->second;
  // Set at first sight and never again: noteGrenade() takes it for the point at which the grenade
  // was thrown.
  if (isNew) known.destination = nearestHeroTo(known.position);
  // An object may be tracked several times within one look. The later calls find no time gone by,
  // and must not divide by it.
  if (now > known.seenAt) {
    const Vec2 velocity = (object.position() - known.position) / (now - known.seenAt).count();
    // A jump of 2 units in 0.1 seconds would be 20 a second, so it counts as a placement and
    // leaves no velocity.
    known.velocity = length(velocity) < kFastestMover ? velocity : Vec2{0, 0};
  }
  if (std::exchange(known.state, state) != state) known.since = now;
  known.position = object.position();
  known.seenAt = now;
  return known;
}

void Surroundings::noteByTag(const ObjectRef& object) {
  const Name kind = object.tag();
  if (kind.isOneOf(tag::BulletEnemy, tag::BulletTanque, tag::FallenRock)) {
    noteTouch(object, 0);
  } else if (kind == tag::Bullet && hasComponent(object.node(), "BulletRun")) {
    shotLayer = object.layer();
  } else if (kind == tag::Target && isShown(object)) {
    dangers.push_back({.area = spotAt(object.position()), .radius = kShellBlast, .from = kGrenadeFuse, .until = kFuse});
  }
}

void Surroundings::noteByComponent(const ObjectRef& object, Name component) {
  // A Mina with neither flag set is a lasting danger of its own extent. With "mina" set it becomes
  // a blast area for the next 1.5 seconds, and with "explosion" set it is no danger any more.
  if (component == "TrampaPinchos" || (component == "Mina" && !isSet(object, "mina") && !isSet(object, "explosion"))) {
    if (const auto area = extentOf(object)) dangers.push_back({*area, 2 * kFeet});
  } else if (component == "Mina" && !isSet(object, "explosion")) {
    dangers.push_back({.area = spotAt(object.position()), .radius = kGrenadeBlast, .until = kFuse});
  } else if (component == "Barril") {
    noteBarrel(object);
  } else if (component == "Fuego") {
    noteTouch(object, kFeet);
  } else if (component == "BulletLancha") {
    noteTouch(object, 0);  // A shot that does its own harm, and so has no enemy bullet's tag.
  } else if (component == "FlameController") {
    noteFlameJet(object);
  } else if (component.isOneOf("EnemyGranada", "GranadaNew")) {
    noteGrenade(object, component == "GranadaNew");
  } else if (component == "GranadaAlerta" && gameTime() - track(object).since < Seconds(kFuse + kGrenadeFuse)) {
    dangers.push_back({.area = spotAt(object.position()), .radius = kEnemyGrenadeBlast, .until = kFuse});
  } else if (component == "Tnt" && !object.childAt(0).isActive()) {
    litCharge = object.position();
    // Without an end or a velocity this is a fixture, so paths are planned round the full 2.5
    // units.
    dangers.push_back({spotAt(object.position()), kChargeBlast});
  }
}

void Surroundings::noteFoe(const ObjectRef& object) {
  const auto area = extentOf(object);
  if (!area || isWreck(object)) return;
  const bool isSoldier = hasComponent(object.node(), "DestroyEnemyBullet", "DestroyEnemyBulletGordito");
  foes.push_back({object, *area, track(object).velocity, isSoldier});
  // Touching a soldier is no danger in itself; the other foes are kept at a distance.
  if (!isSoldier) noteTouch(object, kArmourBerth);
}

void Surroundings::noteTouch(const ObjectRef& object, float margin) {
  // An object at rest gives a fixture here, to plan round; once it moves, it is something to
  // dodge.
  if (const auto area = extentOf(object)) dangers.push_back({touchingBody(*area), margin, track(object).velocity});
}

/// It lands where its hero stood, or aimed, when it was thrown.
void Surroundings::noteGrenade(const ObjectRef& grenade, bool isOwn) {
  const Track& known = track(grenade, isSet(grenade, "explosion") || isSet(grenade, "water") ? "down" : Name());
  const bool isDown = !known.state.empty();
  // Once down, it stays dangerous for 0.45 seconds.
  if (isDown && gameTime() - known.since > Seconds(kGrenadeFuse)) return;
  const ObjectRef marker = isOwn ? findByName("Marker") : ObjectRef();
  const Vec2 landing = isDown ? known.position : marker ? marker.position() : known.destination;
  // With 2 units to go, the flight takes 0.8 seconds, and the spot is dangerous from 0.35 to 1.25
  // seconds from now.
  const float flight = distance(known.position, landing) / kGrenadeSpeed;
  dangers.push_back({.area = spotAt(landing),
                     .radius = isOwn ? kGrenadeBlast : kEnemyGrenadeBlast,
                     .from = flight - kGrenadeFuse,
                     .until = flight + kGrenadeFuse});
}

void Surroundings::noteBarrel(const ObjectRef& barrel) {
  const Track& known = track(barrel, isSet(barrel, "explosion") ? "lit" : Name());
  if (known.state.empty()) return barrels.push_back(known.position);
  if (barrel.hasTag(tag::Finish) || gameTime() - known.since > Seconds(kFuse)) return;
  // Only queued for now: neighbours later in the tree may not have been noted yet.
  litBarrels_.push_back(known.position);
}

/// A barrel sets off its neighbours, and they theirs.
void Surroundings::followChainReactions() {
  while (!litBarrels_.empty()) {
    const Vec2 lit = litBarrels_.back();
    litBarrels_.pop_back();
    dangers.push_back({.area = spotAt(lit), .radius = kBarrelBlast, .until = kFuse});
    // A barrel that catches leaves the list at once, so it goes off a single time and the loop
    // ends. With barrels at 0, 1 and 2 units and the first lit, the second catches from the first
    // and the third from the second, though 2 units is beyond the reach of 1.1.
    std::erase_if(barrels, [&](Vec2 other) {
      const bool catches = distance(other, lit) < kChainReach;
      if (catches) litBarrels_.push_back(other);
      return catches;
    });
  }
}

void Surroundings::noteFlameJet(const ObjectRef& jet) {
  // Tracked before either return, so that an idle jet is remembered too and since marks the moment
  // its warning began.
  const Track& known = track(jet, jet.get<Animator>().state());
  const auto area = extentOf(jet, Colliders::All);
  if (!area || known.state == "Idle") return;
  // One second into the warning, the flame is due in 1.5 seconds, and the danger runs from then
  // until 3 seconds from now. Any state but Idle and Warning is dangerous now.
  const float from = known.state == "Warning" ? kFlameWarning - (gameTime() - known.since).count() : 0;
  dangers.push_back({.area = *area, .radius = kFeet, .from = from, .until = from + kFuse});
}

}  // namespace kordo::rig
