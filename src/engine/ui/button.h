#pragma once

#include "engine/graphics/sprite.h"
#include "engine/scene/event.h"
#include "engine/ui/selectable.h"

namespace kordo {

class Graphic;

/// How a button tints its graphic in each state.
struct ColorBlock {
  Color normal;
  Color highlighted;
  Color pressed{0.75f, 0.75f, 0.75f};
  Color selected;
  Color disabled{0.6f, 0.6f, 0.6f, 0.6f};
  float multiplier = 1;
  Seconds fadeTime = 0.08s;
};
void decode(const Data& data, Loader& loader, ColorBlock& out);

/// What a button's image shows in place of its own sprite. Any may be missing.
struct StateSprites {
  Sprite highlighted;
  Sprite pressed;
  Sprite selected;
  Sprite disabled;
};
void decode(const Data& data, Loader& loader, StateSprites& out);

/// Runs its bindings when it is clicked, tapped, or pressed with a key or a pad.
class Button : public Selectable {
public:
  static void describe(Type<Button>& type);

  const ColorBlock& colors() const { return colors_; }
  void setColors(const ColorBlock& colors) { colors_ = colors; }
  const StateSprites& sprites() const { return sprites_; }
  void setSprites(const StateSprites& sprites) { sprites_ = sprites; }

  void click() override;

  void onEnable() override;
  void onLateFrame() override { dress(colors_.fadeTime); }
  void onDisable() override;

  /// Raised after the bindings have run.
  Event<> clicked;

private:
  struct Look {
    Color tint;
    Sprite sprite;
  };

  Look look() const;
  void dress(Seconds fadeTime);
  void wear(const Look& look, Seconds fadeTime);

  List<Binding> onClick_;
  Ref<Graphic> graphic_;
  ColorBlock colors_;
  StateSprites sprites_;
  Color tint_;
};

}  // namespace kordo
