/*
 * Makes a drawable outline from the world figure of each collider found, running or not; a line
 * stays open and other kinds are closed.
 */
#include "engine/physics/collider_outlines.h"

namespace kordo {
namespace {

constexpr int kCircleSides = 24;

std::vector<Vec2> pointsAround(Vec2 centre, float radius) {
  std::vector<Vec2> points;
  for (int i = 0; i < kCircleSides; ++i) {
    // Steps by 15 degrees, from 0 to 345, so the first point is not repeated at the end.
    points.push_back(centre + directionAt(360.f * static_cast<float>(i) / kCircleSides) * radius);
  }
  return points;
}

}  // namespace

std::vector<ColliderOutline> colliderOutlines() {
  std::vector<ColliderOutline> outlines;
  for (const Ref<Collider>& collider : findComponents<Collider>(Search::AllObjects)) {
    Figure figure = collider->worldFigure();
    if (figure.kind == Figure::Kind::Circle) figure.points = pointsAround(figure.points.front(), figure.radius);
    outlines.push_back({collider, std::move(figure.points), figure.kind != Figure::Kind::Line});
  }
  return outlines;
}

}  // namespace kordo
