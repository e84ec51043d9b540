#pragma once

#include "foundation/state/hero_side.h"

// What shots, grenades and shells have in common.

namespace kordo {

class Collider;

/// The heroes' pivots are at their feet; straight shots are aimed this far above, in world units.
inline constexpr Vec2 kChestHeight{0, 0.28f};

/// The first hero, or in co-op the nearer one, save for one time in `odds` when it is the farther.
ObjectRef pickHeroToAimAt(Vec2 from, int odds);

/// The animator bool, "1" to "13", that plays the arc for a throw of that length.
Name arcFor(float distance);
/// Starts the arc of a throw from where the projectile is to `landing`.
void playArc(const ObjectRef& projectile, Vec2 landing);
/// The launch's impulses. How fast they make it go, if at all, is up to its rigid body.
void pushTowards(const ObjectRef& projectile, Vec2 point);

/// Hides and disarms a shot at once, and removes it when its sound has had time to end.
void cancelShot(const ObjectRef& shot);
/// A shot is drawn over the hero while it crosses his detector, and under whatever stands once it has left it.
void sortAroundHero(const ObjectRef& shot, const Collider& touched, bool entering);

}  // namespace kordo
