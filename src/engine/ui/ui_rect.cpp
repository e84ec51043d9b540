/*
 * Places objects at a share of their parent's rectangle and works out the rectangles themselves.
 * place() asks roomIn() for the parent's room, which climbs to the nearest ancestor with an area
 * or to the canvas. A rectangle depends on sizes, stretch and pivots up the chain and not on node
 * positions, so layOut() may place objects in any order.
 */
#include "engine/ui/ui_rect.h"

#include "engine/scene/scene_object.h"
#include "engine/ui/canvas.h"

namespace kordo {
namespace {

/// What the children of `object` anchor to.
Rect roomIn(ObjectRef object) {
  if (!object || object.find<Canvas>()) return Rect::around({0, 0}, Canvas::size());
  if (const std::optional<Rect> own = areaOf(object)) return *own;
  // An object that is only anchored passes on the size of its parent's room, centred on itself.
  return Rect::around({0, 0}, roomIn(object.parent()).size());
}

}  // namespace

void decode(const Data& data, Loader&, RectPoint& out) {
  out.share = data.isList() ? data.vector()
                            : choice<Vec2>(data, {{"top_left", {0, 1}},
                                                  {"top", {0.5f, 1}},
                                                  {"top_right", {1, 1}},
                                                  {"left", {0, 0.5f}},
                                                  {"centre", {0.5f, 0.5f}},
                                                  {"right", {1, 0.5f}},
                                                  {"bottom_left", {0, 0}},
                                                  {"bottom", {0.5f, 0}},
                                                  {"bottom_right", {1, 0}}});
}

void UiRect::describe(Type<UiRect>& type) {
  type.field("anchor", &UiRect::anchor_);
  type.field("pivot", &UiRect::pivot_);
  type.field("size", &UiRect::size_);
  type.field("stretch", &UiRect::readStretch);
  type.shorthand("anchor");
}

void UiRect::readStretch(const Data& data, Loader&) {
  stretch_ = choice<Vec2>(data, {{"x", {1, 0}}, {"y", {0, 1}}, {"both", {1, 1}}});
}

std::optional<Rect> UiRect::area() const {
  const bool stretches = stretch_ != Vec2(0);
  if (!stretches && size_ == Vec2(0)) return std::nullopt;
  // With stretch, size_ is added to the parent's size: size_ (-20, 40) stretched along x in a room
  // of 300 by 200 gives (280, 40). A pivot of (0, 0.5) then spans (0, -20) to (280, 20).
  const Vec2 size = stretches ? size_ + stretch_ * roomIn(object().parent()).size() : size_;
  return Rect{-size * pivot_.share, size * (1.f - pivot_.share)};
}

void UiRect::setSize(Vec2 size) {
  size_ = size;
  // The children anchor to this rectangle, so they have to be placed anew too.
  layOut(object());
}

void UiRect::setPivot(Vec2 pivot) {
  pivot_.share = pivot;
  layOut(object());
}

void UiRect::layOut(ObjectRef root) {
  for (const Ref<UiRect>& rect : root.findAllInChildren<UiRect>()) rect->place();
}

void UiRect::place() const {
  if (object().find<Canvas>()) return;  // A canvas is the whole screen.
  const Rect room = roomIn(object().parent());
  // A stretched rectangle covers its parent wherever its pivot is.
  const Vec2 share = glm::mix(anchor_.share, pivot_.share, stretch_);
  object().node().anchorInParent(room.min + room.size() * share);
}

std::optional<Rect> areaOf(ObjectRef object) {
  const Ref<UiRect> rect = object.find<UiRect>();
  return rect ? rect->area() : std::nullopt;
}

KORDO_COMPONENT(UiRect);

}  // namespace kordo
