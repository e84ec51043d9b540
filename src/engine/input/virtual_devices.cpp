/*
 * Queues what is done to the devices and plays it into `now_`, with the last frame kept in
 * `before_`; buttons and values are read from these two. `feed` brings a change into its whole
 * form and appends it to `pending_`. `beginFrame` applies the queue from the front until a change
 * has to wait, so it has to run before the frame's readers.
 */
#include "engine/input/virtual_devices.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace kordo {
namespace {

using Kind = Control::Kind;
using Part = Control::Part;

/// How far a trigger or a stick travels before it counts as a press.
constexpr float kPressPoint = 0.5F;

bool isPressed(float value) { return value >= kPressPoint; }
// The larger component, not the length: a stick at (0.4, 0.4) has strength 0.4 and is no press.
float strength(Vec2 value) { return std::max(std::abs(value.x), std::abs(value.y)); }

// The value of a part is in x. A direction never goes below zero: y = -0.8 gives 0.8 for Down and
// 0 for Up.
Vec2 partOf(Vec2 value, Part part) {
  switch (part) {
    case Part::Whole: return value;
    case Part::X: return {value.x, 0};
    case Part::Y: return {value.y, 0};
    case Part::Up: return {std::max(value.y, 0.0F), 0};
    case Part::Down: return {std::max(-value.y, 0.0F), 0};
    case Part::Left: return {std::max(-value.x, 0.0F), 0};
    case Part::Right: return {std::max(value.x, 0.0F), 0};
  }
  return value;
}

// The way back from `partOf`, for feeding: 1 on Left becomes (-1, 0). The other component is zero,
// so feeding one axis of a stick centres the other.
Vec2 wholeFrom(Vec2 value, Part part) {
  switch (part) {
    case Part::Whole: return value;
    case Part::X:
    case Part::Right: return {value.x, 0};
    case Part::Y:
    case Part::Up: return {0, value.x};
    case Part::Down: return {0, -value.x};
    case Part::Left: return {-value.x, 0};
  }
  return value;
}

}  // namespace

void VirtualDevices::feed(Feed change) {
  Control& control = change.control;
  change.value = change.released ? Vec2{} : wholeFrom(change.value, control.part);
  if (control.onGamepad()) {
    // Applying the change indexes the pads with this number, so it must not stay at -1.
    if (control.pad == Control::kAnyPad) control.pad = 0;
    plugged_.set(control.pad);
  }
  if (control.kind == Kind::Dpad) {
    feedDpad(control.pad, change.value);
  } else {
    pending_.push_back(change);
  }
}

// All four are fed, zeros included, so that turning from up to down also lets go of up.
void VirtualDevices::feedDpad(int pad, Vec2 direction) {
  feed(Control::of(PadButton::DpadUp, pad), partOf(direction, Part::Up));
  feed(Control::of(PadButton::DpadDown, pad), partOf(direction, Part::Down));
  feed(Control::of(PadButton::DpadLeft, pad), partOf(direction, Part::Left));
  feed(Control::of(PadButton::DpadRight, pad), partOf(direction, Part::Right));
}

void VirtualDevices::plugGamepad(int pad, bool plugged) {
  if (!plugged) {
    for (int button = 0; button < static_cast<int>(PadButton::Count); ++button) release({Kind::PadButton, button, pad});
    release(Control::of(Stick::Left, pad));
    release(Control::of(Stick::Right, pad));
  }
  // Comes last because each `release` goes through `feed`, which marks the gamepad as plugged in.
  plugged_.set(pad, plugged);
}

void VirtualDevices::beginFrame() {
  before_ = now_;
  now_.mouseDelta = now_.wheel = {0, 0};
  anyButtonDown_ = false;
  text_ = std::exchange(pendingText_, {});
  // Lifted fingers must go before the next line, which would turn them back into held ones.
  std::erase_if(touches_, [](const Touch& touch) { return touch.phase == TouchPhase::Ended; });
  for (Touch& touch : touches_) touch.phase = TouchPhase::Held;

  while (!pending_.empty() && apply(pending_.front())) pending_.pop_front();

  followFirstFinger();
  now_.pointerHeld = pointerFinger_ || isPressed(buttonIn(now_, Control::of(MouseButton::Left)));
}

bool VirtualDevices::apply(const Feed& change) {
  const Control& control = change.control;
  switch (control.kind) {
    case Kind::Key:
    case Kind::MouseButton:
    case Kind::PadButton: return applyToButton(control, change.value.x);
    case Kind::Finger: return applyToFinger(change);
    case Kind::MousePosition:
      // Measured before the position is overwritten, and summed: moves from x = 100 to 110 and
      // then to 105 give 10 - 5 = 5.
      now_.mouseDelta += change.value - now_.mousePosition;
      pointerPosition_ = now_.mousePosition = change.value;
      break;
    case Kind::MouseDelta:
      now_.mouseDelta += change.value;
      pointerPosition_ = now_.mousePosition += change.value;
      break;
    case Kind::Wheel: now_.wheel += change.value; break;
    case Kind::Stick: now_.pads[control.pad].sticks[control.index] = change.value; break;
    case Kind::Dpad: break;  // Fed as its four buttons.
  }
  return true;
}

