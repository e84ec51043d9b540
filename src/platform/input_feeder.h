#pragma once

#include <SDL.h>

#include <array>
#include <memory>
#include <optional>

#include "engine/input/virtual_devices.h"

namespace kordo {

/// Passes what the real keyboard, mouse, touch screen and gamepads do on to the virtual ones.
class InputFeeder {
public:
  InputFeeder(SDL_Window& window, VirtualDevices& devices) : window_(window), devices_(devices) {}

  /// `screen` is the game's screen in pixels, which on a high-DPI display is larger than the window's own measure.
  void handle(const SDL_Event& event, Vec2 screen);

private:
  struct ControllerCloser {
    void operator()(SDL_GameController* controller) const { SDL_GameControllerClose(controller); }
  };

  void onKey(const SDL_KeyboardEvent& event);
  void moveMouse(int x, int y, Vec2 screen);
  void onMouseButton(const SDL_MouseButtonEvent& event, Vec2 screen);
  void onFinger(const SDL_TouchFingerEvent& event, Vec2 screen);
  void plugIn(int deviceIndex);
  void unplug(SDL_JoystickID id);
  void onPadButton(const SDL_ControllerButtonEvent& event);
  void onPadAxis(const SDL_ControllerAxisEvent& event);
  std::optional<int> padOf(SDL_JoystickID id) const;

  SDL_Window& window_;
  VirtualDevices& devices_;
  std::array<std::unique_ptr<SDL_GameController, ControllerCloser>, kMaxGamepads> pads_;
  std::array<std::optional<SDL_FingerID>, kMaxFingers> fingers_;
};

}  // namespace kordo
