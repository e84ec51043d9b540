#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace kordo {

/// The points of a patch of ground, a road or a wall, stated once for whatever draws it and whatever collides with it.
class Outline : public Component {
public:
  static void describe(Type<Outline>& type);

  /// In the object's own space, smoothed if the data says so. A closed outline does not repeat its first point.
  const std::vector<Vec2>& points() const;
  bool isClosed() const { return closed_; }

private:
  List<Vec2> corners_;
  bool closed_ = true;
  bool smooth_ = false;
  mutable std::vector<Vec2> points_;
};

/// A curve through all of the given points.
std::vector<Vec2> smoothed(const std::vector<Vec2>& corners, bool closed);

}  // namespace kordo
