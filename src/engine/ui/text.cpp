#include "engine/ui/text.h"

#include "engine/graphics/draw_list.h"

namespace kordo {

void Text::describe(Type<Text>& type) {
  type.inherit<Graphic>();
  type.field("text", &Text::text_);
  type.field("key", &Text::key_);
  type.field("size", &Text::size_);
  type.field("align", &Text::align_);
  type.field("outline", &Text::outline_);
  type.field("outlineColor", &Text::outlineColor_);
  type.field("bold", &Text::bold_);
  type.field("wrap", &Text::wrap_);
  type.field("shrink", &Text::shrink_);
  type.shorthand("text");
}

void Text::setText(std::string text) {
  text_ = std::move(text);
  key_ = {};
}

void Text::setKey(Name key) {
  textOf(key);  // An unknown key fails the caller, not every frame's drawing.
  key_ = key;
}

void Text::draw(DrawList& list, const Affine& toScreen) const {
  const Rect box = area();
  const bool boxed = box.size() != Vec2(0);
  // What can be left to the tint is, so that a fade does not letter the text anew in each frame.
  const bool outlined = outline_ > 0;
  const Lettering lettering{.text = caret_ ? text() + "|" : text(),
                            .box = box.size(),
                            .align = align_.share,
                            .size = size_,
                            .bold = bold_,
                            .wrap = wrap_ && boxed,
                            .shrink = shrink_ && boxed,
                            .color = outlined ? color().withAlpha(1) : kWhite,
                            .outlineColor = outlineColor_,
                            .outlineWidth = outline_};
  const Color paint = outlined ? kWhite.withAlpha(color().a) : color();
  list.add(TextCommand{lettering, toScreen * Affine{.origin = box.min}, paint * tint()});
}

KORDO_COMPONENT(Text);

}  // namespace kordo
