#pragma once

#include <optional>

#include "engine/scene/component.h"

namespace kordo {

/// A point of a rectangle, from (0, 0) at the bottom left to (1, 1). Data may name it: `top_left`.
struct RectPoint {
  Vec2 share{0.5f, 0.5f};
};
void decode(const Data& data, Loader& loader, RectPoint& out);

/// Ties a canvas object to a point of its parent, and may give it a rectangle.
class UiRect : public Component {
public:
  static void describe(Type<UiRect>& type);

  /// In the object's own space. Nothing if it is only anchored.
  std::optional<Rect> area() const;
  void setSize(Vec2 size);
  /// The object stays where it is, so the rectangle shifts.
  void setPivot(Vec2 pivot);

  /// Anchors this object and those below it anew, active or not.
  static void layOut(ObjectRef root);

  void onEnable() override { place(); }

private:
  void readStretch(const Data& data, Loader&);
  void place() const;

  RectPoint anchor_;
  RectPoint pivot_;
  Vec2 size_{0, 0};
  Vec2 stretch_{0, 0};
};

/// The rectangle that an object's UiRect gives it, if any.
std::optional<Rect> areaOf(ObjectRef object);

}  // namespace kordo
