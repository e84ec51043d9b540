#pragma once

#include "engine/graphics/drawing.h"
#include "engine/graphics/sprite.h"
#include "engine/scene/component.h"

namespace kordo {

class Camera;

/// The root of a menu or of a part of the HUD: it draws the graphics below it over the screen.
class Canvas : public Component, public Overlay {
public:
  static constexpr Vec2 kReferenceSize{1280, 720};

  static void describe(Type<Canvas>& type);

  /// The screen in canvas pixels: never smaller than the reference.
  static Vec2 size();
  /// From the positions of canvas objects to screen pixels.
  static Affine toScreen();
  /// The position at which a canvas object would be seen at this pixel of the screen.
  static Vec2 fromScreen(Vec2 pixel) { return toScreen().inverse().point(pixel); }

  bool isShown() const;
  bool isModal() const { return modal_; }
  bool isNavigable() const { return navigable_; }
  bool isBehind(const Canvas& other) const;
  void setCamera(Ref<Camera> camera) { camera_ = camera; }

  void draw(DrawList& list) const override;
  float depth() const override;
  int order() const override { return order_; }

  void onCreate() override;
  void onEnable() override;
  void onDisable() override;

private:
  Ref<Camera> camera_;
  Sprite cursor_;
  int order_ = 0;
  bool modal_ = false;
  bool navigable_ = true;
};

/// The smallest rectangle of the screen that holds `area` of a canvas object.
Rect onScreen(ObjectRef object, const Rect& area);

}  // namespace kordo
