/*
 * Carries out the operations of a link on the object behind it, which node() reaches. The methods
 * are const because the link itself does not change. World-space setters convert through the
 * parent and end in the three local setters, which refuse numbers that are not finite and mark the
 * object as moved only if the value differs.
 */
#include "engine/scene/object_ref.h"

#include "engine/scene/world.h"

namespace kordo {
namespace {

void requireFinite(Vec2 value) {
  if (!std::isfinite(value.x) || !std::isfinite(value.y))
    throw FailedCall("gave a transform something that is no number");
}

}  // namespace

ObjectRef::ObjectRef(SceneObject* object) : ref_(object) {}
SceneObject& ObjectRef::node() const { return *ref_; }

Name ObjectRef::name() const { return node().name(); }
void ObjectRef::setName(Name name) const { node().setName(name); }
Name ObjectRef::tag() const { return node().tag(); }
void ObjectRef::setTag(Name tag) const { node().setTag(tag); }
int ObjectRef::layer() const { return node().layer(); }
void ObjectRef::setLayer(int layer) const { node().setLayer(layer); }
bool ObjectRef::isActive() const { return node().isActive(); }
bool ObjectRef::isActiveSelf() const { return node().isActiveSelf(); }
void ObjectRef::setActive(bool active) const { node().setActive(active); }
void ObjectRef::destroy(Seconds delay) const { World::current().destroyLater(node(), delay); }
void ObjectRef::send(Name message) const { node().send(message, {}); }
void ObjectRef::send(Name message, const Value& argument) const { node().send(message, argument); }

void ObjectRef::keepAcrossScenes() const {
  setParent({});
  // Only this object's own record is marked, not those of its descendants.
  node().kept_ = true;
}

const Affine& ObjectRef::toWorld() const { return node().toWorld(); }
Vec2 ObjectRef::position() const { return toWorld().origin; }
void ObjectRef::move(Vec2 offset) const { setPosition(position() + offset); }
Vec2 ObjectRef::up() const { return unit(toWorld().yAxis); }
Vec2 ObjectRef::localPosition() const { return node().localPosition_; }
float ObjectRef::localRotation() const { return node().localRotation_; }
Vec2 ObjectRef::localScale() const { return node().localScale_; }

void ObjectRef::setPosition(Vec2 position) const {
  if (position == this->position()) return;  // Rounding through the parent's space must not make it creep.
  setLocalPosition(node().parentSpace().inverse().point(position));
}

// A child's angle comes from its y axis, turned back by 90 degrees because that axis points at 90
// when the rotation is 0. A root returns the stored number, so 450 stays 450.
float ObjectRef::rotation() const { return node().parent() ? angleOf(rotated(up(), -90)) : localRotation(); }

void ObjectRef::setRotation(float degrees) const {
  node().parent() ? setUp(directionAt(degrees + 90)) : setLocalRotation(degrees);
}

void ObjectRef::setUp(Vec2 direction) const {
  // A zero vector has no angle to turn to.
  if (direction == Vec2{0, 0}) return;
  const SceneObject* above = node().parent();
  // The direction is brought into the parent's space first. For a root, {1, 0} lies at 0 degrees
  // and gives a local rotation of -90.
  setLocalRotation(angleOf(above ? above->toWorld().inverse().vector(direction) : direction) - 90);
}

void ObjectRef::setLocalPosition(Vec2 position) const {
  // Checked before the exchange, so that a refused value leaves the old one in place.
  requireFinite(position);
  // exchange() stores the new value and returns the old, which decides whether markMoved() is
  // needed.
  if (std::exchange(node().localPosition_, position) != position) node().markMoved();
}

void ObjectRef::setLocalRotation(float degrees) const {
  requireFinite({degrees, 0});
  if (std::exchange(node().localRotation_, degrees) != degrees) node().markMoved();
}

void ObjectRef::setLocalScale(Vec2 scale) const {
  requireFinite(scale);
  if (std::exchange(node().localScale_, scale) != scale) node().markMoved();
}

ObjectRef ObjectRef::parent() const { return node().parent(); }
void ObjectRef::setParent(const ObjectRef& parent) const { node().setParent(parent.ref_.get()); }
// Hands out a copy made of links, so a caller may loop over it while the object's children change.
List<ObjectRef> ObjectRef::children() const { return {node().children().begin(), node().children().end()}; }
int ObjectRef::childCount() const { return static_cast<int>(node().children().size()); }

ObjectRef ObjectRef::childAt(int index) const {
  if (index < 0 || index >= childCount()) failIndex(index, childCount());
  return node().children()[index];
}

ObjectRef ObjectRef::child(Name name) const {
  for (SceneObject* each : node().children()) {
    if (each->name() == name) return each;
  }
  return {};
}

// Takes one name per call and recurses on the rest. Only the first child of a name is followed,
// without going back to a second one. Names are matched here, whereas Instantiation::follow()
// matches ids.
ObjectRef ObjectRef::descendant(std::string_view path) const {
  const auto slash = path.find('/');
  const ObjectRef first = child(path.substr(0, slash));
  return slash == std::string_view::npos || !first ? first : first.descendant(path.substr(slash + 1));
}

std::string ObjectRef::path() const { return parent() ? parent().path() + "/" + name().str() : name().str(); }

const std::vector<Component*>& ObjectRef::components() const { return node().components(); }

Component& ObjectRef::add(const std::type_info& type) const {
  const ComponentType* registered = ComponentType::find(type);
  if (!registered) throw FailedCall(fmt::format("the class {} is not a registered component", type.name()));
  Component& component = node().addComponent(*registered, {}, true);
  // The component is already attached when waking starts, and the caller gets it only afterwards.
  SceneObject::wake({&node()});
  return component;
}

void ObjectRef::failMissing(const std::type_info& type) const {
  const ComponentType* registered = ComponentType::find(type);
  // A class that is not registered, such as a shared base or an interface, has no ComponentType,
  // so the C++ type name stands in.
  throw FailedCall(fmt::format("\"{}\" has no {}", path(), registered ? registered->name().view() : type.name()));
}

}  // namespace kordo
