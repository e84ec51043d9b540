/*
 * Turns pieces of data into field values: links to objects and components, templates, scene names,
 * rectangles, message arguments and bindings. Loader resolves paths from the object being loaded,
 * and the decode overloads build on it. Bad data ends in a fail on the piece at fault, so the
 * message can point to it. A binding is checked here once and carried out later by its call
 * operator.
 */
#include "engine/scene/decode.h"

#include "engine/scene/instantiation.h"

namespace kordo {
namespace {

// A null object gives a null component without complaint, but an object that lacks a matching one
// is an error. An empty label accepts the first component of the right kind.
Component* componentOn(const ObjectRef& object, Name label, bool (*accepts)(Component*), const Data& blame) {
  if (!object) return nullptr;
  for (Component* component : object.components()) {
    if (accepts(component) && (label.empty() || component->label() == label)) return component;
  }
  blame.fail(fmt::format("\"{}\" has no component of the kind that this field links", blame.text()));
}

bool answers(const ObjectRef& object, Name message) {
  return std::ranges::any_of(object.components(), [&](const Component* each) { return each->type().message(message); });
}

}  // namespace

ObjectRef Loader::object(const Data& path) const {
  return path.isNothing() ? nullptr : job_.follow(object_, path.text(), path);
}

List<ObjectRef> Loader::objects(const Data& path) const {
  // Without the trailing mark the result has exactly one entry, which may be null.
  if (path.isNothing() || !path.text().ends_with("/*")) return {object(path)};
  const ObjectRef parent = object(path.withText(path.text().substr(0, path.text().size() - 2)));
  return parent ? parent.children() : List<ObjectRef>();
}

List<Component*> Loader::components(const Data& path, bool (*accepts)(Component*)) const {
  // One null rather than an empty list, so that component() accepts it as a link left blank.
  if (path.isNothing()) return {nullptr};
  const auto mark = path.text().find('#');
  const Name label = mark == std::string::npos ? Name() : Name(path.text().substr(mark + 1));
  List<Component*> found;
  for (const ObjectRef& each : objects(path.withText(path.text().substr(0, mark)))) {
    found.push_back(componentOn(each, label, accepts, path));
  }
  return found;
}

Component* Loader::component(const Data& path, bool (*accepts)(Component*)) const {
  const List<Component*> found = components(path, accepts);
  if (found.count() != 1) path.fail("expected a path to one object");
  return found[0];
}

void Loader::afterLoading(std::function<void()> check) const { job_.afterLoading(std::move(check)); }

std::shared_ptr<const Blueprint> Loader::linkTemplate(const Data& name) const {
  auto blueprint = service<BlueprintLibrary>().linkedTemplate(name);
  job_.noteTemplate(blueprint);
  return blueprint;
}

void decode(const Data& data, Loader& loader, List<ObjectRef>& out) {
  // A list in the data replaces the field's default entries. One item may add several objects, or
  // none if it names the children of a childless object.
  out.clear();
  for (const Data& item : data.expandedItems()) std::ranges::copy(loader.objects(item), std::back_inserter(out));
}

void decode(const Data& data, Loader& loader, TemplateRef& out) { out = TemplateRef(loader.linkTemplate(data)); }

void decode(const Data& data, Loader&, SceneName& out) {
  if (!sceneExists(data.name())) data.fail(fmt::format("there is no scene \"{}\"", data.text()));
  out = data.name();
}

void decode(const Data& data, Loader&, Rect& out) {
  const std::vector<Data>& parts = data.items();
  if (parts.size() != 4) data.fail("expected [x, y, width, height]");
  const Vec2 corner{parts[0].number(), parts[1].number()};
  // Stored as two corners: [1, 2, 3, 4] gives (1, 2) and (4, 6).
  out = {corner, corner + Vec2{parts[2].number(), parts[3].number()}};
}

void decode(const Data& data, Loader& loader, Value& out) {
  if (data.isList()) {
    out = data.vector();
  } else if (data.isMap()) {
    data.allowKeys({"object"});
    // The map form exists because a bare text would be read as a name, not as a path.
    out = loader.object(data.required("object"));
  } else if (data.isInteger()) {
    // Tested before the general number, so that 3 stays an integer while 3.5 becomes a float.
    out = data.integer();
  } else if (data.isNumber()) {
    out = data.number();
  } else {
    out = data.name().isOneOf("true", "false") ? Value(data.boolean()) : Value(data.name());
  }
}

void decode(const Data& data, Loader& loader, Binding& out) {
  data.allowKeys({"to", "send", "with", "active"});
  out.target_ = data["to"] ? loader.object(data["to"]) : loader.object();
  // Asks whether the key is there, not whether it is true, so "active: false" also takes this
  // branch. It leaves message_ empty, which is how the call operator tells switching from sending.
  if (data["active"]) {
    out.argument_ = data["active"].boolean();
    return;
  }
  out.message_ = data.required("send").name();
  decodeKey(data, "with", loader, out.argument_);
  // Works while loading, since it looks at the component classes and not at fields that may still
  // be unread. A null target skips the check.
  if (out.target_ && !answers(out.target_, out.message_)) {
    data.fail(fmt::format("nothing on \"{}\" answers \"{}\"", out.target_.name(), out.message_));
  }
}

void Binding::operator()() const {
  if (message_.empty()) {
    target_.setActive(argument_.as<bool>());
  } else {
    target_.send(message_, argument_);
  }
}

}  // namespace kordo
