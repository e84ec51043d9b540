#pragma once

#include <memory>

#include "platform/drawing/renderer.h"
#include "platform/input_feeder.h"

namespace kordo {

/// The game's window: it shows the running world, and feeds it the real devices.
class Window {
public:
  /// Throws, with a line fit for the player, when there is no display.
  Window(const char* title, bool fullscreen);

  /// False once the player closes the window or the program is told to end.
  bool handleEvents();
  /// Paints the running world. It reaches the screen with `show`.
  void draw();
  void show() { renderer_.show(); }
  /// Keeps the mouse from straying out, where a click would go to another program.
  void confinePointer(bool confined);

private:
  /// The window system, for as long as this lives.
  struct Display {
    Display();
    ~Display() { SDL_Quit(); }
    Display(const Display&) = delete;
    Display& operator=(const Display&) = delete;
  };

  void toggleFullscreen();

  Display display_;
  std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)> window_;
  Renderer renderer_;
  InputFeeder feeder_;
  bool confined_ = false;
};

}  // namespace kordo
