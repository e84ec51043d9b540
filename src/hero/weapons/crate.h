#pragma once

#include "engine/graphics/sprite.h"
#include "engine/scene/component.h"
#include "foundation/state/hero_side.h"

namespace kordo {

/// What all pick-up crates share: one stands shut, bursts open under a hero's feet, and lies flat when he has left.
class Crate : public Component {
public:
  static void describe(Type<Crate>& type);

protected:
  void open();
  void flatten();
  /// Undoes both, and offers itself again to a hero who has waited on it.
  Routine shut();
  /// Puts a grin on that hero's face for a moment.
  void cheer(const HeroSide& hero);

  bool hecho = false;  // Opened.

private:
  Sprite abierto;
  Sprite recogido;
  Sprite closedSprite;
  TemplateRef burst;
};

}  // namespace kordo
