#pragma once

#include <cstdint>
#include <map>
#include <random>
#include <span>

#include "rig/player.h"

namespace kordo::rig {

/// Mashes every device at random, a few seconds on each, leaning up the level.
class Monkey : public Player {
public:
  Monkey(std::uint32_t seed, Vec2 screen) : random_(seed), screen_(screen) {}

  void play(int frame, VirtualDevices& devices) override;

private:
  enum class Grip : std::uint8_t { KeyboardAndMouse, Gamepad, TouchScreen, Count };

  void playKeyboardAndMouse();
  void playGamepad();
  void playTouchScreen();
  void pauseBriefly(Control button);

  /// Plans to set a control `delay` frames from now and to let go of it `frames` later.
  void hold(Control control, Vec2 value, int frames, int delay = 0);
  void tapOneOf(std::span<const Control> buttons);
  void drag(int finger, Vec2 from, Vec2 by, int frames);

  // The standard distributions differ between libraries, and a seed is to give the same run everywhere.
  int below(int limit) { return static_cast<int>(random_() % static_cast<std::uint32_t>(limit)); }
  float between(float low, float high);
  bool aboutEvery(int frames) { return below(frames) == 0; }
  Vec2 heading();
  Vec2 somewhereOnScreen() { return Vec2{between(0, 1), between(0, 1)} * screen_; }

  std::mt19937 random_;
  Vec2 screen_;
  std::multimap<int, Feed> plan_;
  int frame_ = 0;
  Grip grip_ = Grip::KeyboardAndMouse;
};

}  // namespace kordo::rig
