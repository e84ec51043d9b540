#pragma once

#include <fmt/format.h>

#include "engine/animation/animator.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/physics/collider.h"
#include "support/level_test.h"

namespace kordo {

/// A level in which to shoot at things and to walk into them.
class PropTest : public LevelTest {
protected:
  void SetUp() override { startLevel(); }

  /// Fires a real bullet up the screen from just below that spot, and lets it get there.
  ObjectRef shoot(Vec2 target) {
    const ObjectRef bullet = place("combat/bullet", target - Vec2{0, 0.6f});
    bullet.send("RunBullet", target + Vec2{0, 1});
    advance(0.15s);
    return bullet;
  }

  /// Something with that tag touches that spot for a moment. Returns whether it was destroyed there.
  bool touch(Vec2 spot, Name tag, Name name = "Probe") {
    const ObjectRef probe =
        add(fmt::format("{{name: '{}', tag: {}, at: [{}, {}], CircleCollider: {{radius: 0.1, trigger: true}}}}", name,
                        tag, spot.x, spot.y));
    step(2);
    if (!probe) return true;
    probe.destroy();
    step();
    return false;
  }

  void walkUp(Seconds time) {
    press("<Keyboard>/w");
    advance(time);
    release("<Keyboard>/w");
    step();
  }

  /// Whether the hero can walk up the screen through that spot.
  bool isOpen(Vec2 spot) {
    moveHero(spot - Vec2{0, 0.7f});
    walkUp(1.6s);
    const bool through = hero().position().y > spot.y + 0.6f;
    moveHero({0, 0});
    return through;
  }

  static Name stateOf(const ObjectRef& object) { return object.get<Animator>().state(); }
  static Name pictureOf(const ObjectRef& object) { return object.get<SpriteRenderer>().sprite().name(); }
};

}  // namespace kordo
