/*
 * Moves tall content behind a window. The bar's value is the one record of how far it has got:
 * dragging and the wheel change that value, and each late frame places the content and the handle
 * from it.
 */
#include "engine/ui/scroll_view.h"

#include "engine/input/input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_rect.h"

namespace kordo {
namespace {

constexpr float kPixelsPerNotch = 60;

float heightOf(ObjectRef object) { return areaOf(object).value_or(Rect{}).size().y; }

}  // namespace

void ScrollBar::describe(Type<ScrollBar>& type) {
  type.inherit<Selectable>();
  type.field("handle", &ScrollBar::handle_, optional);
  type.field("value", &ScrollBar::value_);
}

void ScrollBar::drag(Vec2, Vec2 to) {
  const Rect track = screenArea();
  // Follows the pointer itself, not the distance it moved: at 400 on a track from 100 to 500 the
  // value is 0.75.
  if (track.size().y > 0) setValue((to.y - track.min.y) / track.size().y);
}

void ScrollBar::onLateFrame() {
  // A handle of 60 on a bar of 300 runs from 120 below the middle to 120 above it.
  if (handle_) handle_.setLocalPosition({0, (value_ - 0.5f) * (heightOf(object()) - heightOf(handle_))});
}

void ScrollView::describe(Type<ScrollView>& type) {
  type.inherit<Selectable>();
  type.field("content", &ScrollView::content_);
  type.field("bar", &ScrollView::bar_);
}

void ScrollView::drag(Vec2 from, Vec2 to) { scrollDown(Canvas::fromScreen(to).y - Canvas::fromScreen(from).y); }

void ScrollView::onLateFrame() {
  if (isInteractable() && input().wheel() != 0 && screenArea().contains(input().mousePosition())) {
    scrollDown(-input().wheel() * kPixelsPerNotch);
  }
  // Comes after the wheel, so that its step shows in the same frame.
  content_.setLocalPosition({content_.localPosition().x, (1 - bar_->value()) * travel()});
}

float ScrollView::travel() const { return std::max(0.f, heightOf(content_) - heightOf(object())); }

void ScrollView::scrollDown(float pixels) {
  // With 600 of travel, 60 pixels lower the value by 0.1 and lift the content by 60. Content that
  // fits has no travel and stays put, which also avoids a division by zero.
  if (travel() > 0) bar_->setValue(bar_->value() - pixels / travel());
}

KORDO_COMPONENT(ScrollBar);
KORDO_COMPONENT(ScrollView);

}  // namespace kordo
