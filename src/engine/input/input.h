#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/name.h"
#include "engine/input/virtual_devices.h"
#include "engine/scene/service.h"

namespace kordo {

class ActionMap;

/// What the player is doing in this frame. Positions are screen pixels from the bottom left.
class Input : public Service {
public:
  Input();

  ButtonState key(Key key) const { return stateOf(Control::of(key)); }
  /// A key, a mouse or gamepad button or a finger went down.
  bool anyButtonDown() const { return devices_.anyButtonDown(); }
  /// The characters typed in this frame, in UTF-8.
  const std::string& typedText() const { return devices_.typedText(); }

  /// The primary button: the mouse's left one, for which a finger counts too.
  ButtonState pointer() const { return devices_.pointer(); }
  /// Where the mouse or that finger last was.
  Vec2 pointerPosition() const { return devices_.pointerPosition(); }

  ButtonState mouseButton(MouseButton button) const { return stateOf(Control::of(button)); }
  Vec2 mousePosition() const { return devices_.value({Control::Kind::MousePosition}); }
  Vec2 mouseDelta() const { return devices_.value({Control::Kind::MouseDelta}); }
  /// Notches turned in this frame; away from the player is positive.
  float wheel() const { return devices_.value({Control::Kind::Wheel}).y; }
  const std::vector<Touch>& touches() const { return devices_.touches(); }

  int gamepadCount() const { return devices_.gamepadCount(); }
  ButtonState padButton(PadButton button) const { return stateOf(Control::of(button)); }
  Vec2 stick(Stick stick) const { return devices_.value(Control::of(stick)); }

  /// A button or an axis (-1 to 1) of data/input/named.yaml. An unknown name is logged and reads as idle.
  ButtonState button(Name name, Devices devices = Devices::all()) const;
  float axis(Name name, Devices devices = Devices::all()) const;

  bool systemPointerVisible() const { return systemPointerVisible_; }
  void showSystemPointer(bool visible) { systemPointerVisible_ = visible; }

  /// Where input comes in: for the window, the rig and tests.
  VirtualDevices& devices() { return devices_; }
  const VirtualDevices& devices() const { return devices_; }

  /// Keeps a map's actions up to date for as long as it lives.
  void track(std::weak_ptr<ActionMap> map) { maps_.push_back(std::move(map)); }

  void onStage(Stage stage) override;

private:
  struct NamedButton {
    Name name;
    std::vector<Control> controls;
  };

  struct NamedAxis {
    Name name;
    std::vector<Control> negative;
    std::vector<Control> positive;
  };

  ButtonState stateOf(Control control) const { return devices_.button({&control, 1}); }

  VirtualDevices devices_;
  std::vector<NamedButton> buttons_;
  std::vector<NamedAxis> axes_;
  std::vector<std::weak_ptr<ActionMap>> maps_;
  bool systemPointerVisible_ = true;
};

inline Input& input() { return service<Input>(); }

}  // namespace kordo
