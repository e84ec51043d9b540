/*
 * Turns a figure into Box2D pieces once, then answers overlap, penetration and cast queries with
 * them. The basis is worked into the points, while position stays out: queries on two shapes take
 * the other's offset from this one. A convex polygon within Box2D's corner limit becomes one solid
 * piece. Any other polygon becomes a hollow ring of edges, so its inside has to be tested apart,
 * by encloses(). Bounds of the whole and of each piece rule out most of the costly tests.
 */
#include "engine/physics/shape.h"

#include <algorithm>
#include <glm/geometric.hpp>
#include <limits>

namespace kordo::physics {
namespace {

/// Box2D's own skin of 0.01 units would be a whole pixel; this one only absorbs rounding.
constexpr float kSkin = 0.0001f;
// Points closer than this are merged, which keeps edges long enough to normalise or divide by
// their length.
constexpr float kShortestEdge = 0.0005f;

b2Transform at(glm::vec2 position) {
  b2Transform transform;
  transform.SetIdentity();
  transform.p = toBox2d(position);
  return transform;
}

const b2Shape& base(const auto& piece) {
  return std::visit([](const b2Shape& shape) -> const b2Shape& { return shape; }, piece);
}

float cross(glm::vec2 a, glm::vec2 b) { return a.x * b.y - a.y * b.x; }

void dropRepeatedPoints(std::vector<glm::vec2>& points, bool closed) {
  const auto same = [](glm::vec2 a, glm::vec2 b) { return glm::distance(a, b) < kShortestEdge; };
  points.erase(std::unique(points.begin(), points.end(), same), points.end());
  // The closing edge is implied, so a last point equal to the first would add an edge of no
  // length.
  if (closed && points.size() > 1 && same(points.front(), points.back())) points.pop_back();
}

/// Whether every point lies strictly to the left of every edge that it is no end of.
bool convexCounterClockwise(const std::vector<glm::vec2>& points) {
  const size_t count = points.size();
  for (size_t i = 0; i < count; ++i) {
    const glm::vec2 edge = points[(i + 1) % count] - points[i];
    for (size_t ahead = 2; ahead < count; ++ahead) {
      // Zero fails too: with (0,0), (1,0), (2,0), (2,2) the third point is in line with the first
      // edge, and the polygon turns hollow.
      if (cross(edge, points[(i + ahead) % count] - points[i]) <= 0) return false;
    }
  }
  return true;
}

/// Box2D has one routine for each pair of kinds, in one order only.
std::optional<b2Manifold> manifold(const b2Shape& a, const b2Transform& atA, const b2Shape& b, const b2Transform& atB) {
  const auto are = [&](b2Shape::Type first, b2Shape::Type second) { return a.m_type == first && b.m_type == second; };
  const auto circle = [](const b2Shape& shape) { return static_cast<const b2CircleShape*>(&shape); };
  const auto polygon = [](const b2Shape& shape) { return static_cast<const b2PolygonShape*>(&shape); };
  const auto edge = [](const b2Shape& shape) { return static_cast<const b2EdgeShape*>(&shape); };
  b2Manifold result;
  if (are(b2Shape::e_circle, b2Shape::e_circle)) {
    b2CollideCircles(&result, circle(a), atA, circle(b), atB);
  } else if (are(b2Shape::e_polygon, b2Shape::e_circle)) {
    b2CollidePolygonAndCircle(&result, polygon(a), atA, circle(b), atB);
  } else if (are(b2Shape::e_polygon, b2Shape::e_polygon)) {
    b2CollidePolygons(&result, polygon(a), atA, polygon(b), atB);
  } else if (are(b2Shape::e_edge, b2Shape::e_circle)) {
    b2CollideEdgeAndCircle(&result, edge(a), atA, circle(b), atB);
  } else if (are(b2Shape::e_edge, b2Shape::e_polygon)) {
    b2CollideEdgeAndPolygon(&result, edge(a), atA, polygon(b), atB);
  } else {
    // Reached for kinds in the wrong order, such as circle before polygon, and for two edges,
    // which have no routine.
    return std::nullopt;
  }
  return result;
}

/// The normal leads `b` out of `a`.
std::optional<Penetration> orderedPenetration(const b2Shape& a, glm::vec2 atA, const b2Shape& b, glm::vec2 atB) {
  const auto local = manifold(a, at(atA), b, at(atB));
  if (!local || local->pointCount == 0) return std::nullopt;
  b2WorldManifold world;
  world.Initialize(&*local, at(atA), a.m_radius, at(atB), b.m_radius);
  // Separation is negative inside: of -0.02 and -0.05 the second is deeper, and the depth returned
  // is 0.05.
  const int deepest = local->pointCount == 2 && world.separations[1] < world.separations[0] ? 1 : 0;
  return Penetration{{fromBox2d(world.points[deepest]), fromBox2d(world.normal)}, -world.separations[deepest]};
}

std::optional<Penetration> piecePenetration(const b2Shape& own, const b2Shape& other, glm::vec2 offset) {
  // Passing the other first makes the normal lead `own` out of it. If the kinds only fit the other
  // way round, the swapped call below gives the opposite normal, which is turned back.
  if (auto found = orderedPenetration(other, offset, own, {})) return found;
  if (own.m_type == other.m_type) return std::nullopt;
  auto found = orderedPenetration(own, {}, other, offset);
  if (found) found->normal = -found->normal;
  return found;
}

bool piecesOverlap(const b2Shape& own, const b2Shape& other, glm::vec2 offset) {
  // The routines for circles are several times quicker than the general test.
  if (other.m_type == b2Shape::e_circle) return manifold(own, at({}), other, at(offset))->pointCount > 0;
  // Seen from the other shape, the offset has the opposite sign.
  if (own.m_type == b2Shape::e_circle) return piecesOverlap(other, own, -offset);
  return b2TestOverlap(&own, 0, &other, 0, at({}), at(offset));
}

}  // namespace

Shape::Shape(Figure figure, const glm::mat2& basis) : figure_(std::move(figure)) {
  for (glm::vec2& point : figure_.points) point = basis * point;
  dropRepeatedPoints(figure_.points, figure_.kind == Figure::Kind::Polygon);
  switch (figure_.kind) {
    case Figure::Kind::Circle: {
      // The columns of the basis are the scaled axes: with scales 2 and 3, a radius of 0.5 becomes
      // 1.5.
      figure_.radius *= std::max(glm::length(basis[0]), glm::length(basis[1]));
      b2CircleShape circle;
      circle.m_p = toBox2d(figure_.points.front());
      circle.m_radius = figure_.radius;
      if (figure_.radius > 0) add(circle);
      break;
    }
    case Figure::Kind::Polygon:
      if (figure_.points.size() >= 3) addPolygon();
      break;
    case Figure::Kind::Line: addEdges(); break;
  }
}

void Shape::add(Convex piece) {
  b2AABB box;
  base(piece).ComputeAABB(&box, at({}), 0);
  // The first box replaces the bounds, so their initial value cannot stretch them.
  if (pieces_.empty()) bounds_ = box;
  bounds_.Combine(box);
  pieceBounds_.push_back(box);
  pieces_.push_back(std::move(piece));
}

void Shape::addPolygon() {
  auto& points = figure_.points;
  // One corner tells the winding of a convex polygon. For a concave one it may mislead, but that
  // one ends up hollow, where winding does not matter.
  if (cross(points[1] - points[0], points[2] - points[1]) < 0) std::ranges::reverse(points);
  hollow_ = points.size() > b2_maxPolygonVertices || !convexCounterClockwise(points);
  if (hollow_) return addEdges();

  // Filled in by hand: Set() welds close corners and aborts on what is then too thin, as a ring's sector may be.
  b2PolygonShape polygon;
  polygon.m_radius = kSkin;
  polygon.m_count = static_cast<int>(points.size());
  for (size_t i = 0; i < points.size(); ++i) {
    const glm::vec2 along = glm::normalize(points[(i + 1) % points.size()] - points[i]);
    polygon.m_vertices[i] = toBox2d(points[i]);
    // For counter-clockwise corners this points outwards: a bottom edge along (1, 0) gets (0, -1).
    polygon.m_normals[i] = {along.y, -along.x};
    polygon.m_centroid += toBox2d(points[i] / static_cast<float>(points.size()));
  }
  add(polygon);
}

void Shape::addEdges() {
  const auto& points = figure_.points;
  // A hollow polygon starts with the edge from last point to first, so four points give four
  // edges; an open line gives three.
  for (size_t i = hollow_ ? 0 : 1; i < points.size(); ++i) {
    b2EdgeShape edge;
    edge.SetTwoSided(toBox2d(i == 0 ? points.back() : points[i - 1]), toBox2d(points[i]));
    edge.m_radius = kSkin;
    add(edge);
  }
}

// Counts the edges that a ray to the right of the point crosses; an odd number means inside.
// Shapes that are not hollow give false, as their pieces answer for themselves.
bool Shape::encloses(glm::vec2 point) const {
  if (!hollow_ || !b2TestOverlap(bounds_, {toBox2d(point), toBox2d(point)})) return false;
  bool inside = false;
  glm::vec2 a = figure_.points.back();
  for (const glm::vec2 b : figure_.points) {
    // Comparing with > at both ends counts a corner at the ray's height for one edge only, not
    // twice. In a square from (0,0) to (2,2), the point (1,1) crosses just the right side.
    if ((a.y > point.y) != (b.y > point.y) && (cross(b - a, point - a) > 0) == (b.y > a.y)) inside = !inside;
    a = b;
  }
  return inside;
}

bool Shape::contains(glm::vec2 point) const {
  if (hollow_) return encloses(point);
  // A shape that is not hollow is either one solid piece or a line, whose edges contain no point.
  return !empty() && base(pieces_.front()).TestPoint(at({}), toBox2d(point));
}

// Visits the pairs of pieces whose boxes meet, until `visit` returns true. Moving this shape's box
// back by the offset once saves moving each box of the other.
template <class Visit>
bool Shape::anyNearPieces(const Shape& other, glm::vec2 offset, Visit visit) const {
  const b2AABB otherBounds = shifted(other.bounds_, offset);
  for (size_t i = 0; i < pieces_.size(); ++i) {
    if (!b2TestOverlap(pieceBounds_[i], otherBounds)) continue;
    const b2AABB seenFromOther = shifted(pieceBounds_[i], -offset);
    for (size_t j = 0; j < other.pieces_.size(); ++j) {
      if (b2TestOverlap(seenFromOther, other.pieceBounds_[j]) && visit(base(pieces_[i]), base(other.pieces_[j]))) {
        return true;
      }
    }
  }
  return false;
}

bool Shape::overlaps(const Shape& other, glm::vec2 offset) const {
  if (empty() || other.empty() || !b2TestOverlap(bounds_, shifted(other.bounds_, offset))) return false;
  const auto overlap = [&](const b2Shape& a, const b2Shape& b) { return piecesOverlap(a, b, offset); };
  // If no pieces meet, one shape may still lie wholly within the other's hollow ring; a single
  // point of it is then enough to tell.
  return anyNearPieces(other, offset, overlap) || encloses(other.figure_.points.front() + offset) ||
         other.encloses(figure_.points.front() - offset);
}

Penetration Shape::wayOut(glm::vec2 inside) const {
  Penetration nearest{{}, std::numeric_limits<float>::max()};
  glm::vec2 a = figure_.points.back();
  for (const glm::vec2 b : figure_.points) {
    const glm::vec2 edge = b - a;
    // The clamp keeps the nearest point on the edge itself. From (1,2) in a square from (0,0) to
    // (4,4), the left side gives (0,2), a normal of (-1,0) and a depth of 1.
    const glm::vec2 point = a + edge * std::clamp(glm::dot(inside - a, edge) / glm::dot(edge, edge), 0.0f, 1.0f);
    const float distance = glm::distance(point, inside);
    // A point right on the outline gives no direction to divide out, so that edge is passed over.
    if (distance > 0 && distance < nearest.depth) nearest = {{point, (point - inside) / distance}, distance};
    a = b;
  }
  return nearest;
}

std::optional<Penetration> Shape::penetration(const Shape& other, glm::vec2 offset) const {
  if (empty() || other.empty() || !b2TestOverlap(bounds_, shifted(other.bounds_, offset))) return std::nullopt;
  // Once the centre is inside a hollow shape, single edges could push it further in, so it leaves
  // by the nearest side.
  if (other.encloses(centre() - offset)) {
    Penetration out = other.wayOut(centre() - offset);
    out.point += offset;
    // GetExtents() gives half sizes: a disc of radius 0.5 whose centre is 1 deep gets a depth of
    // 1.5.
    out.depth += std::min(bounds_.GetExtents().x, bounds_.GetExtents().y);
    return out;
  }
  std::optional<Penetration> deepest;
  anyNearPieces(other, offset, [&](const b2Shape& a, const b2Shape& b) {
    const auto found = piecePenetration(a, b, offset);
    if (found && (!deepest || found->depth > deepest->depth)) deepest = found;
    // Never stops early, since the deepest of all the contacts is wanted.
    return false;
  });
  return deepest;
}

std::optional<Crossing> Shape::cast(glm::vec2 from, glm::vec2 to) const {
  b2RayCastInput line{toBox2d(from), toBox2d(to), 1};
  const b2AABB reach{b2Min(line.p1, line.p2), b2Max(line.p1, line.p2)};
  std::optional<Crossing> first;
  for (size_t i = 0; i < pieces_.size(); ++i) {
    b2RayCastOutput hit;
    if (!b2TestOverlap(pieceBounds_[i], reach) || !base(pieces_[i]).RayCast(&hit, line, at({}), 0)) continue;
    // Shortens the line to this hit, so later pieces can only report nearer ones: after 0.6, a
    // piece at 0.8 is missed.
    line.maxFraction = hit.fraction;
    first = Crossing{{from + (to - from) * hit.fraction, fromBox2d(hit.normal)}, hit.fraction};
  }
  // A line that starts inside must not hit the shape on its way out, which the edges of a hollow
  // one would report.
  return first && contains(from) ? std::nullopt : first;
}

}  // namespace kordo::physics
