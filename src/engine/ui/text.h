#pragma once

#include <string>

#include "engine/ui/graphic.h"
#include "engine/ui/texts.h"
#include "engine/ui/ui_rect.h"

namespace kordo {

/// Words on a canvas: given ones, or a line of data/text/ in whatever the language is.
class Text : public Graphic {
public:
  static void describe(Type<Text>& type);

  const std::string& text() const { return key_.empty() ? text_ : textOf(key_); }
  void setText(std::string text);
  void setNumber(int number) { setText(std::to_string(number)); }
  void setKey(Name key);
  /// Puts a text cursor after the words.
  void showCaret(bool shown) { caret_ = shown; }

  Rect area() const override { return areaOf(object()).value_or(Rect{}); }
  void draw(DrawList& list, const Affine& toScreen) const override;

private:
  std::string text_;
  TextKey key_;
  RectPoint align_;
  float size_ = 24;
  float outline_ = 0;
  Color outlineColor_{0.133f, 0.086f, 0.11f};
  bool bold_ = true;
  bool wrap_ = true;
  bool shrink_ = true;
  bool caret_ = false;
};

}  // namespace kordo
