#pragma once

#include <array>
#include <bitset>
#include <deque>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/input/control.h"

namespace kordo {

/// A button as this frame sees it.
struct ButtonState {
  bool down = false;  ///< Went down in this frame.
  bool held = false;
  bool up = false;  ///< Came up in this frame.
};

enum class TouchPhase : std::uint8_t { Began, Held, Ended };

/// A finger on the screen, in pixels from the bottom left. It is listed one last time in the frame that it lifts.
struct Touch {
  int id = 0;
  Vec2 position{};
  TouchPhase phase = TouchPhase::Began;
};

/// One thing done to a control.
struct Feed {
  Control control;
  Vec2 value{};
  bool released = false;
};

/// The keyboard, mouse, touch screen and gamepads that the game sees. The window, the rig and tests all feed them the
/// same way. What is fed shows in the next frame; a press and its release never share a frame, so no tap is lost.
class VirtualDevices {
public:
  /// Sets a control until it is set again: 0 to 1 for a button, pixels for the mouse or a finger, notches for the
  /// wheel.
  void feed(Control control, Vec2 value) { feed(Feed{control, value}); }
  void feed(Feed change);
  void press(Control button) { feed(button, {1, 0}); }
  /// Lets go of a button, centres a stick or lifts a finger.
  void release(Control control) { feed(Feed{.control = control, .released = true}); }
  void type(std::string_view utf8) { pendingText_ += utf8; }
  /// A gamepad also counts as plugged in once it is fed. Unplugging lets go of everything on it.
  void plugGamepad(int pad, bool plugged);

  /// Takes in what was fed since the last frame.
  void beginFrame();

  /// A button's or an axis's value is in x.
  Vec2 value(Control control, Devices devices = Devices::all()) const { return read(now_, control, devices); }
  Vec2 previousValue(Control control, Devices devices = Devices::all()) const {
    return read(before_, control, devices);
  }
  /// The controls as one button: each of them can press it, and it is held while any of them is.
  ButtonState button(std::span<const Control> controls, Devices devices = Devices::all()) const;
  /// The mouse's left button, or the finger that came down first.
  ButtonState pointer() const;
  Vec2 pointerPosition() const { return pointerPosition_; }
  const std::vector<Touch>& touches() const { return touches_; }
  const std::string& typedText() const { return text_; }
  int gamepadCount() const { return static_cast<int>(plugged_.count()); }
  bool anyButtonDown() const { return anyButtonDown_; }

private:
  template <typename Enum, typename T = float>
  using PerValue = std::array<T, static_cast<std::size_t>(Enum::Count)>;

  struct Gamepad {
    PerValue<PadButton> buttons{};
    PerValue<Stick, Vec2> sticks{};

    Vec2 read(Control control) const;
  };

  struct State {
    PerValue<Key> keys{};
    PerValue<MouseButton> mouseButtons{};
    Vec2 mousePosition{};
    Vec2 mouseDelta{};
    Vec2 wheel{};
    std::array<Gamepad, kMaxGamepads> pads{};
    bool pointerHeld = false;
  };

  static Vec2 read(const State& state, Control control, Devices devices);
  static float& buttonIn(State& state, Control button);
  void feedDpad(int pad, Vec2 direction);
  /// Each of these is false when the change has to wait for the next frame.
  bool apply(const Feed& change);
  bool applyToButton(Control button, float value);
  bool applyToFinger(const Feed& change);
  void followFirstFinger();

  std::deque<Feed> pending_;
  std::string pendingText_;
  State now_;
  State before_;
  std::vector<Touch> touches_;
  std::string text_;
  std::bitset<kMaxGamepads> plugged_;
  Vec2 pointerPosition_{};
  std::optional<int> pointerFinger_;
  bool anyButtonDown_ = false;
};

}  // namespace kordo
