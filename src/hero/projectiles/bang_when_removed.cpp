/*
 * Spawns the effect where the object stands as it is destroyed, provided this component is
 * enabled.
 */
#include "hero/projectiles/bang_when_removed.h"

namespace kordo {

KORDO_COMPONENT(BangWhenRemoved);

void BangWhenRemoved::describe(Type<BangWhenRemoved>& type) {
  type.field("effect", &BangWhenRemoved::effect);
  type.shorthand("effect");
}

void BangWhenRemoved::onDestroy() {
  if (isEnabled()) spawn(effect, position());
}

}  // namespace kordo
