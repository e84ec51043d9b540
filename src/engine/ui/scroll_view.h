#pragma once

#include "engine/ui/selectable.h"

namespace kordo {

/// How far a scroll view has got, and a handle to drag it by. The handle runs the height of the bar's rectangle.
class ScrollBar : public Selectable {
public:
  static void describe(Type<ScrollBar>& type);

  /// 1 at the top, 0 at the bottom.
  float value() const { return value_; }
  void setValue(float value) { value_ = std::clamp(value, 0.f, 1.f); }

  bool isNavigable() const override { return false; }
  bool isDraggable() const override { return static_cast<bool>(handle_); }
  void drag(Vec2 from, Vec2 to) override;

  void onLateFrame() override;

private:
  ObjectRef handle_;
  float value_ = 1;
};

/// A window on something taller than itself, moved by its bar, by dragging or by the wheel.
class ScrollView : public Selectable {
public:
  static void describe(Type<ScrollView>& type);

  Ref<ScrollBar> verticalBar() const { return bar_; }

  bool isNavigable() const override { return false; }
  bool isDraggable() const override { return true; }
  void drag(Vec2 from, Vec2 to) override;

  void onLateFrame() override;

private:
  /// How much taller the content is, in canvas pixels.
  float travel() const;
  void scrollDown(float pixels);

  ObjectRef content_;
  Ref<ScrollBar> bar_;
};

}  // namespace kordo
