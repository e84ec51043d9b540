#pragma once

#include "foundation/run_start.h"
#include "foundation/state/hero_side.h"
#include "foundation/tags.h"
#include "support/game_test.h"

namespace kordo {

/// A test in a level that holds nothing but the level kit:
///
///     startLevel({.nightmare = true});
///     place("soldiers/rifleman", {0, 2});
///     EXPECT_TRUE(advanceUntil([] { return HeroState::_muerte; }));
class LevelTest : public GameTest {
protected:
  struct Level {
    bool nightmare = false;
    bool coop = false;
    Name name = "Test Level";  ///< Some rules depend on it: "Nivel 3" is fought with fists.
    std::string objects = {};  ///< More list items, as in a scene file, which are created with the kit.
  };

  /// A new world, as the menu would leave it, at the moment the level opens. Kordo stands at the origin.
  void openLevel(const Level& level);
  /// The same, once the opening is over and the heroes take input.
  void startLevel(const Level& level);
  void startLevel() { startLevel(Level()); }

  static ObjectRef hero() { return firstHero().body(); }
  static ObjectRef partner() { return secondHero().body(); }
  /// Puts Kordo there, with the camera, and lets a frame pass for his contacts.
  void moveHero(Vec2 position);
  /// Kordo starts the cat's complaint while `state` hides and holds him. Once the state has let him go and shown him
  /// again, the complaint must still hold him, and give him back only as it ends.
  void expectAComplaintToOutlast(std::string_view state);
};

}  // namespace kordo
