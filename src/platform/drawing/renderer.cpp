/*
 * Draws lists into a window, with the graphics card if GpuPainter opens and in software otherwise,
 * or into a bitmap without any window. A frame takes two calls: prepare paints it and show
 * presents it. In software, StillGround paints the first commands of the list and playBackPart the
 * rest. Both ways share one set of pictures, and keepSheets clears what the painters made of them.
 */
#include "platform/drawing/renderer.h"

#include <SDL_image.h>

#include <utility>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "engine/core/log.h"
#include "platform/drawing/gpu_painter.h"
#include "platform/drawing/playback.h"
#include "platform/drawing/software_painter.h"
#include "platform/drawing/still_ground.h"

namespace kordo {
namespace {

// The surface borrows the bitmap's pixels, so the bitmap has to outlive it. The format has no
// alpha channel: SDL takes every pixel as opaque.
SurfaceHandle surfaceOver(Bitmap& bitmap) {
  return SurfaceHandle(SDL_CreateRGBSurfaceWithFormatFrom(bitmap.pixels.data(), bitmap.width, bitmap.height, 32,
                                                          bitmap.width * 4, SDL_PIXELFORMAT_RGB888));
}

// Painting straight onto a surface needs 32-bit pixels in the bitmap's channel order, and one
// surface pixel per canvas pixel.
bool canPaintOn(const SDL_Surface& surface, Vec2 size) {
  const Uint32 format = surface.format->format;
  return (format == SDL_PIXELFORMAT_RGB888 || format == SDL_PIXELFORMAT_ARGB8888) && Vec2(surface.w, surface.h) == size;
}

/// The last scene's pictures, and the pages halfway read, were many small blocks spread among those that stay. What
/// they freed goes back to the system, or every scene would leave the game a little larger.
void returnFreedMemory() {
#ifdef __GLIBC__
  malloc_trim(0);
#endif
}

}  // namespace

Renderer::Renderer(const std::filesystem::path& assetsFolder)
    : pictures_(std::make_unique<Pictures>(assetsFolder)),
      software_(std::make_unique<SoftwarePainter>()),
      ground_(std::make_unique<StillGround>()) {}

Renderer::Renderer(SDL_Window& window, const std::filesystem::path& assetsFolder) : Renderer(assetsFolder) {
  window_ = &window;
  gpu_ = GpuPainter::open(window);
  // SDL would rather pass the window's pixels through OpenGL. Only X11 is sure to offer the direct way.
  if (!gpu_ && SDL_strcmp(SDL_GetCurrentVideoDriver(), "x11") == 0) {
    // Set here, before outputSize or prepare first asks for the window's surface.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  }
  logInfo("Drawing {}", gpu_ ? "with the graphics card" : "in software");
}

Renderer::~Renderer() = default;

Vec2 Renderer::outputSize() const {
  // Without a window or a surface the size is 1 by 1, and it is never less, so callers may divide
  // by it.
  int width = 1;
  int height = 1;
  if (gpu_) {
    SDL_GetRendererOutputSize(&gpu_->renderer(), &width, &height);
  } else if (const SDL_Surface* surface = window_ ? SDL_GetWindowSurface(window_) : nullptr) {
    width = surface->w;
    height = surface->h;
  }
  return {std::max(width, 1), std::max(height, 1)};
}

bool Renderer::hasVsync() const {
  SDL_RendererInfo info;
  return gpu_ && SDL_GetRendererInfo(&gpu_->renderer(), &info) == 0 && (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
}

void Renderer::keepSheets(std::span<const Sheet* const> sheets) {
  // Once a sheet is dropped, sprites get new serial numbers. Whatever is stored under the old ones
  // would never be asked for again and only take up memory.
  if (!pictures_->keepSheets(sheets)) return;
  software_->forgetPictures();
  ground_->forget();
  if (gpu_) gpu_->forgetPictures();
  returnFreedMemory();
}

void Renderer::prepare(const DrawList& list) {
  if (!gpu_) return prepareInSoftware(list);
  SDL_RenderClear(&gpu_->renderer());
  playBack(list, *pictures_, *gpu_);
  prepared_ = true;
}

void Renderer::show() {
  // Each prepared frame is shown once. If prepare found no surface, nothing is presented.
  if (!std::exchange(prepared_, false)) return;
  if (gpu_) {
    SDL_RenderPresent(&gpu_->renderer());
  } else {
    SDL_UpdateWindowSurface(window_);
  }
}

void Renderer::prepareInSoftware(const DrawList& list) {
  // Fetched anew for each frame, since SDL makes the old surface invalid when the window is
  // resized.
  SDL_Surface* surface = window_ ? SDL_GetWindowSurface(window_) : nullptr;
  if (!surface) return;
  if (canPaintOn(*surface, list.size())) {
    paint(list, *surface);
  } else {
    Bitmap bitmap = paint(list);
    // Stretches the picture over the whole window, whatever its proportions.
    SDL_BlitScaled(surfaceOver(bitmap).get(), nullptr, surface, nullptr);
  }
  prepared_ = true;
}

Bitmap Renderer::paint(const DrawList& list) {
  Bitmap bitmap(nearestPixel(list.size().x), nearestPixel(list.size().y));
  if (const SurfaceHandle surface = surfaceOver(bitmap)) paint(list, *surface);
  return bitmap;
}

void Renderer::paint(const DrawList& list, SDL_Surface& surface) {
  pictures_->beginFrame(list);
  // With 40 of 300 commands painted by the ground, playback goes on at index 40 and keeps what is
  // there. With none painted, it starts on black.
  const std::size_t painted = ground_->paint(list, surface, *pictures_, *software_);
  // The ground is handed the same painter, so the target is set after it is done.
  software_->setTarget(surface);
  playBackPart(list, std::span(list.commands()).subspan(painted), kEverywhere, painted == 0, *pictures_, *software_);
  software_->endFrame();
  // The last page has just been read, so the memory that reading took can go back now.
  if (pictures_->endFrame()) returnFreedMemory();
}

std::size_t Renderer::pictureBytes() const { return pictures_->bytes() + software_->bytes(); }

bool Renderer::savePng(const DrawList& list, const std::filesystem::path& file) {
  return kordo::savePng(paint(list), file);
}

// Takes its own copy, because surfaceOver needs pixels that it may write to.
bool savePng(Bitmap bitmap, const std::filesystem::path& file) {
  std::error_code ignored;  // Saving says what is wrong.
  std::filesystem::create_directories(file.parent_path(), ignored);
  const SurfaceHandle surface = surfaceOver(bitmap);
  if (surface && IMG_SavePNG(surface.get(), file.string().c_str()) == 0) return true;
  logError("Cannot write {}: {}", file.string(), IMG_GetError());
  return false;
}

}  // namespace kordo
