#pragma once

#include <optional>

#include "platform/drawing/renderer.h"
#include "rig/options.h"

namespace kordo::rig {

/// Takes a run's screenshots, and tiles the regular ones into contact sheets.
class Photographer {
public:
  explicit Photographer(PhotoOptions options) : options_(std::move(options)) {}

  /// Takes the pictures that are due once so many frames have passed.
  void afterFrames(int frames);
  /// Takes those of the run's end. False if any picture that was asked for is missing.
  bool finish();

private:
  Renderer& renderer();
  void save(Bitmap picture, const std::filesystem::path& file);
  void shoot(const std::filesystem::path& file);
  void addTile(double seconds);
  void saveSheet();

  PhotoOptions options_;
  std::optional<Renderer> renderer_;
  std::vector<Bitmap> tiles_;
  int sheetsSaved_ = 0;
  bool allSaved_ = true;
};

}  // namespace kordo::rig
