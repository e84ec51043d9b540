#pragma once

#include "engine/scene/component.h"

namespace kordo {

class Canvas;

/// Whatever on a canvas answers to a pointer, and can be reached with keys or a pad.
class Selectable : public Component {
public:
  static void describe(Type<Selectable>& type);

  bool isInteractable() const { return interactable_; }
  void setInteractable(bool interactable) { interactable_ = interactable; }
  /// Makes it the one that keys and pads press.
  void select();
  bool isSelected() const;

  Ref<Canvas> canvas() const { return canvas_; }
  virtual bool isNavigable() const;
  /// The named button that presses it wherever the selection is, if any.
  Name shortcut() const { return shortcut_; }
  bool isMarked() const { return marker_; }
  /// Its rectangle, or else its graphic's, in screen pixels.
  Rect screenArea() const;

  /// Pressed and let go, by any device.
  virtual void click() {}
  /// Whether it takes over a press that moves further than the drag threshold.
  virtual bool isDraggable() const { return false; }
  /// In screen pixels.
  virtual void drag(Vec2 /*from*/, Vec2 /*to*/) {}
  /// While it does, the keys are its own.
  virtual bool isTyping() const { return false; }

  void onEnable() override;
  void onDisable() override;

private:
  Ref<Canvas> canvas_;
  Name shortcut_;
  bool interactable_ = true;
  bool navigable_ = true;
  bool first_ = false;
  bool marker_ = true;
};

}  // namespace kordo
