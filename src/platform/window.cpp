/*
 * Opens the SDL window and carries each frame's traffic between SDL and the game. handleEvents
 * drains the queue into the input feeder and gives the world its output size; draw composes the
 * world's picture for the renderer, which show then presents. Display is the first member because
 * SDL must be running before the window opens and may quit only after the window is gone.
 */
#include "platform/window.h"

#include <SDL_image.h>

#include <cstdlib>
#include <stdexcept>
#include <string>

#include "engine/core/log.h"
#include "engine/graphics/art.h"
#include "engine/graphics/drawing.h"
#include "engine/input/input.h"
#include "engine/scene/world.h"

namespace kordo {
namespace {

constexpr int kWidth = 1280;
constexpr int kHeight = 720;
constexpr int kLeastWidth = 640;
constexpr int kLeastHeight = 360;

// A variable that is set but empty counts as unset.
bool isSet(const char* variable) {
  const char* value = std::getenv(variable);
  return value && *value;
}

/// Left to itself, SDL would settle for a driver that shows nothing.
const char* driversWithADisplay() {
  if (isSet("WAYLAND_DISPLAY")) return "x11,wayland";
  return "x11";
}

SDL_Window* openWindow(const char* title, bool fullscreen) {
  // This size stays in force if SDL cannot tell the usable area.
  SDL_Rect room{0, 0, kWidth, kHeight};
  SDL_GetDisplayUsableBounds(0, &room);
  // The widest 16:9 size that fits: a usable area of 1366 by 700 gives min(1280, 1366, 1244) =
  // 1244, and so a height of 699.
  const int width = std::min({kWidth, room.w, room.h * kWidth / kHeight});
  const Uint32 flags =
      SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | (fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
  SDL_Window* window =
      SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, width * kHeight / kWidth, flags);
  if (!window) throw std::runtime_error(fmt::format("cannot open a window: {}", SDL_GetError()));
  SDL_SetWindowMinimumSize(window, kLeastWidth, kLeastHeight);
  if (SDL_Surface* icon = IMG_Load((assetFolder() / "icon.png").c_str())) {
    SDL_SetWindowIcon(window, icon);
    SDL_FreeSurface(icon);
  }
  return window;
}

bool isAltEnter(const SDL_Event& event) {
  if (event.type != SDL_KEYDOWN) return false;
  const SDL_Keysym& key = event.key.keysym;
  return (key.sym == SDLK_RETURN || key.sym == SDLK_KP_ENTER) && (key.mod & KMOD_ALT) != 0;
}

}  // namespace

Window::Display::Display() {
  // The hints come before SDL_Init because the video driver is chosen there.
  SDL_SetHint(SDL_HINT_VIDEODRIVER, driversWithADisplay());  // The player's own SDL_VIDEODRIVER still wins.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");             // The game tells a finger from a mouse.
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  SDL_SetHint(SDL_HINT_GAMECONTROLLER_USE_BUTTON_LABELS, "0");  // Face buttons go by their place.
  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
    throw std::runtime_error(fmt::format("there is no display to open a window on ({})", SDL_GetError()));
  }
  // Play goes on without gamepads, so this failure is only logged.
  if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) logWarning("No gamepads: {}", SDL_GetError());
}

Window::Window(const char* title, bool fullscreen)
    : window_(openWindow(title, fullscreen), &SDL_DestroyWindow),
      renderer_(*window_, assetFolder()),
      feeder_(*window_, input().devices()) {}

bool Window::handleEvents() {
  SDL_Event event;
  while (SDL_PollEvent(&event)) {
    if (event.type == SDL_QUIT) return false;  // SIGINT and SIGTERM arrive as this too.
    // Alt+Enter is kept from the feeder. Its key repeats are dropped, or holding the keys would
    // flip the mode over and over.
    if (!isAltEnter(event)) {
      feeder_.handle(event, screenSize());
    } else if (!event.key.repeat) {
      toggleFullscreen();
    }
  }
  World::current().setScreenSize(glm::max(renderer_.outputSize(), Vec2{1, 1}));
  return true;
}

void Window::draw() {
  SDL_ShowCursor(input().systemPointerVisible() ? SDL_ENABLE : SDL_DISABLE);
  // Done before the check for a minimised window, so the renderer still learns which sheets are in
  // use while nothing is drawn.
  renderer_.keepSheets(service<Art>().sheetsInUse());
  if (SDL_GetWindowFlags(window_.get()) & SDL_WINDOW_MINIMIZED) return;
  renderer_.prepare(service<Drawing>().compose());
}

void Window::confinePointer(bool confined) {
  // Stores the new state and goes on to SDL only when it differs from the old one.
  if (std::exchange(confined_, confined) == confined) return;
  SDL_SetWindowMouseGrab(window_.get(), confined ? SDL_TRUE : SDL_FALSE);
}

void Window::toggleFullscreen() {
  // SDL_WINDOW_FULLSCREEN is among the bits of SDL_WINDOW_FULLSCREEN_DESKTOP, so the test also
  // holds for the desktop mode used here.
  const bool fullscreen = (SDL_GetWindowFlags(window_.get()) & SDL_WINDOW_FULLSCREEN) != 0;
  if (SDL_SetWindowFullscreen(window_.get(), fullscreen ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP) != 0) {
    logWarning("Could not switch full screen: {}", SDL_GetError());
  }
}

}  // namespace kordo
