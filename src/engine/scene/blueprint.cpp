/*
 * Builds trees of blueprints from scene and template data. Entries of a list become objects one by
 * one: repetition and parameters are substituted first, then a template is laid down, and the
 * entry's own keys are applied over it, with overrides of children last. Templates and included
 * scenes lead back into the same methods, so one shared depth counter stops endless recursion. A
 * faulty entry is reported without stopping the rest of its list. The last scene and the templates
 * built without arguments are kept for reuse.
 */
#include "engine/scene/blueprint.h"

#include <fmt/format.h>

#include "engine/scene/data_check.h"
#include "engine/scene/layers.h"
#include "engine/scene/repetition.h"

namespace kordo {
namespace {

// Counts template and scene files open inside one another, not the depth of children. Forty may be
// open at once; the next one fails.
constexpr int kDeepestNesting = 40;

const Data& sceneIndex() { return dataFile("scenes/index.yaml"); }

const Data& fileNamed(const Data& name, const std::string& folder) {
  const std::string path = fmt::format("{}/{}.yaml", folder, name.text());
  if (!dataFileExists(path)) name.fail(fmt::format("there is no file data/{}", path));
  return dataFile(path);
}

/// A file with the given arguments, and the defaults of its `params` for the rest, filled in.
Data withArguments(const Data& file, const Data& arguments) {
  // Unknown arguments are refused before anything is filled in, so a misspelt name is not silently
  // replaced by the default.
  for (const auto& [name, value] : arguments.entries()) {
    if (!file["params"][name]) value.fail(fmt::format("{} has no parameter \"{}\"", file.file(), name));
  }
  std::vector<Data::Entry> values;
  for (const auto& [name, fallback] : file["params"].entries()) {
    // A default may use parameters listed before it, with the values they ended up with: if `b`
    // defaults to `a` and the caller passes 5 for `a`, `b` is 5 too.
    values.emplace_back(name, arguments[name] ? arguments[name] : fallback.substituted(values));
  }
  return file.substituted(values);
}

bool isRemoval(const Data& value) { return value.isScalar() && value.text() == "remove"; }

void setField(ComponentBlueprint& component, const ComponentType::Field& field, const Data& value) {
  // A field has one entry at most, so a later value replaces the template's instead of joining it.
  std::erase_if(component.fields, [&](const auto& entry) { return entry.first == &field; });
  if (value.isNothing()) return;  // `field: ~` puts the default back.
  // They are read in the order of the class's description, however the data orders them.
  const auto place = std::ranges::find_if(component.fields, [&](const auto& entry) { return entry.first > &field; });
  // The order is that of the field addresses, which relies on a type's fields lying in one
  // sequence in memory. With the first and third set, the second goes between them.
  component.fields.emplace(place, &field, value);
}

void setFields(ComponentBlueprint& component, const Data& fields) {
  const ComponentType& type = *component.type;
  // A bare value goes to the shorthand field, if the type has one. Nothing at all must not,
  // because `setField` would take it as a wish to clear that field.
  if (!fields.isMap() && type.shorthand() && !fields.isNothing()) return setField(component, *type.shorthand(), fields);
  for (const auto& [name, value] : fields.entries()) {
    // Tested before the type's own fields, so a field with this name could not be reached from
    // data.
    if (name == "enabled") {
      component.enabled = value.boolean();
    } else if (const ComponentType::Field* field = type.field(name)) {
      setField(component, *field, value);
    } else {
      std::vector<Name> known;
      for (const auto& each : type.fields()) known.push_back(each.name);
      value.fail(fmt::format("{} has no field \"{}\"; it has: {}", type.name(), name, fmt::join(known, ", ")));
    }
  }
}

/// Adds, changes or removes the component that a key such as `AudioSource#cry` names.
void applyComponent(std::string_view key, const Data& fields, Blueprint& blueprint) {
  // `AudioSource#cry` gives the type `AudioSource` and the label `cry`. Without a mark the whole
  // key is the type and the label is empty. Type and label together pick the component, so one
  // object can hold several of a type.
  const auto mark = key.find('#');
  const Name label = mark == std::string_view::npos ? Name() : Name(key.substr(mark + 1));
  const ComponentType* type = ComponentType::find(key.substr(0, mark));
  if (!type) fields.fail(fmt::format("unknown component or key \"{}\"", key));

  auto& components = blueprint.components;
  auto found =
      std::ranges::find_if(components, [&](const auto& each) { return each.type == type && each.label == label; });
  if (isRemoval(fields)) {
    if (found == components.end()) fields.fail(fmt::format("there is no {} to remove", key));
    components.erase(found);
    return;
  }
  // `found` is the end here, so a new component goes last, while a changed one keeps its place.
  if (found == components.end()) found = components.insert(found, {.type = type, .label = label});
  found->source = fields;
  setFields(*found, fields);
}

Name idOf(const Blueprint& blueprint) { return blueprint.id.empty() ? blueprint.name : blueprint.id; }

}  // namespace

/// Stops a file that uses or includes itself.
struct BlueprintLibrary::Nesting {
  // Failing before the count goes up keeps it balanced, since the destructor does not run for an
  // object whose constructor threw.
  Nesting(int& depth, const Data& blame) : depth(depth) {
    if (depth >= kDeepestNesting) blame.fail("this file uses itself");
    ++depth;
  }
  ~Nesting() { --depth; }

