/*
 * Ties an object to its canvas and to ui(), which holds the selection. Enabling finds the canvas
 * and registers the object, and disabling takes it out again, so a derived class that overrides
 * either must call it here too.
 */
#include "engine/ui/selectable.h"

#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/ui.h"
#include "engine/ui/ui_rect.h"

namespace kordo {

void Selectable::describe(Type<Selectable>& type) {
  type.field("interactable", &Selectable::interactable_);
  type.field("navigable", &Selectable::navigable_);
  type.field("first", &Selectable::first_);
  type.field("shortcut", &Selectable::shortcut_);
  type.field("marker", &Selectable::marker_);
}

void Selectable::select() { ui().select(*this); }

bool Selectable::isSelected() const { return ui().selected().get() == this; }

bool Selectable::isNavigable() const { return navigable_ && canvas_ && canvas_->isNavigable(); }

Rect Selectable::screenArea() const {
  // Without a rectangle of its own, it takes the area of a graphic found in its children, and
  // failing that an empty one at its own place.
  if (const std::optional<Rect> area = areaOf(object())) return onScreen(object(), *area);
  const Ref<Graphic> graphic = object().findInChildren<Graphic>();
  return graphic ? onScreen(graphic->object(), graphic->area()) : onScreen(object(), {});
}

void Selectable::onEnable() {
  canvas_ = object().findInParents<Canvas>();
  ui().add(*this);
  // Comes last, when the canvas is known and ui() has the object. It happens at each enabling, not
  // just the first.
  if (first_) select();
}

void Selectable::onDisable() { ui().remove(*this); }

}  // namespace kordo
