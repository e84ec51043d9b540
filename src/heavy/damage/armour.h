#pragma once

#include "engine/graphics/sprite_renderer.h"
#include "engine/scene/component.h"

// What every heavy enemy does when it is hit.

namespace kordo {

inline constexpr Seconds kHitFlashTime = 0.1s;
/// Wrecks lie under whoever walks by.
inline constexpr int kWreckOrder = 8;

/// Counts bullets and shows them on a damage bar (combat/damage_bar).
struct HitCount {
  int hits = 0;

  /// Counts one more, unless there have been `limit` already: then it returns false, and this bullet kills.
  bool absorb(int limit, const ObjectRef& bar);
  void add(int damage, const ObjectRef& bar);
};

/// Shows a red overlay for an instant. An empty link does nothing.
void flashOverlay(Component& owner, const ObjectRef& overlay);
/// Tints a picture red for an instant.
void flashRed(Component& owner, Ref<SpriteRenderer> picture);
/// Draws that object over the first hero, if the touch that he has just had turns out to have killed him.
void coverHeroIfKilled(Component& owner, const ObjectRef& drawn);
/// For links that data may leave out.
inline void show(const ObjectRef& object, bool shown = true) {
  if (object) object.setActive(shown);
}
inline void hide(const ObjectRef& object) { show(object, false); }
/// A second from now, shows the sign that wonders at friendly fire, and lets it fade.
void wonderAtFriendlyFire(Component& owner, const ObjectRef& sign);

}  // namespace kordo
