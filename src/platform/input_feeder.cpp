/*
 * Turns SDL's events into feeds on the virtual devices. `handle` sorts an event by type, the
 * tables at the top translate SDL's codes into the engine's controls, and a code without an entry
 * is dropped. Gamepads and fingers are held in slots, and the index of a slot is the number under
 * which its input is fed, so a pad must be plugged in before its buttons and sticks count.
 * Positions leave here in pixels of `screen`, with y growing upwards.
 */
#include "platform/input_feeder.h"

#include <algorithm>

#include "engine/core/log.h"

namespace kordo {
namespace {

/// Worn sticks rest this far from their centre, and the hero walks at full speed on any deflection.
constexpr float kStickDeadZone = 0.2F;
constexpr float kAxisRange = SDL_JOYSTICK_AXIS_MAX;

// Counts on the keys of each run (letters, digits from 1 to 9, F1 to F12) standing in the same
// unbroken order in `Key` as in SDL's scancodes. SDL_SCANCODE_C lies two after SDL_SCANCODE_A, so
// it becomes the key two after `Key::A`.
Key after(Key first, int places) { return static_cast<Key>(static_cast<int>(first) + places); }

std::optional<Key> keyOf(SDL_Scancode code) {
  if (code >= SDL_SCANCODE_A && code <= SDL_SCANCODE_Z) return after(Key::A, code - SDL_SCANCODE_A);
  if (code >= SDL_SCANCODE_1 && code <= SDL_SCANCODE_9) return after(Key::Digit1, code - SDL_SCANCODE_1);
  if (code >= SDL_SCANCODE_F1 && code <= SDL_SCANCODE_F12) return after(Key::F1, code - SDL_SCANCODE_F1);
  switch (code) {
    // SDL places 0 after 9, outside the run that starts at 1, so it needs its own case.
    case SDL_SCANCODE_0: return Key::Digit0;
    case SDL_SCANCODE_SPACE: return Key::Space;
    case SDL_SCANCODE_RETURN: return Key::Enter;
    case SDL_SCANCODE_ESCAPE: return Key::Escape;
    case SDL_SCANCODE_TAB: return Key::Tab;
    case SDL_SCANCODE_BACKSPACE: return Key::Backspace;
    case SDL_SCANCODE_DELETE: return Key::Delete;
    case SDL_SCANCODE_HOME: return Key::Home;
    case SDL_SCANCODE_END: return Key::End;
    case SDL_SCANCODE_LSHIFT:
    case SDL_SCANCODE_RSHIFT: return Key::Shift;
    case SDL_SCANCODE_UP: return Key::Up;
    case SDL_SCANCODE_DOWN: return Key::Down;
    case SDL_SCANCODE_LEFT: return Key::Left;
    case SDL_SCANCODE_RIGHT: return Key::Right;
    case SDL_SCANCODE_KP_PLUS: return Key::KeypadPlus;
    case SDL_SCANCODE_KP_MINUS: return Key::KeypadMinus;
    case SDL_SCANCODE_KP_ENTER: return Key::KeypadEnter;
    default: return std::nullopt;
  }
}

std::optional<MouseButton> mouseButtonOf(int button) {
  switch (button) {
    case SDL_BUTTON_LEFT: return MouseButton::Left;
    case SDL_BUTTON_RIGHT: return MouseButton::Right;
    case SDL_BUTTON_MIDDLE: return MouseButton::Middle;
    default: return std::nullopt;
  }
}

std::optional<PadButton> padButtonOf(int button) {
  switch (button) {
    case SDL_CONTROLLER_BUTTON_A: return PadButton::South;
    case SDL_CONTROLLER_BUTTON_B: return PadButton::East;
    case SDL_CONTROLLER_BUTTON_X: return PadButton::West;
    case SDL_CONTROLLER_BUTTON_Y: return PadButton::North;
    case SDL_CONTROLLER_BUTTON_LEFTSHOULDER: return PadButton::LeftShoulder;
    case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER: return PadButton::RightShoulder;
    case SDL_CONTROLLER_BUTTON_START: return PadButton::Start;
    case SDL_CONTROLLER_BUTTON_BACK: return PadButton::Select;
    case SDL_CONTROLLER_BUTTON_DPAD_UP: return PadButton::DpadUp;
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN: return PadButton::DpadDown;
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT: return PadButton::DpadLeft;
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: return PadButton::DpadRight;
    default: return std::nullopt;
  }
}

// SDL's axes run from -32768 to 32767, so the far negative end divides to slightly less than -1
// and is raised to -1.
float axisOf(SDL_GameController* pad, SDL_GameControllerAxis axis) {
  return std::max(static_cast<float>(SDL_GameControllerGetAxis(pad, axis)) / kAxisRange, -1.0F);
}

// SDL's vertical axes grow downwards, hence the minus. The dead zone is measured on the length,
// not on each axis: (0.15, 0.15) has length 0.21 and counts. What passes is not rescaled, but
// corners beyond the unit circle are pulled back to it with their direction kept: (0.8, 0.8)
// becomes about (0.71, 0.71).
Vec2 stickOf(SDL_GameController* pad, SDL_GameControllerAxis right, SDL_GameControllerAxis down) {
  const Vec2 stick{axisOf(pad, right), -axisOf(pad, down)};
  const float length = glm::length(stick);
  return length < kStickDeadZone ? Vec2{} : stick / std::max(length, 1.0F);
}

// A button's state travels in x alone, as 1 or 0.
Vec2 buttonValue(Uint8 state) { return {state == SDL_PRESSED ? 1 : 0, 0}; }

}  // namespace

void InputFeeder::handle(const SDL_Event& event, Vec2 screen) {
  switch (event.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP: return onKey(event.key);
    case SDL_TEXTINPUT: return devices_.type(event.text.text);
    case SDL_MOUSEMOTION: return moveMouse(event.motion.x, event.motion.y, screen);
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: return onMouseButton(event.button, screen);
    case SDL_MOUSEWHEEL: return devices_.feed({Control::Kind::Wheel}, {event.wheel.x, event.wheel.y});
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: return onFinger(event.tfinger, screen);
    case SDL_CONTROLLERDEVICEADDED: return plugIn(event.cdevice.which);
    case SDL_CONTROLLERDEVICEREMOVED: return unplug(event.cdevice.which);
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP: return onPadButton(event.cbutton);
    case SDL_CONTROLLERAXISMOTION: return onPadAxis(event.caxis);
    default: return;
  }
}

void InputFeeder::onKey(const SDL_KeyboardEvent& event) {
  const std::optional<Key> key = keyOf(event.keysym.scancode);
  // The repeats that SDL sends for a held key are dropped, so holding it feeds a single press.
  // Repeated letters in typed text come through SDL_TEXTINPUT instead.
  if (key && !event.repeat) devices_.feed(Control::of(*key), buttonValue(event.state));
}

void InputFeeder::moveMouse(int x, int y, Vec2 screen) {
  int width = 0;
  int height = 0;
  SDL_GetWindowSize(&window_, &width, &height);
  // The mouse is reported in the window's measure from the top left. In a window of 800 by 600
  // with a screen of 1600 by 1200, the point (200, 150) is flipped to (200, 450) and scaled to
  // (400, 900).
  devices_.feed({Control::Kind::MousePosition}, Vec2(x, height - y) * screen / Vec2(width, height));
}

void InputFeeder::onMouseButton(const SDL_MouseButtonEvent& event, Vec2 screen) {
  // The position goes first, so that the press lands where it happened even if no motion event
  // came before it.
  moveMouse(event.x, event.y, screen);
  if (const auto button = mouseButtonOf(event.button)) devices_.feed(Control::of(*button), buttonValue(event.state));
}

void InputFeeder::onFinger(const SDL_TouchFingerEvent& event, Vec2 screen) {
  // A laptop's touchpad reports fingers too.
  if (SDL_GetTouchDeviceType(event.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;
  // A finger keeps its slot from touch to lift, and only a touch that begins may take an empty
  // one. If all slots are taken, the extra finger finds none, and its later motion and lift are
  // ignored too.
  auto slot = std::ranges::find(fingers_, std::optional(event.fingerId));
  if (slot == fingers_.end() && event.type == SDL_FINGERDOWN) {
    slot = std::ranges::find(fingers_, std::optional<SDL_FingerID>());
  }
  if (slot == fingers_.end()) return;

  const Control finger = Control::finger(static_cast<int>(slot - fingers_.begin()));
  *slot = event.fingerId;
  // SDL gives touches as fractions of the window, so its size is not needed: (0.25, 0.1) on a
  // screen of 1600 by 1200 becomes (400, 1080).
  devices_.feed(finger, Vec2(event.x, 1 - event.y) * screen);
  // The last position is fed before the release, and the slot is emptied last, ready for another
  // touch.
  if (event.type == SDL_FINGERUP) {
    devices_.release(finger);
    slot->reset();
  }
}

void InputFeeder::plugIn(int deviceIndex) {
  const auto slot = std::find(pads_.begin(), pads_.end(), nullptr);
  // The event for an added pad carries a device index, while the later ones carry an instance id,
  // hence the conversion. A pad that already has a slot must not get a second one, or `padOf`
  // would find just the first.
  if (slot == pads_.end() || padOf(SDL_JoystickGetDeviceInstanceID(deviceIndex))) return;
  slot->reset(SDL_GameControllerOpen(deviceIndex));
  // A failed opening leaves the slot null, so it stays free for the next pad.
  if (!*slot) return logWarning("Could not open a gamepad: {}", SDL_GetError());
  const int pad = static_cast<int>(slot - pads_.begin());
  devices_.plugGamepad(pad, true);
  logInfo("Gamepad {} plugged in", pad + 1);
}

void InputFeeder::unplug(SDL_JoystickID id) {
  const std::optional<int> pad = padOf(id);
  if (!pad) return;
  // The other pads keep their slots. If pad 0 of two leaves, the other is still pad 1, and the
  // next one plugged in becomes pad 0.
  pads_[*pad].reset();
  devices_.plugGamepad(*pad, false);
  logInfo("Gamepad {} unplugged", *pad + 1);
}

void InputFeeder::onPadButton(const SDL_ControllerButtonEvent& event) {
  const std::optional<int> pad = padOf(event.which);
  const std::optional<PadButton> button = padButtonOf(event.button);
  if (pad && button) devices_.feed(Control::of(*button, *pad), buttonValue(event.state));
}

void InputFeeder::onPadAxis(const SDL_ControllerAxisEvent& event) {
  const std::optional<int> pad = padOf(event.which);
  if (!pad) return;
  SDL_GameController* controller = pads_[*pad].get();
  // Used for the triggers, which SDL reports from 0 to 32767, so they travel from 0 to 1 with no
  // dead zone.
  const Vec2 travel{static_cast<float>(event.value) / kAxisRange, 0};
  switch (event.axis) {
    case SDL_CONTROLLER_AXIS_TRIGGERLEFT: return devices_.feed(Control::of(PadButton::LeftTrigger, *pad), travel);
    case SDL_CONTROLLER_AXIS_TRIGGERRIGHT: return devices_.feed(Control::of(PadButton::RightTrigger, *pad), travel);
    case SDL_CONTROLLER_AXIS_LEFTX:
    case SDL_CONTROLLER_AXIS_LEFTY:
      // The event tells of one axis, but the dead zone and the length limit need both, so the
      // stick is read whole from the controller.
      return devices_.feed(Control::of(Stick::Left, *pad),
                           stickOf(controller, SDL_CONTROLLER_AXIS_LEFTX, SDL_CONTROLLER_AXIS_LEFTY));
    default:
      return devices_.feed(Control::of(Stick::Right, *pad),
                           stickOf(controller, SDL_CONTROLLER_AXIS_RIGHTX, SDL_CONTROLLER_AXIS_RIGHTY));
  }
}

std::optional<int> InputFeeder::padOf(SDL_JoystickID id) const {
  for (int pad = 0; pad < kMaxGamepads; ++pad) {
    if (pads_[pad] && SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pads_[pad].get())) == id) return pad;
  }
  return std::nullopt;
}

}  // namespace kordo
