#pragma once

#include <glm/vec2.hpp>
#include <vector>

namespace kordo {

/// The plain geometry of a collider.
struct Figure {
  enum class Kind { Circle, Polygon, Line };

  Kind kind = Kind::Polygon;
  std::vector<glm::vec2> points;  ///< A circle has one: its centre.
  float radius = 0;
};

/// Where two figures, or a line and a figure, meet.
struct ContactPoint {
  glm::vec2 point{};
  glm::vec2 normal{};
};

}  // namespace kordo
