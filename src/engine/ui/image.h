#pragma once

#include "engine/graphics/sprite.h"
#include "engine/ui/graphic.h"

namespace kordo {

/// A picture on a canvas, or a plain rectangle if it has never had one.
class Image : public Graphic {
public:
  static void describe(Type<Image>& type);

  Sprite sprite() const;
  void setSprite(Sprite sprite) override;
  /// Shown in place of the sprite until it is cleared: a button's state picture.
  void setStandIn(Sprite sprite) { standIn_ = sprite; }
  /// The share of its width that shows, from the left.
  float fill() const { return fill_; }
  void setFill(float fill) { fill_ = fill; }

  Rect area() const override;
  void draw(DrawList& list, const Affine& toScreen) const override;

private:
  enum class Fit { Stretch, Contain, Cover, Tile };

  void readFit(const Data& data, Loader&);
  void drawWhole(DrawList& list, const Affine& toScreen) const;

  Sprite sprite_;
  Sprite standIn_;
  List<Sprite> translated_;
  Fit fit_ = Fit::Stretch;
  float fill_ = 1;
  bool spriteWasSet_ = false;
};

}  // namespace kordo
