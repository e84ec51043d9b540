#pragma once

#include <span>
#include <vector>

#include "engine/graphics/draw_list.h"

namespace kordo {

/// The polygon, whichever way it winds, grown by `margin` on every side with round corners. A negative one shrinks it.
Contour grownContour(std::span<const Vec2> polygon, float margin);

/// The area that a round pen of this width covers along the line.
std::vector<Contour> strokeContours(std::span<const Vec2> line, float width, bool closed);

/// Straight, square-ended dashes along an open line. `dash + gap` must be positive.
std::vector<Contour> dashContours(std::span<const Vec2> line, float width, float dash, float gap);

/// The line that runs `offset` to the right of an open one.
std::vector<Vec2> parallelLine(std::span<const Vec2> line, float offset);

}  // namespace kordo
