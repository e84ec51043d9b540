/*
 * Turns the text of a control path into a `Control`, or into nothing when no table knows it.
 * `parse` splits the path at its first slash, picks the device, and hands the rest to the lookup
 * for that device. A name's place in its table is the number stored in the control, so tables and
 * enumerations have to change together. Names are compared exactly, case included.
 */
#include "engine/input/control.h"

#include <algorithm>
#include <array>
#include <span>

namespace kordo {
namespace {

using Kind = Control::Kind;

// Each table is in the order of its enumeration.
// clang-format off
constexpr auto kKeyNames = std::to_array<std::string_view>({
    "a", "b", "c", "d", "e", "f", "g", "h", "i", "j", "k", "l", "m",
    "n", "o", "p", "q", "r", "s", "t", "u", "v", "w", "x", "y", "z",
    "0", "1", "2", "3", "4", "5", "6", "7", "8", "9",
    "f1", "f2", "f3", "f4", "f5", "f6", "f7", "f8", "f9", "f10", "f11", "f12",
    "space", "enter", "escape", "tab", "backspace", "delete", "home", "end", "shift",
    "upArrow", "downArrow", "leftArrow", "rightArrow", "numpadPlus", "numpadMinus", "numpadEnter"});
constexpr auto kPadButtonNames = std::to_array<std::string_view>({
    "buttonSouth", "buttonEast", "buttonWest", "buttonNorth",
    "leftShoulder", "rightShoulder", "leftTrigger", "rightTrigger", "start", "select",
    "dpad/up", "dpad/down", "dpad/left", "dpad/right"});
// clang-format on
constexpr auto kMouseButtonNames = std::to_array<std::string_view>({"leftButton", "rightButton", "middleButton"});
constexpr auto kStickNames = std::to_array<std::string_view>({"leftStick", "rightStick"});
// Looked up with what is left after the control's own name, which is why the slash belongs to the
// entries: "delta/x" without "delta" is "/x".
constexpr auto kPartNames = std::to_array<std::string_view>({"", "/x", "/y", "/up", "/down", "/left", "/right"});
constexpr auto kGamepadNames =
    std::to_array<std::string_view>({"<Gamepad1>", "<Gamepad2>", "<Gamepad3>", "<Gamepad4>"});
constexpr auto kFingerNames = std::to_array<std::string_view>({"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"});

// These catch a name too many or too few, but not two names in the wrong order.
static_assert(kKeyNames.size() == static_cast<std::size_t>(Key::Count));
static_assert(kPadButtonNames.size() == static_cast<std::size_t>(PadButton::Count));
static_assert(kGamepadNames.size() == kMaxGamepads && kFingerNames.size() == kMaxFingers);

std::optional<int> indexIn(std::span<const std::string_view> names, std::string_view name) {
  const auto found = std::ranges::find(names, name);
  if (found == names.end()) return std::nullopt;
  return static_cast<int>(found - names.begin());
}

std::optional<Control> listed(Kind kind, std::span<const std::string_view> names, std::string_view name) {
  if (const auto index = indexIn(names, name)) return Control{kind, *index};
  return std::nullopt;
}

/// `whole` when the text is its name, or a part of it when the name is followed by "/x", "/up" and so on.
std::optional<Control> twoDimensional(Control whole, std::string_view name, std::string_view text) {
  // A longer word that merely starts with the name fails at the part lookup: "deltas" leaves "s",
  // which is no part.
  if (!text.starts_with(name)) return std::nullopt;
  const auto part = indexIn(kPartNames, text.substr(name.size()));
  if (!part) return std::nullopt;
  whole.part = static_cast<Control::Part>(*part);
  return whole;
}

std::optional<Control> onMouse(std::string_view text) {
  // A position has no parts, so "position/x" matches nothing below either and is refused.
  if (text == "position") return Control{Kind::MousePosition};
  if (const auto delta = twoDimensional({Kind::MouseDelta}, "delta", text)) return delta;
  if (const auto wheel = twoDimensional({Kind::Wheel}, "scroll", text)) return wheel;
  return listed(Kind::MouseButton, kMouseButtonNames, text);
}

std::optional<Control> onPad(std::string_view text, int pad) {
  // The buttons go first because their table holds "dpad/up" and its like: that text becomes the
  // button `DpadUp`, while "dpad/x" falls through to the last line and becomes an axis.
  if (const auto button = indexIn(kPadButtonNames, text)) return Control{Kind::PadButton, *button, pad};
  for (int stick = 0; stick < std::ssize(kStickNames); ++stick) {
    if (const auto control = twoDimensional({Kind::Stick, stick, pad}, kStickNames[stick], text)) return control;
  }
  return twoDimensional({Kind::Dpad, 0, pad}, "dpad", text);
}

}  // namespace

std::optional<Control> Control::parse(std::string_view path) {
  const std::size_t slash = path.find('/');
  if (slash == std::string_view::npos) return std::nullopt;
  const std::string_view device = path.substr(0, slash);
  const std::string_view text = path.substr(slash + 1);

  if (device == "<Keyboard>") return listed(Kind::Key, kKeyNames, text);
  if (device == "<Mouse>") return onMouse(text);
  if (device == "<Touch>") return listed(Kind::Finger, kFingerNames, text);
  if (device == "<Gamepad>") return onPad(text, kAnyPad);
  // Paths count gamepads from 1 and the code from 0: "<Gamepad2>" gives pad 1.
  if (const auto pad = indexIn(kGamepadNames, device)) return onPad(text, *pad);
  return std::nullopt;
}

}  // namespace kordo
