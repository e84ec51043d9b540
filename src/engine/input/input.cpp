/*
 * Answers for buttons and axes by name and drives the action maps. The constructor turns the paths
 * in the data file into controls, so later calls only look up a name and ask `devices_`. At the
 * input stage `onStage` first moves the devices to the new frame and then updates the tracked
 * maps, so that they read the new values.
 */
#include "engine/input/input.h"

#include "engine/core/log.h"
#include "engine/input/actions.h"

namespace kordo {
namespace {

const bool kChecked = addDataCheck([] { input(); });

std::vector<Control> controlsIn(const Data& paths) {
  std::vector<Control> controls;
  for (const Data& path : paths.items()) {
    const std::optional<Control> control = Control::parse(path.text());
    if (!control) path.fail(fmt::format("expected a control such as <Keyboard>/w, found \"{}\"", path.text()));
    controls.push_back(*control);
  }
  return controls;
}

}  // namespace

Input::Input() {
  reportingProblems([this] {
    const Data& file = dataFile("input/named.yaml");
    file.allowKeys({"buttons", "axes"});
    for (const auto& [name, paths] : file["buttons"].entries()) buttons_.push_back({name, controlsIn(paths)});
    for (const auto& [name, axis] : file["axes"].entries()) {
      axis.allowKeys({"negative", "positive"});
      axes_.push_back({name, controlsIn(axis["negative"]), controlsIn(axis["positive"])});
    }
  });
}

ButtonState Input::button(Name name, Devices devices) const {
  const auto found = std::ranges::find(buttons_, name, &NamedButton::name);
  if (found != buttons_.end()) return devices_.button(found->controls, devices);
  logError("There is no input button \"{}\"", name);
  return {};
}

float Input::axis(Name name, Devices devices) const {
  const auto found = std::ranges::find(axes_, name, &NamedAxis::name);
  if (found == axes_.end()) {
    logError("There is no input axis \"{}\"", name);
    return 0;
  }
  // Takes the strongest control instead of a sum: two held keys give 1, not 2. Starting at 0 drops
  // values below zero. With 1 on the positive side and 0.4 on the negative, the axis reads 0.6.
  const auto furthest = [&](const std::vector<Control>& controls) {
    float value = 0;
    for (const Control& control : controls) value = std::max(value, devices_.value(control, devices).x);
    return value;
  };
  return furthest(found->positive) - furthest(found->negative);
}

void Input::onStage(Stage stage) {
  if (stage != Stage::Input) return;
  devices_.beginFrame();
  std::erase_if(maps_, [](const std::weak_ptr<ActionMap>& map) { return map.expired(); });
  // The size is read anew on each turn, so a map added by a listener is updated in the same frame.
  // Iterators would not survive the vector's growth.
  for (std::size_t i = 0; i < maps_.size(); ++i) {  // A listener may add maps.
    // A listener may also let go of a map that is still to come; `lock` skips it, and keeps a
    // living one alive during its update.
    if (const auto map = maps_[i].lock()) map->update(devices_);
  }
}

}  // namespace kordo
