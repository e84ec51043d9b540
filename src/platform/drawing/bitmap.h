#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/math.h"

struct SDL_Surface;

namespace kordo {

/// 0xAARRGGBB, with the colours already multiplied by the alpha so that filtering leaves no dark fringes.
using Pixel = std::uint32_t;

/// A picture in memory. Its rows run from the top down.
struct Bitmap {
  Bitmap() = default;
  Bitmap(int width, int height) : width(width), height(height), pixels(static_cast<std::size_t>(width) * height) {}

  Pixel* row(int y) { return pixels.data() + static_cast<std::ptrdiff_t>(y) * width; }
  const Pixel* row(int y) const { return pixels.data() + static_cast<std::ptrdiff_t>(y) * width; }

  Vec2 size() const { return {width, height}; }
  std::size_t bytes() const { return pixels.size() * sizeof(Pixel); }

  int width = 0;
  int height = 0;
  std::vector<Pixel> pixels;
  Vec2 anchor{0};  ///< The point that the picture is placed by, in pixels from its top left corner.
};

/// How far two pictures of one size are apart: how many pixels differ, and by how much at most in any channel.
struct PictureDifference {
  int pixels = 0;
  int most = 0;
};
PictureDifference difference(const Bitmap& a, const Bitmap& b);

/// Copies a surface of any format that has straight alpha.
Bitmap bitmapFrom(SDL_Surface& surface);

/// A smoothly filtered copy. Good down to half the size.
Bitmap resized(const Bitmap& bitmap, int width, int height);

/// Multiplies all four channels by `factor` / 255.
constexpr Pixel faded(Pixel pixel, unsigned factor) {
  constexpr Pixel kEvenChannels = 0x00FF00FF;
  const auto scale = [factor](Pixel channels) {
    const Pixel product = (channels & kEvenChannels) * factor + 0x00800080;
    return ((product + ((product >> 8) & kEvenChannels)) >> 8) & kEvenChannels;
  };
  return scale(pixel) | scale(pixel >> 8) << 8;
}

constexpr unsigned alphaOf(Pixel pixel) { return pixel >> 24; }
constexpr Pixel premultiplied(std::uint32_t straight) { return faded(straight | 0xFF000000, alphaOf(straight)); }
constexpr Pixel over(Pixel front, Pixel back) { return front + faded(back, 255 - alphaOf(front)); }

}  // namespace kordo
