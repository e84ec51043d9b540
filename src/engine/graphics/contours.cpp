/*
 * Turns lines and polygons into outlines that can be filled. The work rests on one step, addJoint,
 * which carries a line running to the right of a path round one corner. parallelLoop applies it
 * all round a closed path, and growing and stroking are both built on that. Input first loses its
 * repeated points, because a segment of no length has no direction to normalize.
 */
#include "engine/graphics/contours.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace kordo {
namespace {

constexpr float kArcStepRadians = 0.12f;
constexpr float kSamePointDistance = 1e-4f;

float crossOf(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }
Vec2 rightOf(Vec2 direction) { return {direction.y, -direction.x}; }

std::vector<Vec2> withoutRepeats(std::span<const Vec2> points, bool closed) {
  const auto same = [](Vec2 a, Vec2 b) { return glm::distance(a, b) < kSamePointDistance; };
  std::vector<Vec2> result;
  for (const Vec2& point : points) {
    if (result.empty() || !same(point, result.back())) result.push_back(point);
  }
  if (closed && result.size() > 1 && same(result.front(), result.back())) result.pop_back();
  return result;
}

/// Adds the points by which a line `distance` to the right gets round the corner at `here`.
void addJoint(std::vector<Vec2>& out, Vec2 before, Vec2 here, Vec2 after, float distance) {
  const Vec2 in = glm::normalize(here - before);
  const Vec2 onward = glm::normalize(after - here);
  // A positive turn is to the left. A path that doubles back has no clear side to turn to, so the
  // half turn takes the sign of the distance, which makes it an outer corner and rounds it.
  const float turn = before == after ? std::copysign(std::numbers::pi_v<float>, distance)
                                     : std::atan2(crossOf(in, onward), glm::dot(in, onward));
  const Vec2 side = rightOf(in) * distance;
  // The offset line is on the outside of the corner, so it follows an arc. A right angle takes
  // ceil(1.571 / 0.12) = 14 steps and so 15 points, from the end of one offset side to the start
  // of the next.
  if (turn * distance > 0 && std::abs(turn) > kArcStepRadians) {
    const int steps = static_cast<int>(std::ceil(std::abs(turn) / kArcStepRadians));
    for (int step = 0; step <= steps; ++step) {
      const float angle = turn * static_cast<float>(step) / static_cast<float>(steps);
      out.push_back(here + side * std::cos(angle) + in * distance * std::sin(angle));
    }
    return;
  }
  const float overshoot = distance * std::tan(turn / 2);
  // On the inside the overshoot is negative and shortens both sides. At distance 1 a right angle
  // takes off 1, so both segments must be at least 2 long, which leaves half of each for the
  // corner at its other end.
  if (-overshoot * 2 <= std::min(glm::distance(before, here), glm::distance(here, after))) {
    out.push_back(here + side + in * overshoot);
  } else {
    // Too tight for a mitre. The detour by the corner makes a loop that only adds to what is covered anyway.
    out.insert(out.end(), {here + side, here, here + rightOf(onward) * distance});
  }
}

Contour parallelLoop(const std::vector<Vec2>& loop, float distance) {
  if (distance == 0 || loop.size() < 2) return loop;
  Contour result;
  for (std::size_t i = 0; i < loop.size(); ++i) {
    addJoint(result, loop[(i + loop.size() - 1) % loop.size()], loop[i], loop[(i + 1) % loop.size()], distance);
  }
  return result;
}

}  // namespace

Contour grownContour(std::span<const Vec2> polygon, float margin) {
  std::vector<Vec2> loop = withoutRepeats(polygon, true);
  float area = 0;
  for (std::size_t i = 0; i < loop.size(); ++i) area += crossOf(loop[i], loop[(i + 1) % loop.size()]);
  // The sum is twice the signed area, negative for a clockwise polygon. Reversing that one puts
  // the outside on the right, where a positive margin moves the line.
  if (area < 0) std::ranges::reverse(loop);
  return parallelLoop(loop, margin);
}

std::vector<Contour> strokeContours(std::span<const Vec2> line, float width, bool closed) {
  std::vector<Vec2> loop = withoutRepeats(line, closed);
  if (loop.size() < 2 || width <= 0) return {};
  const std::vector<Vec2> back(loop.rbegin(), loop.rend());
  // The right side of the reversed loop is the left side of the original, so the two contours wind
  // opposite ways and the inner one cuts the hole.
  if (closed) return {parallelLoop(loop, width / 2), parallelLoop(back, width / 2)};
  // An open line becomes a loop that goes out and back: A, B, C gives A, B, C, B. Both ends then
  // double back, which gives them round caps.
  loop.insert(loop.end(), back.begin() + 1, back.end() - 1);
  return {parallelLoop(loop, width / 2)};
}

std::vector<Vec2> parallelLine(std::span<const Vec2> line, float offset) {
  std::vector<Vec2> points = withoutRepeats(line, false);
  if (points.size() < 2 || offset == 0) return points;
  const auto sideOf = [offset](Vec2 from, Vec2 to) { return rightOf(glm::normalize(to - from)) * offset; };
  std::vector<Vec2> result{points[0] + sideOf(points[0], points[1])};
  for (std::size_t i = 1; i + 1 < points.size(); ++i) addJoint(result, points[i - 1], points[i], points[i + 1], offset);
  result.push_back(points.back() + sideOf(points[points.size() - 2], points.back()));
  return result;
}

std::vector<Contour> dashContours(std::span<const Vec2> line, float width, float dash, float gap) {
  const std::vector<Vec2> points = withoutRepeats(line, false);
  std::vector<Contour> dashes;
  // The distance from the start of the current segment to the middle of the next dash. With dash 4
  // and gap 2, a segment of 10 gets middles at 2 and 8, and the remaining 14 - 10 = 4 carries the
  // rhythm into the next segment.
  float ahead = dash / 2;
  for (std::size_t i = 0; i + 1 < points.size(); ++i) {
    const float length = glm::distance(points[i], points[i + 1]);
    const Vec2 direction = (points[i + 1] - points[i]) / length;
    const Vec2 along = direction * dash / 2.0f;
    const Vec2 side = rightOf(direction) * width / 2.0f;
    for (; ahead < length; ahead += dash + gap) {
      const Vec2 middle = points[i] + direction * ahead;
      dashes.push_back({middle - along + side, middle + along + side, middle + along - side, middle - along - side});
    }
    ahead -= length;
  }
  return dashes;
}

}  // namespace kordo
