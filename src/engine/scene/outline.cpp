/*
 * Holds an outline's corners and rounds them into a curve when asked. smoothed() goes side by
 * side, gets a direction for both ends from tangent() and samples hermite() between them, more
 * finely where the side is long or bends.
 */
#include "engine/scene/outline.h"

namespace kordo {
namespace {

constexpr float kSmoothStep = 0.2f;  // Units between the points of a curve.
constexpr float kSmoothTurn = 6;     // Degrees that it may turn at each of them.
constexpr int kFewestSteps = 3;
constexpr int kMostSteps = 20;

/// The curve's direction at a corner, no longer than the shorter side allows: uneven spacing must not make loops.
Vec2 tangent(Vec2 before, Vec2 at, Vec2 after, float sideLength) {
  // At the ends of an open curve the neighbour is the corner itself; its zero distance must not
  // shrink the tangent to nothing.
  const float shorter = std::min(before == at ? sideLength : distance(before, at),  //
                                 after == at ? sideLength : distance(at, after));
  return unit(unit(at - before) + unit(after - at)) * std::min(sideLength, 2 * shorter);
}

// remainder() folds the difference into -180 to 180, so 350 against 10 degrees counts as 20.
float angleBetween(Vec2 a, Vec2 b) { return std::abs(std::remainder(angleOf(a) - angleOf(b), 360.f)); }

Vec2 hermite(Vec2 from, Vec2 leaving, Vec2 to, Vec2 arriving, float t) {
  const float rest = 1 - t;
  // Gives `from` at t = 0 and `to` at t = 1, so the curve meets its corners.
  return rest * rest * ((1 + 2 * t) * from + t * leaving) + t * t * ((3 - 2 * t) * to - rest * arriving);
}

}  // namespace

std::vector<Vec2> smoothed(const std::vector<Vec2>& corners, bool closed) {
  const int count = static_cast<int>(corners.size());
  if (count < 3) return corners;
  const auto corner = [&](int i) { return corners[closed ? (i + count) % count : std::clamp(i, 0, count - 1)]; };
  std::vector<Vec2> curve;
  for (int i = 0; i < (closed ? count : count - 1); ++i) {
    const Vec2 from = corner(i);
    const Vec2 to = corner(i + 1);
    const float side = distance(from, to);
    const Vec2 leaving = tangent(corner(i - 1), from, to, side);
    const Vec2 arriving = tangent(from, to, corner(i + 2), side);
    const float bend = angleBetween(leaving, to - from) + angleBetween(to - from, arriving);
    // A side of 1 unit wants 5 steps and a bend of 90 degrees wants 15; the larger wins.
    const float wanted = std::max(side / kSmoothStep, bend / kSmoothTurn);
    const int steps = std::clamp(static_cast<int>(wanted), kFewestSteps, kMostSteps);
    // Leaves out `to`, which the next side adds as its first point.
    for (int step = 0; step < steps; ++step) {
      curve.push_back(hermite(from, leaving, to, arriving, static_cast<float>(step) / static_cast<float>(steps)));
    }
  }
  if (!closed) curve.push_back(corners.back());
  return curve;
}

void Outline::describe(Type<Outline>& type) {
  type.field("points", &Outline::corners_);
  type.field("closed", &Outline::closed_);
  type.field("smooth", &Outline::smooth_);
  type.shorthand("points");
}

const std::vector<Vec2>& Outline::points() const {
  // Computed on first use and then kept; later changes to the corners would not show.
  if (points_.empty()) points_ = smooth_ ? smoothed(corners_, closed_) : std::vector<Vec2>(corners_);
  return points_;
}

KORDO_COMPONENT(Outline);

}  // namespace kordo
