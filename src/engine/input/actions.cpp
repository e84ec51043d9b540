/*
 * Reads action maps from JSON and turns the state of controls into action values and events.
 * Reader builds the maps, giving each action groups of sources, one group per binding or
 * composite. On each update an enabled map adds up every group, takes the strongest and hands the
 * result to change(), which stores it and tells the listener. The asset copies its devices and
 * binding mask to all its maps, where they count from the next update.
 */
#include "engine/input/actions.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/core/data.h"
#include "engine/input/input.h"

namespace kordo {
namespace {

using Json = nlohmann::json;

struct CompositePart {
  std::string_view composite;
  std::string_view name;
  Vec2 direction;
};

// An axis lies along x, so "negative" and "left" give the same direction.
const std::array<CompositePart, 6> kCompositeParts{{{"2DVector", "up", {0, 1}},
                                                    {"2DVector", "down", {0, -1}},
                                                    {"2DVector", "left", {-1, 0}},
                                                    {"2DVector", "right", {1, 0}},
                                                    {"1DAxis", "negative", {-1, 0}},
                                                    {"1DAxis", "positive", {1, 0}}}};

// A file that cannot be opened gives an empty text, which the JSON parser then reports as a fault.
std::string textOf(const std::filesystem::path& file) {
  std::ostringstream text;
  text << std::ifstream(file).rdbuf();
  return text.str();
}

}  // namespace

bool ActionBinding::matches(const ActionBinding& mask) const {
  // An empty field in the mask accepts anything, so a mask with only an action set matches all
  // bindings of that action.
  const auto fits = [](const std::string& own, const std::string& wanted) { return wanted.empty() || own == wanted; };
  return fits(name, mask.name) && fits(id, mask.id) && fits(path, mask.path) && fits(action, mask.action);
}

const Action* ActionMap::findAction(std::string_view nameOrId) const {
  const auto found = std::ranges::find_if(
      actions_, [&](const Action& action) { return action.name() == nameOrId || action.id() == nameOrId; });
  return found == actions_.end() ? nullptr : &*found;
}

const Action& ActionMap::action(std::string_view nameOrId) const {
  if (const Action* found = findAction(nameOrId)) return *found;
  throw DataError(fmt::format("{}:1: the map \"{}\" has no action \"{}\"", file_, name_, nameOrId));
}

void ActionMap::disable() {
  enabled_ = false;
  // Sets values to zero without triggering, so actions in progress are reported as canceled and
  // none stays held.
  for (Action& action : actions_) change(action, {0, 0}, false, false);
}

void ActionMap::update(const VirtualDevices& devices) {
  for (Action& action : actions_) {
    if (enabled_) update(action, devices);
  }
}

void ActionMap::update(Action& action, const VirtualDevices& devices) {
  Vec2 strongest{};
  ButtonState button;
  bool movedAgain = false;
  for (const std::vector<Action::Source>& binding : action.sources_) {
    Vec2 sum{};
    for (const Action::Source& source : binding) {
      // Sources keep the index of their binding, as its address could change while the list grows
      // during reading.
      if (bindingMask_ && !bindings_[source.binding].matches(*bindingMask_)) continue;
      const Vec2 value = devices.value(source.control, devices_);
      const ButtonState state = devices.button({&source.control, 1}, devices_);
      // A composite part scales its direction by the control's x: up and right held together give
      // (1, 1), and left and right cancel out. A plain binding adds its value as it is.
      sum += source.direction ? *source.direction * value.x : value;
      button.down |= state.down;
      button.held |= state.held;
      // Relative controls report movement, so two equal readings in a row are two moves and must
      // both trigger.
      movedAgain |= source.control.isRelative() && value != Vec2{};
    }
    // Bindings compete rather than add up. Squared lengths are enough to compare them, and on a
    // tie the earlier binding wins.
    if (glm::dot(sum, sum) > glm::dot(strongest, strongest)) strongest = sum;
  }

  if (action.isButton_) {
    // A button already held when the map starts to update has no fresh press, so it is ignored
    // until pressed again, unless initialStateCheck_ is set. Once in progress, it stays so while
    // held.
    const bool held = button.held && (button.down || action.inProgress_ || action.initialStateCheck_);
    // Triggers on a press, or on the first update that accepts a button held from before. Going on
    // holding does not trigger again.
    change(action, held ? strongest : Vec2{}, button.down || (held && !action.inProgress_), held);
  } else {
    const bool active = strongest != Vec2{};
    // A steady stick stays in progress but triggers only when its value changes.
    change(action, strongest, active && (movedAgain || strongest != action.value_), active);
  }
}

// The new state is stored before the listener is called, so a listener that looks at the action
// sees current values. One call can send Started and then Performed; a release sends Canceled.
void ActionMap::change(Action& action, Vec2 value, bool triggered, bool inProgress) {
  const bool wasInProgress = std::exchange(action.inProgress_, inProgress);
  action.value_ = value;
  action.triggered_ = triggered;
  if (!listener_) return;
  if (inProgress && !wasInProgress) listener_({action, ActionPhase::Started});
  if (triggered) listener_({action, ActionPhase::Performed});
  if (wasInProgress && !inProgress) listener_({action, ActionPhase::Canceled});
}

/// Turns the JSON text into maps. JSON values do not know their lines, so a fault is placed by the nearest id.
struct ActionAsset::Reader {
  std::string text;
  const std::string& file;
  std::string currentId{};

