/*
 * Draws a tree of objects over the screen and sets the scale between canvas pixels and screen
 * pixels. While enabled, a canvas is listed both with ui() and with the Drawing service, which
 * draws it as an overlay. draw() walks the objects below it, then adds the selection marker and
 * last the mouse cursor. The static conversions all rest on pixelsPerUnit() and kCentre, so every
 * canvas shares one space.
 */
#include "engine/ui/canvas.h"

#include <limits>

#include "engine/graphics/camera.h"
#include "engine/graphics/draw_list.h"
#include "engine/input/input.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/graphic.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/selection_marker.h"
#include "engine/ui/ui.h"
#include "engine/ui/ui_rect.h"

namespace kordo {
namespace {

/// Where the middle of every canvas lies in the world: out of reach of any level's colliders and line casts.
constexpr Vec2 kCentre{0, -4096};

// The smaller ratio lets the whole reference fit. A screen of 1920 by 1200 gives 1.5 and 1.67, so
// the scale is 1.5 and the canvas is 1280 by 800. The lower bound of 1 keeps the scale above zero,
// since size() divides by it.
float pixelsPerUnit() {
  const Vec2 ratio = glm::max(screenSize(), Vec2(1)) / Canvas::kReferenceSize;
  return std::min(ratio.x, ratio.y);
}

void drawTree(ObjectRef object, const Affine& toScreen, DrawList& list) {
  bool clips = false;
  for (const Component* component : object.components()) {
    if (!component->isRunning()) continue;
    if (const auto* graphic = dynamic_cast<const Graphic*>(component)) graphic->draw(list, toScreen * object.toWorld());
    clips = clips || dynamic_cast<const ScrollView*>(component) != nullptr;
  }
  // Pushed after the object's own graphics, so a scroll view's background is not clipped but
  // everything below it is.
  if (clips) list.pushClip(onScreen(object, areaOf(object).value_or(Rect{})));
  for (const ObjectRef child : object.node().children()) {
    // A canvas further down is left out, since it draws itself with its own depth and order.
    if (child.isActive() && !child.find<Canvas>()) drawTree(child, toScreen, list);
  }
  if (clips) list.popClip();
}

}  // namespace

void Canvas::describe(Type<Canvas>& type) {
  type.field("order", &Canvas::order_);
  type.field("camera", &Canvas::camera_, optional);
  type.field("modal", &Canvas::modal_);
  type.field("navigable", &Canvas::navigable_);
  type.field("cursor", &Canvas::cursor_, optional);
}

Vec2 Canvas::size() { return screenSize() / pixelsPerUnit(); }

Affine Canvas::toScreen() {
  const float scale = pixelsPerUnit();
  // Brings kCentre to the middle of the screen: at 1280 by 720 the origin is (640, 4456), and
  // adding -4096 gives a height of 360.
  return Affine::of(screenSize() / 2.f - kCentre * scale, 0, Vec2(scale));
}

bool Canvas::isShown() const { return isRunning() && (!camera_ || camera_->isRunning()); }

// Without a camera it lies in front of those that have one.
float Canvas::depth() const { return camera_ ? camera_->depth() : std::numeric_limits<float>::max(); }

bool Canvas::isBehind(const Canvas& other) const {
  // The order counts only between equal depths.
  return std::pair(depth(), order()) < std::pair(other.depth(), other.order());
}

void Canvas::draw(DrawList& list) const {
  if (!isShown()) return;
  drawTree(object(), toScreen(), list);

  const Ref<Selectable> selected = ui().selected();
  if (selected && selected->isMarked() && selected->canvas().get() == this) {
    drawSelectionMarker(list, selected->screenArea(), pixelsPerUnit());
  }
  if (cursor_ && ui().isMouseInUse() && !input().systemPointerVisible()) {
    list.add(
        SpriteCommand{.sprite = cursor_, .toScreen = Affine::of(input().mousePosition(), 0, Vec2(pixelsPerUnit()))});
  }
}

void Canvas::onCreate() {
  object().node().anchorInWorld(kCentre);
  object().setLocalPosition({0, 0});  // It covers the screen even if it came in a group that was placed somewhere.
  UiRect::layOut(object());
}

void Canvas::onEnable() {
  UiRect::layOut(object());
  ui().add(*this);
  service<Drawing>().add(*this);
}

void Canvas::onDisable() {
  ui().remove(*this);
  service<Drawing>().remove(*this);
}

Rect onScreen(ObjectRef object, const Rect& area) { return (Canvas::toScreen() * object.toWorld()).bounds(area); }

KORDO_COMPONENT(Canvas);

}  // namespace kordo
