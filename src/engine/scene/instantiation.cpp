/*
 * Turns blueprints into scene objects in separate passes: build() makes the whole tree and queues
 * each component with its blueprint, readFields() loads the queued fields, and activity is settled
 * last. Thanks to that order a link may name an object that stands later in the data. One
 * Instantiation holds the queues of one job, and follow() resolves paths against the tree as it
 * stands. check() runs the same passes, then discards the objects instead of waking them.
 */
#include "engine/scene/instantiation.h"

#include "engine/scene/world.h"

namespace kordo {
namespace {

const std::vector<SceneObject*>& childrenOf(const SceneObject* object) {
  return object ? object->children() : World::current().roots();
}

// Scans on after the first match, so that two siblings with one id are reported as ambiguous
// instead of the first one winning. A null parent means the roots.
SceneObject* childCalled(const SceneObject* parent, Name id, const Data& blame) {
  SceneObject* found = nullptr;
  for (SceneObject* child : childrenOf(parent)) {
    if (child->id() != id) continue;
    if (found) blame.fail(fmt::format("several objects are called \"{}\"; give the one you mean an id", id));
    found = child;
  }
  return found;
}

/// Among an object's children, else its siblings, else its parent's siblings, and so on up to the roots.
SceneObject* nearestCalled(const SceneObject& from, Name id, const Data& blame) {
  // The loop runs one round past the topmost object, with a null scope, so that the roots are
  // searched too before it gives up.
  for (const SceneObject* scope = &from;; scope = scope->parent()) {
    if (SceneObject* found = childCalled(scope, id, blame)) return found;
    if (!scope) return nullptr;
  }
}

// Cuts off the first step with its slash: "Arm/Hand" gives "Arm" and leaves "Hand". The last step
// has no slash to remove, and min() keeps the cut within the text.
std::string_view takeStep(std::string_view& path) {
  const std::string_view step = path.substr(0, path.find('/'));
  path.remove_prefix(std::min(path.size(), step.size() + 1));
  return step;
}

}  // namespace

List<ObjectRef> Instantiation::addToScene(const std::vector<Blueprint>& blueprints) {
  Instantiation job;
  List<ObjectRef> roots;
  for (const Blueprint& blueprint : blueprints) roots.push_back(&job.build(blueprint, nullptr));
  job.readFields();
  job.previewTemplates();

  std::vector<SceneObject*> active;
  for (const ObjectRef& root : roots) root.node().collectActivityChanges(true, active);
  SceneObject::wake(active);
  return roots;
}

ObjectRef Instantiation::spawn(const Blueprint& blueprint, const Placement& placement) {
  Instantiation job;
  SceneObject& object = job.build(blueprint, placement.parent);
  // These overwrite what build() took from the blueprint, and do so before fields are read and
  // activity is updated, so both see the final place and id. They are local to placement.parent,
  // not world values.
  object.localPosition_ = placement.position.value_or(blueprint.position);
  object.localRotation_ = placement.rotation.value_or(blueprint.rotation);
  object.name_ = object.id_ = blueprint.name.str() + "(Clone)";
  job.readFields();
  object.updateActivity();
  return &object;
}

std::set<const ComponentType*> Instantiation::check(const std::vector<Blueprint>& blueprints, Links links) {
  Instantiation job(links);
  std::vector<SceneObject*> roots;
  for (const Blueprint& blueprint : blueprints) roots.push_back(&job.build(blueprint, nullptr));
  job.readFields();
  job.previewTemplates();
  for (auto root = roots.rbegin(); root != roots.rend(); ++root) discard(**root);
  return job.types_;
}

SceneObject& Instantiation::build(const Blueprint& blueprint, SceneObject* parent) {
  SceneObject& object = *new SceneObject(blueprint.name);  // The hierarchy owns it.
  object.attachTo(parent);
  object.id_ = blueprint.id;
  object.tag_ = blueprint.tag;
  object.layer_ = blueprint.layer;
  object.activeSelf_ = blueprint.active;
  object.localPosition_ = blueprint.position;
  object.localRotation_ = blueprint.rotation;
  object.localScale_ = blueprint.scale;
  for (const ComponentBlueprint& component : blueprint.components) {
    // The queue keeps plain pointers, so the blueprints must outlive the next readFields().
    unread_.emplace_back(&object.addComponent(*component.type, component.label, component.enabled), &component);
    types_.insert(component.type);
  }
  for (const Blueprint& child : blueprint.children) build(child, &object);
  return object;
}

void Instantiation::readFields() {
  // Each queue is moved out of its member first, so a discarded preview's components are not read
  // again when the next template is built. Checks wait until every queued field has been loaded.
  for (const auto& [component, blueprint] : std::exchange(unread_, {})) readFields(*component, *blueprint);
  for (const auto& check : std::exchange(checks_, {})) reportingProblems(check);
}

void Instantiation::readFields(Component& component, const ComponentBlueprint& blueprint) {
  Loader loader(*this, component.object().node());
  for (const auto& entry : blueprint.fields) {
    reportingProblems([&] {
      try {
        entry.first->load(component, entry.second, loader);
      } catch (const FailedCall& failure) {
        // Turns the failure into one of the data entry being read, so that the report is tied to
        // that entry.
        entry.second.fail(failure.what());
      }
    });
  }
  for (const ComponentType::Field& field : blueprint.type->fields()) {
    // A required field that the blueprint leaves out is a fault. With MayPointOutside only those
    // also marked requiredAlone are demanded.
    if (!field.required || (links_ == Links::MayPointOutside && !field.requiredAlone) ||
        std::ranges::any_of(blueprint.fields, [&](const auto& set) { return set.first == &field; })) {
      continue;
    }
    reportProblem(DataError(fmt::format("{}: {} on \"{}\" needs \"{}\"", blueprint.source.where(),
                                        blueprint.type->name(), component.object().path(), field.name)));
  }
}

void Instantiation::noteTemplate(const std::shared_ptr<const Blueprint>& blueprint) {
  // Templates are told apart by pointer, not by content. This also ends the loop in
  // previewTemplates() when templates link each other in a circle.
  if (std::ranges::find(templates_, blueprint) == templates_.end()) templates_.push_back(blueprint);
}

void Instantiation::previewTemplates() {
  // Goes by index because a push_back() in noteTemplate() may move the vector's storage.
  for (std::size_t i = 0; i < templates_.size(); ++i) {  // Reading one may add more.
    SceneObject& preview = build(*templates_[i], nullptr);
    // The preview stands among the roots while it is read; under its own id it could make a path
    // to a scene object of that id ambiguous.
    preview.id_ = "(Clone)";
    readFields();
    discard(preview);
  }
}

void Instantiation::discard(SceneObject& object) {
  object.detach();
  delete &object;
}

SceneObject* Instantiation::follow(const SceneObject& from, std::string_view path, const Data& blame) const {
  const std::string_view first = path.starts_with('/') ? std::string_view() : path.substr(0, path.find('/'));
  std::string_view rest = path;
  auto* place = const_cast<SceneObject*>(&from);
  bool outside = false;
  if (first.empty()) {
    // Drops the empty step before the slash; the next takeStep() names a root. "/Arm/Hand" leaves
    // "Hand" for the loop.
    takeStep(rest);
    place = childCalled(nullptr, takeStep(rest), blame);
    outside = !place;
  } else if (first != "." && first != "..") {
    place = nearestCalled(from, takeStep(rest), blame);
    outside = !place;
  }
  while (place && !rest.empty()) {
    const std::string_view step = takeStep(rest);
    if (step == ".") continue;
    outside = step == "..";
    place = outside ? place->parent() : childCalled(place, step, blame);
  }
  // `outside` tells how the search missed: no such root, no such name in sight, or a step above a
  // root. A child missing below a place already found leaves it false, and that fails whatever the
  // links may do.
  if (!place && !(outside && links_ == Links::MayPointOutside)) {
    blame.fail(fmt::format("there is no object \"{}\" in sight of \"{}\"", path, from.name()));
  }
  return place;
}

}  // namespace kordo