  [[noreturn]] void failAt(std::size_t offset, const std::string& what) const {
    throw DataError(fmt::format("{}:{}: {}", file, 1 + std::ranges::count(text.substr(0, offset), '\n'), what));
  }

  [[noreturn]] void fail(const std::string& what) const { failAt(text.find(currentId), what); }

  void readAll(ActionAsset& asset) {
    try {
      const Json json = Json::parse(text);
      for (const Json& map : json.at("maps")) asset.maps_.push_back(readMap(map));
      for (const Json& scheme : json.at("controlSchemes")) asset.controlSchemes_.push_back(scheme.at("name"));
    } catch (const Json::parse_error& error) {
      failAt(error.byte, error.what());
    } catch (const Json::exception& error) {
      fail(error.what());
    }
  }

  std::shared_ptr<ActionMap> readMap(const Json& json) {
    auto map = std::make_shared<ActionMap>();
    currentId = json.at("id");
    map->file_ = file;
    map->name_ = json.at("name");
    // Actions come before bindings, because bindLast() looks up each binding's action by name.
    for (const Json& action : json.at("actions")) map->actions_.push_back(readAction(action));
    std::string composite;
    for (const Json& entry : json.at("bindings")) {
      currentId = entry.at("id");
      map->bindings_.push_back({entry.at("name"), currentId, entry.at("path"), entry.at("action"),
                                entry.at("isComposite"), entry.at("isPartOfComposite")});
      const ActionBinding& binding = map->bindings_.back();
      // Parts follow their composite and keep its path. A plain binding clears it, so a stray part
      // after one is rejected by directionOf().
      if (!binding.isPartOfComposite) composite = binding.isComposite ? binding.path : "";
      bindLast(*map, composite);
    }
    return map;
  }

  Action readAction(const Json& json) {
    Action action;
    currentId = action.id_ = json.at("id");
    action.name_ = json.at("name");
    const std::string type = json.at("type");
    if (type != "Button" && type != "Value") fail(fmt::format(R"(expected "Button" or "Value", not "{}")", type));
    action.isButton_ = type == "Button";
    action.initialStateCheck_ = json.at("initialStateCheck");
    return action;
  }

  void bindLast(ActionMap& map, std::string_view composite) const {
    const ActionBinding& binding = map.bindings_.back();
    const auto action = std::ranges::find(map.actions_, binding.action, &Action::name);
    if (action == map.actions_.end()) fail(fmt::format("unknown action \"{}\"", binding.action));
    // A plain binding or a composite's head opens a new group, and parts join the last one. A
    // 2DVector with four parts thus becomes one group of four sources.
    if (!binding.isPartOfComposite || action->sources_.empty()) action->sources_.emplace_back();
    // The head names a kind of composite, not a control, so it adds no source.
    if (binding.isComposite) return;

    const std::optional<Control> control = Control::parse(binding.path);
    if (!control) fail(fmt::format("unknown control \"{}\"", binding.path));
    // The binding was just pushed, so its index is the size minus one.
    Action::Source source{map.bindings_.size() - 1, *control, std::nullopt};
    if (binding.isPartOfComposite) source.direction = directionOf(composite, binding.name);
    action->sources_.back().push_back(source);
  }

  Vec2 directionOf(std::string_view composite, std::string_view name) const {
    for (const CompositePart& part : kCompositeParts) {
      if (part.composite == composite && part.name == name) return part.direction;
    }
    fail(fmt::format(R"("{}" is not a part of a composite "{}")", name, composite));
  }
};

ActionAsset::ActionAsset(const std::string& path) : file_("data/" + path) {
  Reader{textOf(dataFolder() / path), file_}.readAll(*this);
  // Maps are handed to the input only after the whole file has been read, so a faulty file leaves
  // none tracked.
  for (const auto& map : maps_) input().track(map);
}

ActionMap& ActionAsset::map(std::string_view name) const {
  const auto found = std::ranges::find(maps_, name, &ActionMap::name);
  if (found == maps_.end()) throw DataError(fmt::format("{}:1: there is no action map \"{}\"", file_, name));
  return **found;
}

void ActionAsset::enable() {
  for (const auto& map : maps_) map->enable();
}

void ActionAsset::disable() {
  for (const auto& map : maps_) map->disable();
}

void ActionAsset::setDevices(Devices devices) {
  devices_ = devices;
  for (const auto& map : maps_) map->devices_ = devices;
}

void ActionAsset::setBindingMask(const std::optional<ActionBinding>& mask) {
  bindingMask_ = mask;
  for (const auto& map : maps_) map->bindingMask_ = mask;
}

}  // namespace kordo
