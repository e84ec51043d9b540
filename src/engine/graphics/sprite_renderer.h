#pragma once

#include <optional>

#include "engine/graphics/drawable.h"
#include "engine/graphics/sprite.h"

namespace kordo {

/// Shows a picture with its pivot at the object's position.
class SpriteRenderer final : public Drawable {
public:
  static void describe(Type<SpriteRenderer>& type);

  Sprite sprite() const { return sprite_; }
  void setSprite(Sprite sprite) { reshape(sprite_, sprite); }
  Color color() const { return color_; }
  void setColor(Color color) { color_ = color; }
  float alpha() const { return color_.a; }
  void setAlpha(float alpha) { color_.a = alpha; }
  bool flipX() const { return flipX_; }
  void setFlipX(bool flip) { reshape(flipX_, flip); }
  bool flipY() const { return flipY_; }
  void setFlipY(bool flip) { reshape(flipY_, flip); }
  /// Whether it shows only inside sprite masks.
  bool isMasked() const { return masked_; }
  void setMasked(bool masked) { masked_ = masked; }
  /// In the object's own units: that of the sprite, unless it is set to repeat over another.
  Vec2 size() const { return size_ ? *size_ : sprite_.size(); }
  void setSize(Vec2 size) { reshape(size_, std::optional(size)); }

  /// From the sprite's art pixels to the world.
  Affine artToWorld() const;

  Rect bounds() const override;
  void draw(DrawList& list, const Affine& worldToScreen) const override;

private:
  template <class T>
  void reshape(T& field, const T& value) {
    if (field == value) return;
    field = value;
    reshaped();
  }
  Rect repeatedArea() const;
  void drawUnmasked(DrawList& list, const Affine& toScreen) const;

  Sprite sprite_;
  Color color_;
  bool flipX_ = false;
  bool flipY_ = false;
  bool masked_ = false;
  std::optional<Vec2> size_;
  Vec2 scroll_;
};

/// An upright window, centred on its object, through which masked sprites are seen.
class SpriteMask final : public Component {
public:
  static void describe(Type<SpriteMask>& type) { type.field("size", &SpriteMask::size_); }

  Rect area() const { return object().toWorld().bounds(Rect::around({0, 0}, size_)); }

  void onEnable() override;
  void onDisable() override;

private:
  Vec2 size_{1, 1};
};

}  // namespace kordo
