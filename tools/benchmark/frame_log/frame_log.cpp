// Loaded into the game with LD_PRELOAD by tools/benchmark/window.py: writes to $KORDO_FRAME_LOG when the program
// started and when each picture went to the window, in seconds of CLOCK_MONOTONIC, as "PID PROGRAM start|frame TIME".
// Every program that ./play starts loads it, so each line says whose it is. The game knows nothing of it.

#include <dlfcn.h>
#include <errno.h>
#include <time.h>
#include <unistd.h>
#include <cstdio>
#include <cstdlib>

namespace {

FILE* logFile() {
  static FILE* file = [] {
    const char* path = std::getenv("KORDO_FRAME_LOG");
    FILE* opened = path ? std::fopen(path, "a") : nullptr;
    if (opened) std::setvbuf(opened, nullptr, _IOLBF, 0);
    return opened;
  }();
  return file;
}

void mark(const char* event) {
  FILE* file = logFile();
  if (!file) return;
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  std::fprintf(file, "%d %s %s %lld.%09ld\n", static_cast<int>(getpid()), program_invocation_short_name, event,
               static_cast<long long>(now.tv_sec), now.tv_nsec);
}

template <typename Function>
Function real(const char* name) {
  return reinterpret_cast<Function>(dlsym(RTLD_NEXT, name));
}

__attribute__((constructor)) void started() { mark("start"); }

}  // namespace

// The game's software drawing puts its pictures in the window with these; SDL's own calls between its parts go
// through its table of functions, so none is counted twice.
extern "C" int SDL_UpdateWindowSurface(void* window) {
  static const auto next = real<int (*)(void*)>("SDL_UpdateWindowSurface");
  const int result = next(window);
  mark("frame");
  return result;
}

extern "C" int SDL_UpdateWindowSurfaceRects(void* window, const void* rects, int count) {
  static const auto next = real<int (*)(void*, const void*, int)>("SDL_UpdateWindowSurfaceRects");
  const int result = next(window, rects, count);
  mark("frame");
  return result;
}

// With a renderer of SDL's, drawing with the graphics card or without.
extern "C" void SDL_RenderPresent(void* renderer) {
  static const auto next = real<void (*)(void*)>("SDL_RenderPresent");
  next(renderer);
  mark("frame");
}
