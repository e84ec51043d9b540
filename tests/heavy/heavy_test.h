#pragma once

#include "engine/animation/animator.h"
#include "engine/graphics/sprite_renderer.h"
#include "support/fight_test.h"

namespace kordo {

/// A level in which to shoot at armour.
class HeavyTest : public FightTest {
protected:
  static constexpr int kArmourUnderGold = 3 * 964;

  void hitRepeatedly(Vec2 point, Name tag, int times) {
    for (int i = 0; i < times; ++i) hit(point, tag.str());
  }

  /// Counts the objects of that name that appear in that time, and takes each away.
  int countSpawned(Name name, Seconds duration) {
    int count = 0;
    advanceUntil(
        [&] {
          for (; const ObjectRef made = findByName(name); ++count) made.setActive(false);
          return false;
        },
        duration);
    return count;
  }
};

}  // namespace kordo
