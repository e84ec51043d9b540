#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace kordo {

// clang-format off
/// Keys are named by their place on a US keyboard, so W, A, S and D stay together on every layout.
enum class Key : std::uint8_t {
  A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
  Digit0, Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9,
  F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
  Space, Enter, Escape, Tab, Backspace, Delete, Home, End, Shift,
  Up, Down, Left, Right, KeypadPlus, KeypadMinus, KeypadEnter,
  Count
};

enum class MouseButton : std::uint8_t { Left, Right, Middle, Count };

enum class PadButton : std::uint8_t {
  South, East, West, North, LeftShoulder, RightShoulder, LeftTrigger, RightTrigger, Start, Select,
  DpadUp, DpadDown, DpadLeft, DpadRight,
  Count
};
// clang-format on

enum class Stick : std::uint8_t { Left, Right, Count };

inline constexpr int kMaxGamepads = 4;
inline constexpr int kMaxFingers = 10;

/// One thing that a player can move or press, written as a path such as `<Keyboard>/w` (see docs/input.md).
struct Control {
  enum class Kind : std::uint8_t { Key, MouseButton, MousePosition, MouseDelta, Wheel, PadButton, Stick, Dpad, Finger };
  /// The whole of a two-dimensional control, one of its axes, or how far it goes in one direction.
  enum class Part : std::uint8_t { Whole, X, Y, Up, Down, Left, Right };
  /// Reading answers for every gamepad; feeding goes to the first.
  static constexpr int kAnyPad = -1;

  static std::optional<Control> parse(std::string_view path);
  static constexpr Control of(Key key) { return {Kind::Key, static_cast<int>(key)}; }
  static constexpr Control of(MouseButton button) { return {Kind::MouseButton, static_cast<int>(button)}; }
  static constexpr Control of(PadButton button, int pad = kAnyPad) {
    return {Kind::PadButton, static_cast<int>(button), pad};
  }
  static constexpr Control of(Stick stick, int pad = kAnyPad) { return {Kind::Stick, static_cast<int>(stick), pad}; }
  static constexpr Control finger(int id) { return {Kind::Finger, id}; }

  bool isButton() const { return kind == Kind::Key || kind == Kind::MouseButton || kind == Kind::PadButton; }
  bool onGamepad() const { return kind == Kind::PadButton || kind == Kind::Stick || kind == Kind::Dpad; }
  /// Reports movement since the last frame, and is back at zero in the next.
  bool isRelative() const { return kind == Kind::MouseDelta || kind == Kind::Wheel; }

  Kind kind = Kind::Key;
  int index = 0;  ///< Which key, button, stick or finger.
  int pad = kAnyPad;
  Part part = Part::Whole;
};

/// A choice of devices, for two players who share one machine.
class Devices {
public:
  static constexpr Devices all() { return Devices(kKeyboardAndMouse | kGamepads); }
  static constexpr Devices none() { return Devices(0); }
  static constexpr Devices keyboardAndMouse() { return Devices(kKeyboardAndMouse); }
  static constexpr Devices gamepads() { return Devices(kGamepads); }
  static constexpr Devices gamepad(int pad) { return Devices(1U << pad); }

  constexpr Devices operator|(Devices other) const { return Devices(bits_ | other.bits_); }
  constexpr bool operator==(const Devices&) const = default;
  constexpr bool hasKeyboardAndMouse() const { return (bits_ & kKeyboardAndMouse) != 0; }
  constexpr bool hasGamepad(int pad) const { return (bits_ & (1U << pad)) != 0; }

private:
  static constexpr unsigned kKeyboardAndMouse = 1U << kMaxGamepads;
  static constexpr unsigned kGamepads = kKeyboardAndMouse - 1;

  constexpr explicit Devices(unsigned bits) : bits_(bits) {}

  unsigned bits_;
};

}  // namespace kordo
