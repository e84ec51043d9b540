/*
 * Strokes four corner brackets around an area, twice over the same lines: a wide dark stroke
 * first, then a narrower gold one on top. Their distance from the area swings with real time, so
 * they go on moving while the game is paused.
 */
#include "engine/ui/selection_marker.h"

#include <array>

#include "engine/graphics/contours.h"
#include "engine/scene/scene.h"

namespace kordo {
namespace {

// In canvas pixels.
constexpr float kArm = 17;
constexpr float kWidth = 6;
// Added on both sides: the dark stroke is 12 wide under a gold one of 6.
constexpr float kRim = 3;
constexpr float kBreath = 2.5f;

// A full breath takes 0.9 seconds.
constexpr float kBreathDegreesPerSecond = 400;
constexpr Color kGold{1, 0.87f, 0.25f};
constexpr Color kInk{0.13f, 0.09f, 0.11f};

std::vector<Contour> corners(Vec2 centre, Vec2 reach, float arm, float width) {
  std::vector<Contour> contours;
  for (const Vec2 side : {Vec2{-1, -1}, Vec2{1, -1}, Vec2{1, 1}, Vec2{-1, 1}}) {
    const Vec2 corner = centre + side * reach;
    // Both arms run from the corner back towards the centre, hence the signs of `side`.
    const std::array line{corner - Vec2{side.x * arm, 0}, corner, corner - Vec2{0, side.y * arm}};
    std::ranges::move(strokeContours(line, width, false), std::back_inserter(contours));
  }
  return contours;
}

}  // namespace

void drawSelectionMarker(DrawList& list, const Rect& area, float scale) {
  const float breath = kBreath * directionAt(realTime().count() * kBreathDegreesPerSecond).y;
  const Vec2 reach = area.size() / 2.f + breath * scale;
  list.add(
      AreaCommand{.contours = corners(area.centre(), reach, kArm * scale, (kWidth + 2 * kRim) * scale), .color = kInk});
  list.add(AreaCommand{.contours = corners(area.centre(), reach, kArm * scale, kWidth * scale), .color = kGold});
}

}  // namespace kordo
