/*
 * Places a sprite by its object's transform and draws it plain, sliced or tiled. A masked sprite
 * is drawn through the windows of the masks that are registered with the Drawing service while
 * enabled.
 */
#include "engine/graphics/sprite_renderer.h"

#include "engine/graphics/drawing.h"

namespace kordo {

void SpriteRenderer::describe(Type<SpriteRenderer>& type) {
  type.inherit<Drawable>();
  type.field("sprite", &SpriteRenderer::sprite_);
  type.field("color", &SpriteRenderer::color_);
  type.field("flipX", &SpriteRenderer::flipX_);
  type.field("flipY", &SpriteRenderer::flipY_);
  type.field("masked", &SpriteRenderer::masked_);
  type.field("size", &SpriteRenderer::size_);
  type.field("scroll", &SpriteRenderer::scroll_);
  type.shorthand("sprite");
}

Affine SpriteRenderer::artToWorld() const {
  // Art coordinates start at the pivot, so a flip mirrors around it: the art point (50, 100) with
  // flipX becomes (-0.5, 1) in object units.
  return object().toWorld() * Affine::scaling(Vec2(flipX_ ? -1 : 1, flipY_ ? -1 : 1) / kArtPixelsPerUnit);
}

// The pivot keeps its relative place, so a repeated fence still stands on its feet.
Rect SpriteRenderer::repeatedArea() const { return Affine::scaling(size() / sprite_.size()).bounds(sprite_.box()); }

// The check is needed because repeatedArea() asks for the sprite's box and size, which throws when
// there is no sprite.
Rect SpriteRenderer::bounds() const { return artToWorld().bounds(sprite_ ? repeatedArea() : Rect{}); }

void SpriteRenderer::draw(DrawList& list, const Affine& worldToScreen) const {
  if (!sprite_) return;
  const Affine toScreen = worldToScreen * artToWorld();
  if (!masked_) return drawUnmasked(list, toScreen);
  // Draws once per mask, clipped to its window, so with no masks a masked sprite does not show at
  // all.
  for (const SpriteMask* mask : service<Drawing>().masks()) {
    list.pushClip(worldToScreen.bounds(mask->area()));
    drawUnmasked(list, toScreen);
    list.popClip();
  }
}

void SpriteRenderer::drawUnmasked(DrawList& list, const Affine& toScreen) const {
  if (!size_ && scroll_ == Vec2(0)) return list.add(SpriteCommand{sprite_, toScreen, color_});
  // A sprite with borders is stretched as a nine-slice and does not scroll.
  if (sprite_.hasBorder()) return list.addSliced(sprite_, repeatedArea(), toScreen, color_);
  // Scroll is in world units a second, while tiling counts art pixels: 0.5 for 4 seconds gives
  // 200.
  list.addTiled(sprite_, repeatedArea(), toScreen, color_, scroll_ * kArtPixelsPerUnit * timeSinceSceneLoad().count());
}

void SpriteMask::onEnable() { service<Drawing>().add(*this); }
void SpriteMask::onDisable() { service<Drawing>().remove(*this); }

KORDO_COMPONENT(SpriteRenderer);
KORDO_COMPONENT(SpriteMask);

}  // namespace kordo
