#pragma once

#include <filesystem>
#include <memory>
#include <span>

#include "engine/graphics/draw_list.h"
#include "platform/drawing/bitmap.h"

struct SDL_Window;

namespace kordo {

class GpuPainter;
class Pictures;
class SoftwarePainter;
class StillGround;

/// Turns draw lists into pixels: in a window, with the graphics card if there is one, or in a file.
class Renderer {
public:
  /// Without a window. It needs no display.
  explicit Renderer(const std::filesystem::path& assetsFolder);
  Renderer(SDL_Window& window, const std::filesystem::path& assetsFolder);
  ~Renderer();

  /// The window's size in real pixels.
  Vec2 outputSize() const;
  /// Whether `present` waits for the display. If not, the caller has to pace itself.
  bool hasVsync() const;

  /// Has these sheets loaded in the background, and drops all others.
  void keepSheets(std::span<const Sheet* const> sheets);

  /// Paints the list into the window, where it shows only with `show`: the picture can then wait for its moment.
  void prepare(const DrawList& list);
  void show();
  Bitmap paint(const DrawList& list);
  /// The memory that the pictures of the sheets in use take in software, in all the forms that are kept of them.
  std::size_t pictureBytes() const;
  /// Logs an error and returns false if the file cannot be written.
  bool savePng(const DrawList& list, const std::filesystem::path& file);

private:
  void paint(const DrawList& list, SDL_Surface& surface);
  void prepareInSoftware(const DrawList& list);

  SDL_Window* window_ = nullptr;
  std::unique_ptr<Pictures> pictures_;
  std::unique_ptr<SoftwarePainter> software_;
  std::unique_ptr<StillGround> ground_;
  std::unique_ptr<GpuPainter> gpu_;
  bool prepared_ = false;
};

/// Saves an opaque picture, making its folder if need be. Logs an error and returns false if it cannot.
bool savePng(Bitmap bitmap, const std::filesystem::path& file);

}  // namespace kordo
