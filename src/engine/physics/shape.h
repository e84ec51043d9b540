#pragma once

#include <box2d/b2_circle_shape.h>
#include <box2d/b2_edge_shape.h>
#include <box2d/b2_polygon_shape.h>

#include <glm/mat2x2.hpp>
#include <optional>
#include <variant>
#include <vector>

#include "engine/physics/figure.h"

namespace kordo::physics {

inline b2Vec2 toBox2d(glm::vec2 v) { return {v.x, v.y}; }
inline glm::vec2 fromBox2d(b2Vec2 v) { return {v.x, v.y}; }
inline b2AABB shifted(const b2AABB& box, glm::vec2 by) {
  return {box.lowerBound + toBox2d(by), box.upperBound + toBox2d(by)};
}

/// Moving by `depth` along the normal takes one shape out of another.
struct Penetration : ContactPoint {
  float depth = 0;
};

/// Where a line meets a shape, `fraction` of the way along it.
struct Crossing : ContactPoint {
  float fraction = 0;
};

/// A figure, turned and scaled, as Box2D shapes around its object's position: moving the object changes nothing here.
/// A concave polygon is its edges plus an inside test, so it has no inner seams for a sliding body to catch on.
class Shape {
public:
  Shape() = default;
  Shape(Figure figure, const glm::mat2& basis);

  bool empty() const { return pieces_.empty(); }
  bool isLine() const { return figure_.kind == Figure::Kind::Line; }
  const Figure& figure() const { return figure_; }
  const b2AABB& bounds() const { return bounds_; }
  glm::vec2 centre() const { return fromBox2d(bounds_.GetCenter()); }

  bool contains(glm::vec2 point) const;
  /// `offset` is the position of the other shape, seen from this one.
  bool overlaps(const Shape& other, glm::vec2 offset) const;
  /// The deepest overlap; its normal leads this shape out of the other.
  std::optional<Penetration> penetration(const Shape& other, glm::vec2 offset) const;
  /// The first crossing. A line that starts inside meets nothing.
  std::optional<Crossing> cast(glm::vec2 from, glm::vec2 to) const;

private:
  using Convex = std::variant<b2CircleShape, b2PolygonShape, b2EdgeShape>;

  void add(Convex piece);
  void addPolygon();
  void addEdges();
  bool encloses(glm::vec2 point) const;
  Penetration wayOut(glm::vec2 inside) const;
  template <class Visit>
  bool anyNearPieces(const Shape& other, glm::vec2 offset, Visit visit) const;

  b2AABB bounds_{{0, 0}, {0, 0}};
  bool hollow_ = false;  ///< A polygon that is made of edges.
  std::vector<Convex> pieces_;
  std::vector<b2AABB> pieceBounds_;
  Figure figure_;
};

}  // namespace kordo::physics
