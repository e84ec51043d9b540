#pragma once

#include <filesystem>
#include <memory>

#include "engine/graphics/draw_list.h"
#include "platform/drawing/bitmap.h"

namespace kordo {

class Typeface;

/// Wraps, aligns and outlines text, and turns it into a picture.
class Letterer {
public:
  /// Throws std::runtime_error if the folder lacks bold.otf or regular.otf.
  explicit Letterer(const std::filesystem::path& fontFolder);
  ~Letterer();

  /// `scale` is picture pixels per canvas pixel. The picture's anchor is the lower left corner of the lettering's box.
  Bitmap letter(const Lettering& lettering, float scale);

private:
  std::unique_ptr<Typeface> bold_;
  std::unique_ptr<Typeface> regular_;
};

}  // namespace kordo