  int& depth;
};

std::vector<Name> BlueprintLibrary::sceneNames() const {
  std::vector<Name> names;
  reportingProblems([&] {
    for (const auto& [name, file] : sceneIndex().entries()) names.push_back(name);
  });
  return names;
}

bool BlueprintLibrary::hasScene(Name name) const { return std::ranges::count(sceneNames(), name) > 0; }

Name BlueprintLibrary::firstScene() const {
  const std::vector<Name> names = sceneNames();
  return names.empty() ? Name() : names.front();
}

const std::vector<Blueprint>& BlueprintLibrary::scene(Name name) {
  if (name != cachedSceneName_ || name.empty()) {
    // The name is cleared first, so a load that fails halfway cannot pass for a cached scene. The
    // returned reference is to the cache, and loading another scene overwrites what it shows.
    cachedSceneName_ = {};
    // `objects` reports faults without passing them on, so comparing the count before and after is
    // how they are noticed here.
    const int faults = dataFaultsMet();
    const Data& file = fileNamed(sceneIndex().required(name), "scenes");
    file.allowKeys({"objects"});
    cachedScene_ = objects(file["objects"]);
    if (dataFaultsMet() == faults) cachedSceneName_ = name;  // A faulty scene says so again when it is asked for.
  }
  return cachedScene_;
}

std::vector<Blueprint> BlueprintLibrary::objects(const Data& list) {
  std::vector<Blueprint> result;
  for (const Data& entry : list.expandedItems()) reportingProblems([&] { addObjects(entry, result); });
  return result;
}

std::shared_ptr<const Blueprint> BlueprintLibrary::linkedTemplate(const Data& link) {
  if (link.isMap()) {
    auto& [keptAlive, blueprint] = templatesInPlace_[link.identity()];
    // The map's key is a bare pointer. Holding the data keeps that address from being reused by
    // another node, which would then be given this blueprint.
    keptAlive = link;
    if (!blueprint) blueprint = std::make_shared<Blueprint>(object(link, link["use"]));
    return blueprint;
  }
  // The reference stays good while nested templates add entries to the map. It is null until the
  // build succeeds, so a failed template is tried again, and one that uses itself recurses until
  // `Nesting` stops it.
  std::shared_ptr<const Blueprint>& blueprint = templates_[link.name()];
  if (!blueprint) {
    const Nesting nesting(depth_, link);
    const Data file = withArguments(fileNamed(link, "templates"), {});
    blueprint = std::make_shared<Blueprint>(object(file, file["use"]));
  }
  return blueprint;
}

void BlueprintLibrary::addObjects(const Data& entry, std::vector<Blueprint>& out) {
  if (entry["include"]) return addIncluded(entry, out);
  for (const Copy& copy : copiesOf(entry)) {
    const Data filled = entry.substituted(copy.values);
    Blueprint blueprint = object(filled, copy.use.substituted(copy.values));
    // Added to the entry's own place: `at: [10, 0]` with an offset of 3 along x ends at 13. The
    // copy's changes come afterwards, so an `at` among them replaces the sum.
    blueprint.position += copy.offset;
    blueprint.rotation += copy.rotation;
    blueprint.scale *= copy.scale;
    if (copy.changes) apply(copy.changes, blueprint);
    out.push_back(std::move(blueprint));
  }
}

void BlueprintLibrary::addIncluded(const Data& entry, std::vector<Blueprint>& out) {
  entry.allowKeys({"include", "with", "at", "override"});
  const Nesting nesting(depth_, entry);
  const Data file = withArguments(fileNamed(entry["include"], "scenes"), entry["with"]);
  file.allowKeys({"params", "objects"});
  std::vector<Blueprint> included = objects(file["objects"]);
  // Overrides are applied before the shift, so their places are in the included scene's own terms:
  // an override to `[2, 0]` in a scene included at `[10, 0]` ends at `[12, 0]`.
  applyOverrides(entry["override"], included);
  for (Blueprint& blueprint : included) {
    if (entry["at"]) blueprint.position += entry["at"].vector();
    out.push_back(std::move(blueprint));
  }
}

Blueprint BlueprintLibrary::object(const Data& entry, const Data& use) {
  if (entry["with"] && !use) entry["with"].fail("\"with\" needs a template to \"use\"");
  Blueprint blueprint = use ? fromTemplate(use, entry["with"]) : Blueprint{};
  apply(entry, blueprint);
  return blueprint;
}

Blueprint BlueprintLibrary::fromTemplate(const Data& name, const Data& arguments) {
  // Without arguments the result is the same for each use, so the kept blueprint is copied. With
  // arguments it is built anew.
  if (arguments.isNothing()) return *linkedTemplate(name.withText(name.text()));
  const Nesting nesting(depth_, name);
  const Data file = withArguments(fileNamed(name, "templates"), arguments);
  return object(file, file["use"]);
}

void BlueprintLibrary::apply(const Data& entry, Blueprint& blueprint) {
  for (const auto& [key, value] : entry.entries()) {
    if (key.isOneOf("use", "with", "params", "override") || isRepetitionKey(key)) continue;
    if (key == "name") {
      blueprint.name = value.name();
    } else if (key == "id") {
      blueprint.id = value.name();
    } else if (key == "tag") {
      blueprint.tag = value.name();
    } else if (key == "layer") {
      blueprint.layer = service<Layers>().read(value);
    } else if (key == "active") {
      blueprint.active = value.boolean();
    } else if (key == "at") {
      blueprint.position = value.vector();
    } else if (key == "rotation") {
      blueprint.rotation = value.number();
    } else if (key == "scale") {
      blueprint.scale = value.isList() ? value.vector() : Vec2(value.number());
    } else if (key == "children") {
      // Children are appended, so those of the template stay and come first.
      std::ranges::move(objects(value), std::back_inserter(blueprint.children));
    } else {
      // Any other key names a component. Its fault is reported here, so the object keeps its
      // remaining keys.
      reportingProblems([&, &key = key, &value = value] { applyComponent(key.view(), value, blueprint); });
    }
  }
  // Done after the loop, so that overrides reach the entry's own children as well as the
  // template's, wherever the key stands.
  applyOverrides(entry["override"], blueprint.children);
}

void BlueprintLibrary::applyOverrides(const Data& overrides, std::vector<Blueprint>& objects) {
  for (const auto& [path, changes] : overrides.entries()) {
    std::vector<Blueprint>* level = &objects;
    // Walks one id per turn: `tower/lamp` finds `tower` among the objects, then `lamp` among its
    // children, and changes that one. Where siblings share an id, the first is taken.
    for (std::string_view rest = path.view();;) {
      const auto slash = rest.find('/');
      const auto found = std::ranges::find(*level, Name(rest.substr(0, slash)), idOf);
      if (found == level->end()) changes.fail(fmt::format("there is no \"{}\" to override", path));
      if (slash == std::string_view::npos) {
        isRemoval(changes) ? void(level->erase(found)) : apply(changes, *found);
        break;
      }
      level = &found->children;
      rest.remove_prefix(slash + 1);
    }
  }
}

}  // namespace kordo
