#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/virtual_devices.h"

namespace kordo {

/// One entry of a map's binding list. A composite is followed by its parts, which are named after their directions.
struct ActionBinding {
  std::string name;
  std::string id;
  std::string path;
  std::string action;
  bool isComposite = false;
  bool isPartOfComposite = false;

  /// Whether this has the name, id, path and action of `mask`, as far as the mask gives them.
  bool matches(const ActionBinding& mask) const;
};

/// Something the player can do, whichever of its controls he does it with. Idle while its map is disabled.
class Action {
public:
  const std::string& name() const { return name_; }
  const std::string& id() const { return id_; }
  /// That of the binding pushed furthest. A button's or an axis's value is in x.
  Vec2 value() const { return value_; }
  /// In this frame a button was pressed, or a value changed to something other than zero.
  bool triggered() const { return triggered_; }
  bool inProgress() const { return inProgress_; }

private:
  friend class ActionMap;
  friend class ActionAsset;

  /// A bound control; as part of a composite, it pushes the value in one direction.
  struct Source {
    std::size_t binding = 0;
    Control control;
    std::optional<Vec2> direction;
  };

  std::string name_;
  std::string id_;
  bool isButton_ = false;
  /// Whether controls that are already held count when the action is enabled.
  bool initialStateCheck_ = false;
  /// One list for each plain or composite binding.
  std::vector<std::vector<Source>> sources_;
  Vec2 value_{};
  bool triggered_ = false;
  bool inProgress_ = false;
};

enum class ActionPhase : std::uint8_t { Started, Performed, Canceled };

/// What a map tells its listener.
struct ActionContext {
  const Action& action;
  ActionPhase phase;
};

/// Actions that are switched on and off together.
class ActionMap {
public:
  const std::string& name() const { return name_; }
  const std::vector<Action>& actions() const { return actions_; }
  const std::vector<ActionBinding>& bindings() const { return bindings_; }
  const Action* findAction(std::string_view nameOrId) const;
  /// Throws a `DataError` when there is no such action.
  const Action& action(std::string_view nameOrId) const;

  void enable() { enabled_ = true; }
  void disable();
  bool enabled() const { return enabled_; }

  /// The listener hears of every action that starts, is performed or is canceled, before the frame's components run.
  void setListener(std::function<void(const ActionContext&)> listener) { listener_ = std::move(listener); }

  /// Called by `Input` at the start of each frame.
  void update(const VirtualDevices& devices);

private:
  friend class ActionAsset;

  void update(Action& action, const VirtualDevices& devices);
  void change(Action& action, Vec2 value, bool triggered, bool inProgress);

  std::string file_;
  std::string name_;
  std::vector<Action> actions_;
  std::vector<ActionBinding> bindings_;
  std::function<void(const ActionContext&)> listener_;
  Devices devices_ = Devices::all();
  std::optional<ActionBinding> bindingMask_;
  bool enabled_ = false;
};

/// The action maps of one JSON file, for one user. They start disabled.
class ActionAsset {
public:
  /// Reads a file below the data folder. Throws a `DataError` when it is faulty.
  explicit ActionAsset(const std::string& path);
  ActionAsset(const ActionAsset&) = delete;
  ActionAsset& operator=(const ActionAsset&) = delete;

  /// Throws a `DataError` when there is no such map.
  ActionMap& map(std::string_view name) const;
  const std::vector<std::string>& controlSchemes() const { return controlSchemes_; }

  void enable();
  void disable();

  /// Only these devices work the actions.
  Devices devices() const { return devices_; }
  void setDevices(Devices devices);
  /// With a mask, only the bindings that match it work the actions.
  const std::optional<ActionBinding>& bindingMask() const { return bindingMask_; }
  void setBindingMask(const std::optional<ActionBinding>& mask);

private:
  struct Reader;

  std::string file_;
  std::vector<std::shared_ptr<ActionMap>> maps_;
  std::vector<std::string> controlSchemes_;
  Devices devices_ = Devices::all();
  std::optional<ActionBinding> bindingMask_;
};

}  // namespace kordo
