#pragma once

#include <optional>

#include "engine/physics/collider.h"
#include "engine/scene/layers.h"

namespace kordo {

/// The first collider on a line, and where the line meets it.
struct LineHit : ContactPoint {
  Ref<Collider> collider;
  /// The object of the collider's rigid body; without one, the collider's own.
  ObjectRef object() const { return collider->bodyObject(); }
};

/// The nearest collider between two points, trigger or solid. It skips colliders that contain `from`, and the layers
/// that data/layers.yaml lists as `unseen`.
std::optional<LineHit> lineCast(Vec2 from, Vec2 to, LayerMask layers = {});

/// The same among the query-only colliders, and no others: sector rings and what they aim at.
std::optional<LineHit> lineCast3D(Vec2 from, Vec2 to, LayerMask layers = {});

inline LayerMask layerMask(int number) { return LayerMask::only(number); }
inline LayerMask layerMask(Name name) { return LayerMask::only(service<Layers>().number(name)); }

/// By names or numbers: `onlyLayers("Tree")`, `exceptLayers(0, 1, 2, 4)`.
template <class... Layer>
LayerMask onlyLayers(const Layer&... layers) {
  return (layerMask(layers) | ...);
}
template <class... Layer>
LayerMask exceptLayers(const Layer&... layers) {
  return ~onlyLayers(layers...);
}

}  // namespace kordo
