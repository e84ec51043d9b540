#pragma once

#include <algorithm>
#include <cmath>

#include "engine/core/math.h"

namespace kordo {

/// Whole pixels, counted from the top left. `right` and `bottom` are just outside.
struct PixelRect {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;

  int width() const { return right - left; }
  int height() const { return bottom - top; }
  bool empty() const { return right <= left || bottom <= top; }
  bool operator==(const PixelRect&) const = default;

  PixelRect within(const PixelRect& other) const {
    return {std::max(left, other.left), std::max(top, other.top), std::min(right, other.right),
            std::min(bottom, other.bottom)};
  }
};

inline int nearestPixel(float coordinate) {
  constexpr float kFarAway = 1e6f;
  // Layouts often put a shared edge on half a pixel, where rounding errors would send its two sides different ways.
  constexpr float kOverHalf = 0.513f;
  return static_cast<int>(std::fmin(std::fmax(std::floor(coordinate + kOverHalf), -kFarAway), kFarAway));
}

/// The pixels whose centres lie in `area`, so rectangles that touch neither overlap nor leave a gap.
inline PixelRect pixelsIn(const Rect& area) {
  return {nearestPixel(area.min.x), nearestPixel(area.min.y), nearestPixel(area.max.x), nearestPixel(area.max.y)};
}

}  // namespace kordo
