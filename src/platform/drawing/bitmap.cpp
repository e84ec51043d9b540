/*
 * Makes bitmaps from SDL surfaces, scales them with pixman and measures how far two of them
 * differ.
 */
#include "platform/drawing/bitmap.h"

#include <SDL.h>

#include <algorithm>
#include <cstdlib>

#include "platform/drawing/pixman_image.h"
#include "platform/drawing/sdl_handles.h"

namespace kordo {

Bitmap bitmapFrom(SDL_Surface& surface) {
  const SurfaceHandle converted(SDL_ConvertSurfaceFormat(&surface, SDL_PIXELFORMAT_ARGB8888, 0));
  // A surface that cannot be converted gives an empty bitmap, 0 by 0.
  if (!converted) return {};
  Bitmap bitmap(converted->w, converted->h);
  for (int y = 0; y < bitmap.height; ++y) {
    std::transform(rowOf(*converted, y), rowOf(*converted, y) + bitmap.width, bitmap.row(y), premultiplied);
  }
  return bitmap;
}

Bitmap resized(const Bitmap& bitmap, int width, int height) {
  Bitmap result(width, height);
  // Source pixels per result pixel: going from 100 wide to 50 gives 2, and an anchor at 30 moves
  // to 15. Pixman maps the target back to the source, so the view is scaled by the step itself.
  const Vec2 step = bitmap.size() / result.size();
  result.anchor = bitmap.anchor / step;
  pixman_image_composite32(PIXMAN_OP_SRC, viewOf(bitmap, Affine::scaling(step)).get(), nullptr, viewOf(result).get(), 0,
                           0, 0, 0, 0, 0, width, height);
  return result;
}

PictureDifference difference(const Bitmap& a, const Bitmap& b) {
  PictureDifference apart;
  for (std::size_t i = 0; i < std::min(a.pixels.size(), b.pixels.size()); ++i) {
    if (a.pixels[i] == b.pixels[i]) continue;
    ++apart.pixels;
    // Channels become ints before subtracting, as unsigned values would wrap below zero.
    for (int shift = 0; shift < 32; shift += 8) {
      apart.most = std::max(apart.most, std::abs(static_cast<int>(a.pixels[i] >> shift & 0xFF) -
                                                 static_cast<int>(b.pixels[i] >> shift & 0xFF)));
    }
  }
  return apart;
}

}  // namespace kordo
