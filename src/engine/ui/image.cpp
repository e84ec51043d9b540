#include "engine/ui/image.h"

#include "engine/graphics/draw_list.h"
#include "engine/ui/canvas.h"
#include "engine/ui/texts.h"
#include "engine/ui/ui_rect.h"

namespace kordo {

void Image::describe(Type<Image>& type) {
  type.inherit<Graphic>();
  type.field("sprite", &Image::sprite_, optional);
  type.field("translated", &Image::translated_);
  type.field("fit", &Image::readFit);
  type.field("fill", &Image::fill_);
  type.shorthand("sprite");
}

void Image::readFit(const Data& data, Loader&) {
  fit_ = choice<Fit>(
      data, {{"stretch", Fit::Stretch}, {"contain", Fit::Contain}, {"cover", Fit::Cover}, {"tile", Fit::Tile}});
}

Sprite Image::sprite() const { return translated_.empty() ? sprite_ : inCurrentLanguage(translated_); }

void Image::setSprite(Sprite sprite) {
  sprite_ = sprite;
  // Otherwise sprite() would go on choosing among the translated ones.
  translated_.clear();
  spriteWasSet_ = true;
}

Rect Image::area() const { return areaOf(object()).value_or(sprite() ? sprite().box() : Rect{}); }

void Image::draw(DrawList& list, const Affine& toScreen) const {
  if (fill_ >= 1) return drawWhole(list, toScreen);
  Rect filled = area();
  // The picture is cut, not squeezed: an area from 0 to 200 with a fill of 0.25 ends at 50.
  filled.max.x = blend(filled.min.x, filled.max.x, fill_);
  list.pushClip(onScreen(object(), filled));
  drawWhole(list, toScreen);
  list.popClip();
}

void Image::drawWhole(DrawList& list, const Affine& toScreen) const {
  const Sprite shown = standIn_ ? standIn_ : sprite();
  const Color paint = color() * tint();
  const std::optional<Rect> room = areaOf(object());
  if (!shown) {
    // An image whose sprite was set to an empty one draws nothing, rather than turning into a
    // coloured block.
    if (room && !spriteWasSet_) list.addRect(*room, toScreen, paint);
  } else if (!room) {
    list.add(SpriteCommand{.sprite = shown, .toScreen = toScreen, .tint = paint});
  } else if (fit_ == Fit::Stretch) {
    list.addSliced(shown, *room, toScreen, paint);
  } else if (fit_ == Fit::Tile) {
    list.addTiled(shown, *room, toScreen, paint);
  } else {
    // A sprite of 50 by 50 in a room of 200 by 100 has ratios of 4 and 2. Cover takes 4 and
    // reaches past the room at 200 by 200; Contain takes 2 and leaves space at the sides.
    const Vec2 ratio = room->size() / shown.box().size();
    const float scale = fit_ == Fit::Cover ? std::max(ratio.x, ratio.y) : std::min(ratio.x, ratio.y);
    list.addStretched(shown, Rect::around(room->centre(), shown.box().size() * scale), toScreen, paint);
  }
}

KORDO_COMPONENT(Image);

}  // namespace kordo
