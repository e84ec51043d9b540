/*
 * Finds an object that a route names and follows it until it is destroyed. Once search() has found
 * it, the parts that take the hits are fixed as marks. watch() must then run regularly, since it
 * alone sets which marks are down, and isDestroyed() and markFor() answer from that.
 */
#include "rig/autopilot/quarry.h"

#include "engine/scene/scene_object.h"
#include "rig/autopilot/kinds.h"
#include "rig/autopilot/obstacles.h"

namespace kordo::rig {
namespace {

// Matched from the end of the path upwards: for "Camp/Tower" the object must be Tower, by name or
// id, and its parent Camp. Running out of parents first is no match.
bool isNamed(const SceneObject* object, std::string_view path) {
  const std::size_t slash = path.rfind('/');
  const std::string_view last = path.substr(slash + 1);
  if (!object) return false;
  std::string_view name = object->name().view();
  if (name.ends_with("(Clone)")) name.remove_suffix(std::strlen("(Clone)"));
  if (name != last && object->id().view() != last) return false;
  return slash == std::string_view::npos || isNamed(object->parent(), path.substr(0, slash));
}

void collectNamed(SceneObject& object, std::string_view path, std::vector<ObjectRef>& found) {
  if (isNamed(&object, path)) found.emplace_back(&object);
  for (SceneObject* child : object.children()) collectNamed(*child, path, found);
}

}  // namespace

ObjectRef findNearest(std::string_view name, Vec2 place) {
  std::vector<ObjectRef> found;
  for (const ObjectRef& root : rootObjects()) collectNamed(root.node(), name, found);
  if (found.empty()) return {};
  return std::ranges::min(found, {}, [&](const ObjectRef& each) { return distance(each.position(), place); });
}

void Quarry::search() {
  if (isFound_ || !(object_ = findNearest(name_, place_))) return;
  isFound_ = true;
  place_ = object_.position();
  const bool isItselfTheMark = isBreakable(object_.node());
  // Life bars come first, then the object itself if breakable, then foes in it, then breakable
  // parts. Failing all, it is its own mark, so a found quarry never has an empty list, which
  // isDestroyed() would take for destroyed.
  if (!collectMarks(object_, isLifeBar) &&
      (isItselfTheMark || (!collectMarks(object_, isFoe) && !collectMarks(object_, isBreakable)))) {
    marks_.push_back({object_});
  }
}

bool Quarry::collectMarks(const ObjectRef& object, bool (*accepts)(const SceneObject&)) {
  if (accepts(object.node())) {
    marks_.push_back({object});
  } else {
    for (const ObjectRef& child : object.children()) collectMarks(child, accepts);
  }
  return !marks_.empty();
}

void Quarry::watch() {
  if (object_) place_ = object_.position();
  for (Mark& mark : marks_) {
    if (mark.isDown) continue;
    if (!mark.object || isWreck(mark.object) || (object_ && isWreck(object_))) {
      mark.isDown = true;
    } else if (!mark.object.isActive()) {
      // A part not yet seen active is still to come, so it does not count as down. An inactive foe
      // is not taken for a dead one either.
      mark.isDown = mark.wasActive && !isFoe(mark.object.node());
    } else {
      // Enemies duck, and sleep while they are far away.
      const bool isTouchable = extentOf(mark.object).has_value();
      mark.isDown = mark.wasTouchable && !isTouchable && !isFoe(mark.object.node());
      mark.wasActive = true;
      mark.wasTouchable |= isTouchable;
    }
  }
}

bool Quarry::isDestroyed() const { return isFound_ && std::ranges::all_of(marks_, &Mark::isDown); }

ObjectRef Quarry::markFor(Vec2 hunter) const {
  ObjectRef nearest;
  for (const Mark& mark : marks_) {
    if (mark.isDown || !mark.object || !mark.object.isActive()) continue;
    if (!nearest || distance(mark.object.position(), hunter) < distance(nearest.position(), hunter))
      nearest = mark.object;
  }
  return nearest;
}

}  // namespace kordo::rig
