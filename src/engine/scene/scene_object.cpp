/*
 * Keeps the tree of scene objects and what is derived from it: which objects are active, the name
 * and tag indexes, and cached world transforms. A new switch or parent goes through
 * updateActivity, which settles flags and indexes for the whole subtree before it makes the
 * life-cycle calls. Transforms are lazy: markMoved flags a subtree, and toWorld computes on the
 * next read. An object owns its children and components through plain pointers and deletes them in
 * its destructor.
 */
#include "engine/scene/scene_object.h"

#include "engine/scene/layers.h"
#include "engine/scene/world.h"

namespace kordo {
namespace {

constexpr int kDeepestMessages = 200;  // Two receivers that answer each other must not overflow the stack.

}  // namespace

SceneObject::SceneObject(Name name) : name_(name), serial_(World::current().nextSerial_++) {
  ++World::current().objectCount_;
}

SceneObject::~SceneObject() {
  // Deleting a child does not touch this list. Nor does this destructor take the object out of its
  // parent's list, so it must be detached first if the parent lives on.
  for (SceneObject* child : children_) delete child;
  while (!components_.empty()) deleteComponent(*components_.back());
  --World::current().objectCount_;
}

Component& SceneObject::addComponent(const ComponentType& type, Name label, bool enabled) {
  Component& component = *components_.emplace_back(type.make().release());
  component.object_ = this;
  component.type_ = &type;
  component.label_ = label;
  component.enabled_ = enabled;
  component.serial_ = World::current().nextSerial_++;
  return component;
}

void SceneObject::deleteComponent(Component& component) {
  // Comes first because cancel works on the component's own task list. The tasks stay in the
  // scheduler without an owner and are freed later.
  Scheduler::cancel(component, [](const Task&) { return true; });
  std::erase(components_, &component);
  delete &component;
}

bool SceneObject::listensTo(Hook hook) const {
  return std::ranges::any_of(components_, [&](const Component* each) { return each->type().overrides(hook); });
}

void SceneObject::setName(Name name) {
  ObjectIndex& index = World::current().byName_;
  // The index holds active objects only, and the entry has to be removed under the old name.
  if (active_) index.remove(name_, *this);
  name_ = name;
  if (active_) index.add(name_, *this);
}

void SceneObject::setTag(Name tag) {
  ObjectIndex& index = World::current().byTag_;
  if (active_) index.remove(tag_, *this);
  tag_ = tag;
  if (active_) index.add(tag_, *this);
}

void SceneObject::setLayer(int layer) {
  if (layer < 0 || layer >= Layers::kCount) failIndex(layer, Layers::kCount);
  if (std::exchange(layer_, layer) == layer) return;
  forEachComponent([](Component& component) { component.onLayerChanged(); });
}

void SceneObject::setActive(bool active) {
  if (std::exchange(activeSelf_, active) != active) updateActivity();
}

void SceneObject::updateActivity() {
  // The whole subtree changes before any call is made, so that each component can find all of the others.
  std::vector<SceneObject*> changed;
  collectActivityChanges(!parent_ || parent_->active_, changed);
  if (active_) return wake(changed);
  for (SceneObject* object : changed) {
    object->forEachComponent([](Component& component) {
      Scheduler::cancel(component, [](const Task& task) { return task.onSwitchOff == OnSwitchOff::Cancel; });
      component.updateRunning();
      if (component.created_) component.onDeactivate();
    });
  }
}

void SceneObject::collectActivityChanges(bool parentActive, std::vector<SceneObject*>& changed) {
  const bool active = parentActive && activeSelf_ && !dying_;
  // No change here means none below, so the walk stops: a child's state depends only on its
  // parent's state and its own flags.
  if (std::exchange(active_, active) == active) return;
  World& world = World::current();
  if (active) {
    world.byName_.add(name_, *this);
    world.byTag_.add(tag_, *this);
  } else {
    world.byName_.remove(name_, *this);
    world.byTag_.remove(tag_, *this);
  }
  changed.push_back(this);
  for (SceneObject* child : children_) child->collectActivityChanges(active, changed);
}

void SceneObject::wake(const std::vector<SceneObject*>& objects) {
  for (SceneObject* object : objects) object->forEachComponent([](Component& each) { each.createOnce(); });
  for (SceneObject* object : objects) object->forEachComponent([](Component& each) { each.updateRunning(); });
}

void SceneObject::callOnDestroy() {
  dying_ = true;
  forEachComponent([](Component& component) {
    // The flag is cleared before the call, so a second round does not repeat onDestroy. A
    // component that was never created gets none.
    if (std::exchange(component.created_, false)) component.onDestroy();
  });
  for (SceneObject* child : std::vector(children_)) child->callOnDestroy();
}

void SceneObject::send(Name message, const Value& argument) {
  static int depth = 0;
  if (!active_) return;
  if (depth >= kDeepestMessages) throw FailedCall(fmt::format("the message \"{}\" goes round in a circle", message));
  ++depth;
  forEachComponent([&](Component& component) {
    const ComponentType::Message* receiver = component.type().message(message);
    if (!receiver) return;
    component.createOnce();  // A message from another's onCreate may get here first.
    receiver->receive(component, argument);
  });
  --depth;
}

std::vector<SceneObject*>& SceneObject::siblings() const {
  return parent_ ? parent_->children_ : World::current().roots_;
}

void SceneObject::attachTo(SceneObject* parent) {
  // siblings() picks its list by parent_, so this must be set first; detach clears it last for the
  // same reason.
  parent_ = parent;
  siblings().push_back(this);
  markMoved();
}

void SceneObject::detach() {
  // What comes and goes often is at the end.
  std::vector<SceneObject*>& list = siblings();
  const auto place = std::find(list.rbegin(), list.rend(), this);
  // The base of a reverse iterator lies one place further on, hence the next: for the last of 3,
  // place is rbegin and next(place).base() points at index 2.
  if (place != list.rend()) list.erase(std::next(place).base());
  parent_ = nullptr;
}

void SceneObject::setParent(SceneObject* parent) {
  if (parent == parent_) return;
  for (const SceneObject* above = parent; above; above = above->parent_) {
    if (above == this) throw FailedCall("an object cannot become its own descendant");
  }
  // Must be worked out before detach, while toWorld still goes through the old parent.
  const Affine local = parent ? parent->toWorld().inverse() * toWorld() : toWorld();
  // The anchor comes off because parentSpace adds it again: with an origin at 5 and an anchor at
  // 2, 3 is stored.
  localPosition_ = anchoredInWorld_ ? localPosition_ : local.origin - anchor_;
  // An unturned y axis stands at 90 degrees, so 90 - 90 gives 0. Mirroring goes into the x scale,
  // which leaves the y axis fit to measure the angle by.
  localRotation_ = length(local.yAxis) > 0 ? angleOf(local.yAxis) - 90 : 0;
  localScale_ = {length(local.xAxis) * (local.mirrors() ? -1.f : 1.f), length(local.yAxis)};
  detach();
  attachTo(parent);
  updateActivity();
}

void SceneObject::setAnchor(Vec2 point, bool inWorld) {
  anchor_ = point;
  anchoredInWorld_ = inWorld;
  markMoved();
}

Affine SceneObject::parentSpace() const {
  Affine space = parent_ && !anchoredInWorld_ ? parent_->toWorld() : Affine{};
  space.origin = space.point(anchor_);
  return space;
}

void SceneObject::markMoved() {
  // A flagged object has flagged descendants, so nothing is left to do. Ten moves with no read of
  // toWorld between them cost one walk and one onTransformChanged per component.
  if (std::exchange(moved_, true)) return;
  for (Component* component : components_) {
    if (component->running_ && component->type().overrides(Hook::TransformChanged)) component->onTransformChanged();
  }
  for (SceneObject* child : children_) child->markMoved();
}

void SceneObject::updateTransform() const {
  if (parent_) parent_->toWorld();  // Even one that it ignores must not stay marked as moved.
  toWorld_ = parentSpace() * Affine::of(localPosition_, localRotation_, localScale_);
  moved_ = false;
}

}  // namespace kordo