// Lets a button cross the press point once a frame. From 0, a fed 0.7 is applied; a 0.2 after it
// would undo the press unseen, so it stays at the front of the queue, with all later changes
// behind it. Changes on one side of the point, such as 0.6 to 0.9, go through at once.
bool VirtualDevices::applyToButton(Control button, float value) {
  float& current = buttonIn(now_, button);
  if (isPressed(value) != isPressed(current)) {
    const bool changedInThisFrame = isPressed(current) != isPressed(buttonIn(before_, button));
    if (changedInThisFrame) return false;
    anyButtonDown_ |= isPressed(value);
  }
  current = value;
  return true;
}

bool VirtualDevices::applyToFinger(const Feed& change) {
  const auto touch = std::ranges::find(touches_, change.control.index, &Touch::id);
  if (touch == touches_.end()) {
    // Releasing a finger that is not listed does nothing but still counts as applied, or it would
    // block the queue.
    if (!change.released) touches_.push_back({change.control.index, change.value});
    anyButtonDown_ |= !change.released;
    return true;
  }
  // The game is to see where a finger came down and where it released, however quick the swipe.
  if (touch->phase != TouchPhase::Held) return false;
  if (change.released) {
    touch->phase = TouchPhase::Ended;
  } else {
    touch->position = change.value;
  }
  return true;
}

void VirtualDevices::followFirstFinger() {
  for (const Touch& touch : touches_) {
    // Only a finger that comes down can become the pointer. When the pointer finger lifts, those
    // already held do not take over.
    if (!pointerFinger_ && touch.phase == TouchPhase::Began) pointerFinger_ = touch.id;
    if (pointerFinger_ != touch.id) continue;
    pointerPosition_ = touch.position;
    if (touch.phase == TouchPhase::Ended) pointerFinger_.reset();
    return;
  }
}

ButtonState VirtualDevices::button(std::span<const Control> controls, Devices devices) const {
  ButtonState state;
  bool wasHeld = false;
  for (const Control& control : controls) {
    const bool now = isPressed(strength(value(control, devices)));
    const bool before = isPressed(strength(previousValue(control, devices)));
    // Asked of each control: with one key held, pressing another gives `down` again. A relative
    // control has no lasting press, so turning the wheel in two frames in a row goes down twice.
    state.down |= now && (!before || control.isRelative());
    state.held |= now;
    wasHeld |= before;
  }
  // Swapping one held key for another within a single frame gives `down` but no `up`.
  state.up = wasHeld && !state.held;
  return state;
}

ButtonState VirtualDevices::pointer() const {
  return {.down = now_.pointerHeld && !before_.pointerHeld,
          .held = now_.pointerHeld,
          .up = before_.pointerHeld && !now_.pointerHeld};
}

float& VirtualDevices::buttonIn(State& state, Control button) {
  if (button.kind == Kind::Key) return state.keys[button.index];
  if (button.kind == Kind::MouseButton) return state.mouseButtons[button.index];
  return state.pads[button.pad].buttons[button.index];
}

Vec2 VirtualDevices::Gamepad::read(Control control) const {
  if (control.kind == Kind::PadButton) return {buttons[control.index], 0};
  if (control.kind == Kind::Stick) return partOf(sticks[control.index], control.part);
  const auto at = [this](PadButton button) { return buttons[static_cast<std::size_t>(button)]; };
  const Vec2 direction{at(PadButton::DpadRight) - at(PadButton::DpadLeft),
                       at(PadButton::DpadUp) - at(PadButton::DpadDown)};
  return partOf(direction, control.part);
}

Vec2 VirtualDevices::read(const State& state, Control control, Devices devices) {
  if (control.onGamepad()) {
    Vec2 strongest{};
    for (int pad = 0; pad < kMaxGamepads; ++pad) {
      if (!devices.hasGamepad(pad) || (control.pad != Control::kAnyPad && control.pad != pad)) continue;
      const Vec2 value = state.pads[pad].read(control);
      // The gamepads are not added up: -0.9 on one beats 0.2 on another. On a tie the lower number
      // stays.
      if (strength(value) > strength(strongest)) strongest = value;
    }
    return strongest;
  }
  if (!devices.hasKeyboardAndMouse()) return {0, 0};
  switch (control.kind) {
    case Kind::Key: return {state.keys[control.index], 0};
    case Kind::MouseButton: return {state.mouseButtons[control.index], 0};
    case Kind::MousePosition: return state.mousePosition;
    case Kind::MouseDelta: return partOf(state.mouseDelta, control.part);
    case Kind::Wheel: return partOf(state.wheel, control.part);
    default: return {0, 0};  // Fingers are read as touches.
  }
}

}  // namespace kordo
