#pragma once

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>
#include <glm/vec2.hpp>

#include <algorithm>
#include <cmath>

namespace kordo {

/// World units, or pixels where said. x runs right and y up; angles are degrees, counter-clockwise.
using Vec2 = glm::vec2;
using glm::distance;
using glm::dot;
using glm::length;

/// The vector at length one, or zero for a vector too short to have a direction.
inline Vec2 unit(Vec2 vector) {
  const float size = length(vector);
  return size > 1e-5f ? vector / size : Vec2{0, 0};
}

inline float angleOf(Vec2 vector) { return glm::degrees(std::atan2(vector.y, vector.x)); }

inline Vec2 directionAt(float degrees) { return {std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees))}; }

inline Vec2 rotated(Vec2 vector, float degrees) {
  const Vec2 turn = directionAt(degrees);
  return {vector.x * turn.x - vector.y * turn.y, vector.x * turn.y + vector.y * turn.x};
}

/// One step of at most `step` from `from` to `to`, never past it.
inline Vec2 moveTowards(Vec2 from, Vec2 to, float step) {
  const float gap = distance(from, to);
  return gap <= step || gap == 0 ? to : from + (to - from) * (step / gap);
}

/// Interpolation that stops at both ends.
template <class T>
T blend(const T& from, const T& to, float amount) {
  return from + (to - from) * std::clamp(amount, 0.f, 1.f);
}

struct Rect {
  Vec2 min{0, 0};
  Vec2 max{0, 0};

  static Rect around(Vec2 centre, Vec2 size) { return {centre - size / 2.f, centre + size / 2.f}; }
  Vec2 size() const { return max - min; }
  Vec2 centre() const { return (min + max) / 2.f; }
  Vec2 clamp(Vec2 point) const { return glm::clamp(point, min, max); }
  bool contains(Vec2 point) const { return clamp(point) == point; }
  bool overlaps(const Rect& other) const {
    return min.x <= other.max.x && other.min.x <= max.x && min.y <= other.max.y && other.min.y <= max.y;
  }
};

/// Where an object's own axes and origin lie in its parent's space, or in the world.
struct Affine {
  Vec2 xAxis{1, 0};
  Vec2 yAxis{0, 1};
  Vec2 origin{0, 0};

  static Affine of(Vec2 position, float degrees, Vec2 scale) {
    const Vec2 turn = degrees == 0 ? Vec2{1, 0} : directionAt(degrees);
    return {turn * scale.x, Vec2{-turn.y, turn.x} * scale.y, position};
  }
  static Affine translation(Vec2 offset) { return {{1, 0}, {0, 1}, offset}; }
  static Affine scaling(Vec2 scale) { return {{scale.x, 0}, {0, scale.y}, {0, 0}}; }

  Vec2 vector(Vec2 local) const { return xAxis * local.x + yAxis * local.y; }
  Vec2 point(Vec2 local) const { return origin + vector(local); }
  /// The upright rectangle around a placed one.
  Rect bounds(const Rect& local) const {
    return Rect::around(point(local.centre()), glm::abs(xAxis) * local.size().x + glm::abs(yAxis) * local.size().y);
  }
  /// Whether it only moves, stretches and mirrors.
  bool keepsAxes() const { return xAxis.y == 0 && yAxis.x == 0; }
  float determinant() const { return xAxis.x * yAxis.y - xAxis.y * yAxis.x; }
  bool mirrors() const { return determinant() < 0; }
  Affine operator*(const Affine& inner) const {
    return {vector(inner.xAxis), vector(inner.yAxis), point(inner.origin)};
  }

  /// A space squashed flat has no inverse: it maps everything to its origin.
  Affine inverse() const {
    const float area = determinant();
    if (area == 0) return {{0, 0}, {0, 0}, {0, 0}};
    Affine result{Vec2{yAxis.y, -xAxis.y} / area, Vec2{-yAxis.x, xAxis.x} / area, {0, 0}};
    result.origin = -result.vector(origin);
    return result;
  }
};

/// Channels run from 0 to 1; alpha is straight.
struct Color {
  float r = 1;
  float g = 1;
  float b = 1;
  float a = 1;

  constexpr Color withAlpha(float alpha) const { return {r, g, b, alpha}; }
  constexpr Color operator*(const Color& tint) const { return {r * tint.r, g * tint.g, b * tint.b, a * tint.a}; }
  constexpr bool operator==(const Color&) const = default;
};

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};

inline Color blend(const Color& from, const Color& to, float amount) {
  return {blend(from.r, to.r, amount), blend(from.g, to.g, amount), blend(from.b, to.b, amount),
          blend(from.a, to.a, amount)};
}

}  // namespace kordo
