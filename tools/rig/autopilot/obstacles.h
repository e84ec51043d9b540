#pragma once

#include <optional>

#include "engine/physics/shape.h"
#include "engine/scene/object_ref.h"

// What stands in the way of feet and of shots.

namespace kordo::rig {

inline float gapBetween(const Rect& area, Vec2 point) { return distance(area.clamp(point), point); }
inline Rect spotAt(Vec2 point) { return {point, point}; }

enum class Colliders { SwitchedOn, All };
/// The rectangle around an object's own colliders; nothing if it has none.
std::optional<Rect> extentOf(const ObjectRef& object, Colliders which = Colliders::SwitchedOn);

enum class Footing { Free, Tight, Blocked };

/// Tries a hero's feet on the ground: he fits within `radius`, and likes to have `berth`.
class FootProbe {
public:
  FootProbe(float radius, float berth);

  /// What can be pushed aside only makes a place tight.
  Footing at(Vec2 place) const;

private:
  physics::Shape feet_;
  physics::Shape berth_;
  int heroLayer_;
};

/// A shot that a hero thinks of firing.
struct LineOfFire {
  Vec2 from;
  Vec2 to;
  float halfWidth;
  int layer;
};

/// The first thing that would stop the shot before it reached `target`, whose own parts do not count. Empty if none.
ObjectRef whatStops(const LineOfFire& shot, const ObjectRef& target);

}  // namespace kordo::rig
