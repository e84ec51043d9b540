#pragma once

#include "engine/animation/animatable.h"
#include "engine/scene/component.h"
#include "engine/ui/fade.h"

namespace kordo {

class DrawList;

/// Whatever a canvas draws. What shows is its colour, times its opacity, times the tint of its button.
class Graphic : public Component, public Animatable {
public:
  static void describe(Type<Graphic>& type) {
    type.field("color", &Graphic::color_);
    type.field("opacity", &Graphic::readOpacity);
  }

  Color color() const override { return color_; }
  void setColor(Color color) override { color_ = color; }

  float opacity() const { return opacity_.value(); }
  /// Ends any fade.
  void setOpacity(float opacity) { fadeTo(opacity, 0s); }
  /// Cross-fades the opacity from where it is.
  void fadeTo(float opacity, Seconds duration, Timing timing = Timing::Game) {
    opacity_.moveTo(opacity, duration, timing);
  }
  void tintTo(Color tint, Seconds duration) { tint_.moveTo(tint, duration, Timing::Real); }

  /// What it covers, in its object's own space.
  virtual Rect area() const = 0;
  virtual void draw(DrawList& list, const Affine& toScreen) const = 0;

protected:
  /// All that multiplies the colour.
  Color tint() const { return tint_.value() * kWhite.withAlpha(opacity()); }

private:
  void readOpacity(const Data& data, Loader&) { opacity_ = Fade(data.number()); }

  Color color_;
  Fade<float> opacity_{1};
  Fade<Color> tint_{kWhite};
};

}  // namespace kordo
