#pragma once

#include "support/level_test.h"

namespace kordo {

/// A level in which to set enemies on the heroes, and to hit them back.
class FightTest : public LevelTest {
protected:
  /// Starts a level in which the heroes cannot be hurt.
  void startSafeLevel(const Level& level = Level()) {
    startLevel(level);
    HeroState::inmortal = Hero2State::inmortal2 = true;
  }

  /// A safe co-op level with the partner at `partnerAt` and Kordo, down or standing, 20 to his left: far beyond any
  /// enemy's reach, yet level with him in the view that the two share. Whatever an enemy does there, it does for the
  /// partner.
  void startWithKordoAway(bool kordoDown, Vec2 partnerAt) {
    startSafeLevel({.coop = true});
    moveHero(partnerAt - Vec2{20, 0});
    partner().setPosition(partnerAt);
    HeroState::_muerte = kordoDown;
  }

  /// Touches that place with a bare projectile of that tag.
  void hit(Vec2 place, const std::string& tag) {
    add("{tag: " + tag + ", layer: Bullet, CircleCollider: {radius: 0.05, trigger: true}, DestroyAfterTime: 0.1}")
        .setPosition(place);
    advance(0.15s);
  }

  /// Lobs one of Kordo's own grenades, or fires a rocket, and lets it go off.
  void launch(const std::string& explosive, Vec2 target) {
    WeaponState::mouseScreenPosition = target;
    place("combat/" + explosive, target - Vec2{0, 3}).childAt(0).send("PlayerLanzamiento", 1);
    advanceUntil(
        [target] {
          WeaponState::mouseScreenPosition = target;
          return false;
        },
        5s);
  }

  /// The moments at which a new object with that tag appears.
  std::vector<Seconds> appearances(Name tag, Seconds duration) {
    std::vector<Seconds> moments;
    List<ObjectRef> seen;
    advanceUntil(
        [&] {
          for (const ObjectRef& shot : findAllByTag(tag)) {
            if (std::ranges::count(seen, shot) > 0) continue;
            seen.push_back(shot);
            moments.push_back(gameTime());
          }
          return false;
        },
        duration);
    return moments;
  }

  static bool isHurt() { return HeroState::_muerte || HeroState::corazonRoto < 6; }
};

}  // namespace kordo
