/*
 * Tests places and shots against the colliders in the physics contact space. FootProbe and
 * whatStops() both gather candidates through forEachNear(), which passes on what meets a given
 * layer, and then compare exact shapes. extentOf() works from an object's own colliders instead.
 */
#include "rig/autopilot/obstacles.h"

#include "engine/physics/physics.h"
#include "engine/scene/scene_object.h"
#include "rig/autopilot/kinds.h"

namespace kordo::rig {
namespace {

using physics::Part;
using physics::Proxy;

physics::Shape disc(float radius) { return {Figure{Figure::Kind::Circle, {Vec2{0, 0}}, radius}, glm::mat2(1)}; }

template <class Visit>
void forEachNear(const Rect& area, int meetingLayer, Visit visit) {
  physics::Space& space = service<physics::Physics>().contactSpace();
  space.refresh();
  const LayerMask layers = service<Layers>().meets(meetingLayer);
  space.query({physics::toBox2d(area.min), physics::toBox2d(area.max)}, [&](const Proxy& proxy) {
    if (layers.has(proxy.layer)) visit(proxy);
  });
}

// Climbs from the object through its parents. The whole itself counts as within, and running out
// of parents means outside.
bool isWithin(const SceneObject* object, const SceneObject& whole) {
  while (object && object != &whole) object = object->parent();
  return object != nullptr;
}

/// The share of the shot's way at which it meets that collider, or more than 1.
float shareUntil(const LineOfFire& shot, const Proxy& proxy) {
  // The shot is tried as three parallel lines, its two edges and its middle. Part shapes are
  // relative to their proxy, hence the shift by its position. The initial 2 remains if no line
  // hits, and is beyond every real share.
  const Vec2 side = rotated(unit(shot.to - shot.from), 90) * shot.halfWidth;
  float share = 2;
  for (const Part& part : proxy.parts) {
    for (const Vec2 offset : {side - proxy.position, -proxy.position, -side - proxy.position}) {
      // A shot that begins inside a shape gets nowhere.
      if (part.shape.contains(shot.from + offset)) return 0;
      if (const auto hit = part.shape.cast(shot.from + offset, shot.to + offset))
        share = std::min(share, hit->fraction);
    }
  }
  return share;
}

}  // namespace

std::optional<Rect> extentOf(const ObjectRef& object, Colliders which) {
  std::optional<Rect> extent;
  for (const Ref<Collider>& collider : object.findAll<Collider>()) {
    if (collider->isQueryOnly() || (which == Colliders::SwitchedOn && !collider->isRunning())) continue;
    const Figure figure = collider->worldFigure();
    for (const Vec2 point : figure.points) {
      if (!extent) extent = spotAt(point);
      // The radius widens every point, so a circle, which has just its centre, gets its full box:
      // centre (1, 1) and radius 0.5 give (0.5, 0.5) to (1.5, 1.5).
      extent = Rect{glm::min(extent->min, point - figure.radius), glm::max(extent->max, point + figure.radius)};
    }
  }
  return extent;
}

FootProbe::FootProbe(float radius, float berth)
    : feet_(disc(radius)), berth_(disc(berth)), heroLayer_(service<Layers>().number("PlayerLayer")) {}

Footing FootProbe::at(Vec2 place) const {
  Footing footing = Footing::Free;
  forEachNear(Rect::around(place, Vec2(2 * berth_.figure().radius)), heroLayer_, [&](const Proxy& proxy) {
    // Blocked is final, so the remaining proxies need no test.
    if (!proxy.solid || footing == Footing::Blocked) return;
    const bool yields = proxy.body && proxy.body->component && proxy.body->component->isDynamic();
    for (const Part& part : proxy.parts) {
      if (part.trigger || !berth_.overlaps(part.shape, proxy.position - place)) continue;
      const bool blocks = !yields && feet_.overlaps(part.shape, proxy.position - place);
      // Relies on the order of Footing, from Free through Tight to Blocked: one collider can
      // worsen the verdict but not improve it.
      footing = std::max(footing, blocks ? Footing::Blocked : Footing::Tight);
    }
  });
  return footing;
}

ObjectRef whatStops(const LineOfFire& shot, const ObjectRef& target) {
  const Rect swept{glm::min(shot.from, shot.to) - shot.halfWidth, glm::max(shot.from, shot.to) + shot.halfWidth};
  SceneObject* stopper = nullptr;
  float stoppedAt = 1;
  float hitAt = 1;
  forEachNear(swept, shot.layer, [&](const Proxy& proxy) {
    // The target is measured along the bare middle line, obstacles at the shot's full width. If
    // the query does not come across the target, 1 stands for the end of the shot.
    if (proxy.object == &target.node()) hitAt = shareUntil({shot.from, shot.to, 0, shot.layer}, proxy);
    if (!stopsShots(*proxy.object) || isWithin(proxy.object, target.node())) return;
    if (const float share = shareUntil(shot, proxy); share < stoppedAt) {
      stoppedAt = share;
      stopper = proxy.object;
    }
  });
  // With the target met at 0.7, a wall at 0.4 is returned, but one at 0.8 lies behind it and is
  // not.
  return stoppedAt < hitAt ? stopper : nullptr;
}

}  // namespace kordo::rig
