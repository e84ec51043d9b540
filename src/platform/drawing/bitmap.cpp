#include "platform/drawing/bitmap.h"

#include <SDL.h>

#include <algorithm>

#include "platform/drawing/pixman_image.h"
#include "platform/drawing/sdl_handles.h"

namespace kordo {

Bitmap bitmapFrom(SDL_Surface& surface) {
  const SurfaceHandle converted(SDL_ConvertSurfaceFormat(&surface, SDL_PIXELFORMAT_ARGB8888, 0));
  if (!converted) return {};
  Bitmap bitmap(converted->w, converted->h);
  for (int y = 0; y < bitmap.height; ++y) {
    std::transform(rowOf(*converted, y), rowOf(*converted, y) + bitmap.width, bitmap.row(y), premultiplied);
  }
  return bitmap;
}

Bitmap resized(const Bitmap& bitmap, int width, int height) {
  Bitmap result(width, height);
  const Vec2 step = bitmap.size() / result.size();
  result.anchor = bitmap.anchor / step;
  pixman_image_composite32(PIXMAN_OP_SRC, viewOf(bitmap, Affine::scaling(step)).get(), nullptr, viewOf(result).get(), 0,
                           0, 0, 0, 0, 0, width, height);
  return result;
}

}  // namespace kordo
