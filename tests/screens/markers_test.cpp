/*
 * Moves the hero up to a goal marker and away again, and checks where the marker's cross stands
 * each time.
 */
#include "support/game_test.h"

namespace kordo {
namespace {

class GoalMarker : public GameTest {};

TEST_F(GoalMarker, TheCrossWaitsAtTheArrowAndRunsToTheGoalWhileTheHeroIsNear) {
  const ObjectRef hero = add("{name: Hero, tag: Player, at: [6, 0]}");
  const ObjectRef marker = place("hud/goal_marker", {1, 1});
  const ObjectRef cross = marker.descendant("Cruz");
  step();
  EXPECT_THAT(cross.position(), IsNear(Vec2(1, 1), 0.01f)) << "at the arrow";

  hero.setPosition({1, 0.5f});
  advance(0.3s);
  EXPECT_GT(cross.position().y, 1.5f) << "on its way";
  advance(1s);
  EXPECT_THAT(cross.position(), IsNear(Vec2(1, 3), 0.01f)) << "at the goal";

  hero.setPosition({6, 6});
  // One frame is enough: the cross jumps back to the arrow instead of travelling the two units
  // down.
  step();
  EXPECT_THAT(cross.position(), IsNear(Vec2(1, 1), 0.01f)) << "back at the arrow";
}

}  // namespace
}  // namespace kordo
