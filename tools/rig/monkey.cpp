/*
 * Turns random numbers into input for one kind of device at a time. On each call play() lets the
 * current grip's method add feeds to plan_, keyed by the frame they are due, then hands over and
 * erases those that have come due. A press and its release are planned together, so the release
 * still goes out after the grip has changed. Randomness comes from random_ alone, so adding,
 * dropping or reordering a draw changes the input that follows for the same seed.
 */
#include "rig/monkey.h"

#include <array>
#include <cmath>

namespace kordo::rig {
namespace {

constexpr int kFramesPerGrip = 240;
constexpr int kFramesPerStride = 30;
constexpr int kFramesBetweenAims = 20;
constexpr int kFramesBetweenBursts = 25;
constexpr int kFramesBetweenTaps = 40;
constexpr int kFramesBetweenPauses = 1800;
constexpr int kLongestPressFrames = 30;
/// A heading must lean this far towards a key's direction for the key to be pressed.
constexpr float kKeyLean = 0.35F;

constexpr std::array kKeyboardAndMouseButtons{Control::of(Key::Shift), Control::of(Key::Space), Control::of(Key::Enter),
                                              Control::of(MouseButton::Right), Control::of(MouseButton::Middle)};
constexpr std::array kPadButtons{
    Control::of(PadButton::South),        Control::of(PadButton::East),         Control::of(PadButton::West),
    Control::of(PadButton::North),        Control::of(PadButton::LeftShoulder), Control::of(PadButton::LeftTrigger),
    Control::of(PadButton::RightTrigger), Control::of(PadButton::DpadUp),       Control::of(PadButton::DpadDown),
    Control::of(PadButton::DpadLeft),     Control::of(PadButton::DpadRight)};
const Vec2 kPressed{1, 0};

}  // namespace

void Monkey::play(int frame, VirtualDevices& devices) {
  frame_ = frame;
  if (frame % kFramesPerGrip == 0) grip_ = static_cast<Grip>(below(static_cast<int>(Grip::Count)));
  switch (grip_) {
    case Grip::KeyboardAndMouse: playKeyboardAndMouse(); break;
    case Grip::Gamepad: playGamepad(); break;
    default: playTouchScreen(); break;
  }

  // Runs after the planning, so a feed planned for this very frame goes out at once. Feeds of one
  // frame keep the order in which they were planned.
  for (auto due = plan_.begin(); due != plan_.end() && due->first <= frame; due = plan_.erase(due)) {
    devices.feed(due->second);
  }
}

void Monkey::playKeyboardAndMouse() {
  if (frame_ % kFramesPerStride == 0) {
    const Vec2 way = heading();
    // Let go one frame before the next stride: pressed at frame 30, released at 59, free for a new
    // press at 60. A heading of (0.6, 0.8) presses D and W, one of (0.28, 0.96) only W.
    if (std::abs(way.x) > kKeyLean) hold(Control::of(way.x > 0 ? Key::D : Key::A), kPressed, kFramesPerStride - 1);
    if (std::abs(way.y) > kKeyLean) hold(Control::of(way.y > 0 ? Key::W : Key::S), kPressed, kFramesPerStride - 1);
  }
  if (aboutEvery(kFramesBetweenAims)) plan_.emplace(frame_, Feed{{Control::Kind::MousePosition}, somewhereOnScreen()});
  if (aboutEvery(kFramesBetweenBursts)) tapOneOf(std::array{Control::of(MouseButton::Left)});
  if (aboutEvery(kFramesBetweenTaps)) tapOneOf(kKeyboardAndMouseButtons);
  if (aboutEvery(kFramesPerGrip)) plan_.emplace(frame_, Feed{{Control::Kind::Wheel}, {0, below(2) == 0 ? 1 : -1}});
  if (aboutEvery(kFramesBetweenPauses)) pauseBriefly(Control::of(Key::P));
}

void Monkey::playGamepad() {
  if (frame_ % kFramesPerStride == 0) {
    // Held for the full stride: the old release and the new value fall on the same frame, and the
    // release, planned earlier, is fed first.
    hold(Control::of(Stick::Left), heading(), kFramesPerStride);
    if (below(2) == 0) hold(Control::of(Stick::Right), heading(), kFramesPerStride);
  }
  if (aboutEvery(kFramesBetweenBursts)) tapOneOf(std::array{Control::of(PadButton::RightShoulder)});
  if (aboutEvery(kFramesBetweenTaps)) tapOneOf(kPadButtons);
  if (aboutEvery(kFramesBetweenPauses)) pauseBriefly(Control::of(PadButton::Start));
}

void Monkey::playTouchScreen() {
  if (frame_ % kFramesPerStride != 0) return;
  const float reach = screen_.y / 5;
  drag(0, screen_ / 4.0F, heading() * reach, kFramesPerStride - 1);
  // Short or long, still or moving: taps, swipes and aiming.
  const Vec2 from = somewhereOnScreen();
  const Vec2 by = below(2) == 0 ? Vec2{} : Vec2{between(-reach, reach), between(-reach, reach)};
  // Lasts 2 to 28 frames. drag() moves the finger one frame after the touch, so 2 lets the move
  // come before the lift, and 28 has the finger up before the next stride.
  drag(1, from, by, 2 + below(kFramesPerStride - 3));
}

void Monkey::pauseBriefly(Control button) {
  hold(button, kPressed, 2);
  // The same button again, 30 frames after the first press, to undo what that one toggled.
  hold(button, kPressed, 2, kLongestPressFrames);
}

void Monkey::hold(Control control, Vec2 value, int frames, int delay) {
  plan_.emplace(frame_ + delay, Feed{control, value});
  plan_.emplace(frame_ + delay + frames, Feed{.control = control, .released = true});
}

void Monkey::tapOneOf(std::span<const Control> buttons) {
  const Control button = buttons[below(static_cast<int>(buttons.size()))];
  // With 0 frames the press and the release share a frame; hold() plans the press first, so it is
  // still fed first.
  hold(button, kPressed, below(kLongestPressFrames));
}

void Monkey::drag(int finger, Vec2 from, Vec2 by, int frames) {
  hold(Control::finger(finger), from, frames);
  plan_.emplace(frame_ + 1, Feed{Control::finger(finger), from + by});
}

float Monkey::between(float low, float high) {
  constexpr int kSteps = 10000;
  // The step runs from 0 to 9999, so `low` can come out but `high` is left out: between(0, 1) ends
  // at 0.9999.
  return std::lerp(low, high, static_cast<float>(below(kSteps)) / kSteps);
}

Vec2 Monkey::heading() {
  const Vec2 way{between(-1, 1), between(-0.5F, 1.5F)};
  // Normalizing a zero vector would divide by zero, so that draw becomes straight up.
  return way == Vec2{} ? Vec2{0, 1} : glm::normalize(way);
}

}  // namespace kordo::rig
