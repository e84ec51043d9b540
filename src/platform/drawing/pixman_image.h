/*
 * Lends bitmaps to pixman without copying their pixels. The plain view shows them as they are; the
 * other overload builds on it and adds a transform, smoothing and a rule for points outside the
 * bitmap.
 */
#pragma once

#include <pixman.h>

#include <memory>

#include "platform/drawing/bitmap.h"

namespace kordo {

struct PixmanRelease {
  void operator()(pixman_image_t* image) const { pixman_image_unref(image); }
};
using PixmanImage = std::unique_ptr<pixman_image_t, PixmanRelease>;

/// A view of the bitmap's pixels, which must outlive it.
inline PixmanImage viewOf(const Bitmap& bitmap) {
  // Pixman takes no const pointer, so a view of a bitmap that is really const may only be read
  // from.
  return PixmanImage(pixman_image_create_bits(PIXMAN_a8r8g8b8, bitmap.width, bitmap.height,
                                              const_cast<Pixel*>(bitmap.pixels.data()),
                                              bitmap.width * static_cast<int>(sizeof(Pixel))));
}

/// A filtered view in which the point p shows the bitmap's point `toBitmap(p)`.
inline PixmanImage viewOf(const Bitmap& bitmap, const Affine& toBitmap) {
  // Pixman's 16.16 fixed point ends just below 32768, and a larger value would overflow.
  const auto fixed = [](float value) { return pixman_double_to_fixed(glm::clamp(value, -32000.0f, 32000.0f)); };
  const pixman_transform_t transform{{{fixed(toBitmap.xAxis.x), fixed(toBitmap.yAxis.x), fixed(toBitmap.origin.x)},
                                      {fixed(toBitmap.xAxis.y), fixed(toBitmap.yAxis.y), fixed(toBitmap.origin.y)},
                                      {0, 0, pixman_fixed_1}}};
  PixmanImage view = viewOf(bitmap);
  pixman_image_set_transform(view.get(), &transform);
  pixman_image_set_filter(view.get(), PIXMAN_FILTER_BILINEAR, nullptr, 0);
  // Points outside the bitmap take the nearest edge pixel instead of turning transparent.
  pixman_image_set_repeat(view.get(), PIXMAN_REPEAT_PAD);
  return view;
}

}  // namespace kordo
