/*
 * Runs what a click is bound to and shows the button's state on its graphic. Each late frame
 * look() picks a tint and a sprite from that state, dress() applies the multiplier and wear()
 * hands both to the graphic. The last tint is kept in tint_, which tells wear() whether a new fade
 * is due.
 */
#include "engine/ui/button.h"

#include "engine/ui/image.h"
#include "engine/ui/ui.h"

namespace kordo {

void decode(const Data& data, Loader& loader, ColorBlock& out) {
  data.allowKeys({"normal", "highlighted", "pressed", "selected", "disabled", "multiplier", "fadeTime"});
  decodeKey(data, "normal", loader, out.normal);
  decodeKey(data, "highlighted", loader, out.highlighted);
  decodeKey(data, "pressed", loader, out.pressed);
  decodeKey(data, "selected", loader, out.selected);
  decodeKey(data, "disabled", loader, out.disabled);
  decodeKey(data, "multiplier", loader, out.multiplier);
  decodeKey(data, "fadeTime", loader, out.fadeTime);
}

void decode(const Data& data, Loader& loader, StateSprites& out) {
  data.allowKeys({"highlighted", "pressed", "selected", "disabled"});
  decodeKey(data, "highlighted", loader, out.highlighted);
  decodeKey(data, "pressed", loader, out.pressed);
  decodeKey(data, "selected", loader, out.selected);
  decodeKey(data, "disabled", loader, out.disabled);
}

void Button::describe(Type<Button>& type) {
  type.inherit<Selectable>();
  type.field("onClick", &Button::onClick_);
  type.field("image", &Button::graphic_, optional);
  type.field("colors", &Button::colors_);
  type.field("sprites", &Button::sprites_);
}

void Button::click() {
  for (const Binding& binding : onClick_) binding();
  clicked();
}

void Button::onEnable() {
  Selectable::onEnable();
  if (!graphic_) graphic_ = object().find<Graphic>();
  // No fade, so that it appears in its present state at once.
  dress(0s);
}

void Button::onDisable() {
  Selectable::onDisable();
  // Otherwise the graphic would keep the tint and picture of the last state, such as pressed.
  wear({}, 0s);
}

// The first match wins: a selected button under the pointer looks highlighted, and a disabled one
// looks disabled whatever the pointer does.
Button::Look Button::look() const {
  if (!isInteractable()) return {colors_.disabled, sprites_.disabled};
  if (ui().isPressed(*this)) return {colors_.pressed, sprites_.pressed};
  if (ui().isHovered(*this)) return {colors_.highlighted, sprites_.highlighted};
  if (isSelected()) return {colors_.selected, sprites_.selected};
  return {colors_.normal, {}};
}

void Button::dress(Seconds fadeTime) {
  Look wanted = look();
  // With a multiplier of 0.8, a pressed tint of 0.75 becomes 0.6.
  wanted.tint = wanted.tint * Color{colors_.multiplier, colors_.multiplier, colors_.multiplier};
  wear(wanted, fadeTime);
}

void Button::wear(const Look& look, Seconds fadeTime) {
  if (!graphic_) return;
  // Fading anew in each frame would set out again from wherever the tint had got to, with the
  // whole duration still ahead.
  if (std::exchange(tint_, look.tint) != look.tint) graphic_->tintTo(look.tint, fadeTime);
  if (auto* image = dynamic_cast<Image*>(graphic_.get())) image->setStandIn(look.sprite);
}

KORDO_COMPONENT(Button);

}  // namespace kordo
