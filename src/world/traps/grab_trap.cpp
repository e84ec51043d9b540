/*
 * Holds what grabbing traps share: choosing a victim, reading his presses and counting them into
 * attempts. `grab` must have succeeded before the camera or the presses are used, since both take
 * the victim untested.
 */
#include "world/traps/grab_trap.h"

#include "foundation/input/input_interpreter.h"

namespace kordo {

bool GrabTrap::grab(const Collider& feet) {
  const HeroSide* side = heroWithFeet(feet.tag());
  if (victim_ || !side || side->dead) return false;
  if (side->number == 1 && side->body().get<Animator>().getBool("rotar")) return false;
  victim_ = side->body().find<Hero>();
  return true;
}

void GrabTrap::tellCameraIfAlone(Name message) const {
  if (!RunState::cooperativo) victim().tellCamera(message);
}

bool GrabTrap::takePress() const {
  if (timeScale() == 0) return false;
  if (!victim().isFirst()) return input().button("Fire2").down || input().pointer().down;
  SistemaControlMovil& aim = victim().rifle.get<SistemaControlMovil>();
  // Both flags are cleared in statements of their own. Joined by `||`, a tap would leave the drag
  // set, to count as another press on the next frame.
  const bool tapped = std::exchange(aim.centerTapActionState, false);
  const bool dragged = std::exchange(aim.intentandoEscapar, false);
  return tapped || dragged || (!RunState::cooperativo && input().button("Fire").down);
}

bool GrabTrap::countPress(int pressesPerAttempt) {
  // With 12 presses per attempt the counter runs from 1 to 11 and wraps to 0 on the twelfth. The
  // divisor must be above zero.
  contador = (contador + 1) % pressesPerAttempt;
  return contador == 0;
}

}  // namespace kordo
