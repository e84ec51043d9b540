#include "engine/graphics/camera.h"
#include "support/level_test.h"

namespace kordo {
namespace {

class Bubbles : public LevelTest {
protected:
  /// Sits Kordo down to tea there, and gives the first musing that comes the time to settle.
  ObjectRef musingAt(float x) {
    startLevel();
    hero().setPosition({x, 0});
    ObjectRef tea = hero().descendant("Actor Te");
    tea.setActive(true);
    ObjectRef shown;
    EXPECT_TRUE(advanceUntil([&] {
      for (const ObjectRef& each : tea.descendant("Musings").children()) {
        if (each.isActive()) shown = each;
      }
      return bool(shown);
    }));
    advance(1s);
    return shown;
  }

  /// Where the bubble's right side is, from the middle of the view.
  static float rightSide(ObjectRef bubble) {
    return bubble.position().x + kBubbleRight - mainCamera().object().position().x;
  }

  static constexpr float kBubbleRight = 0.12f + 0.85f;
  static constexpr float kViewEdge = 5.4f;  // At 16:9.
};

TEST_F(Bubbles, AMusingKeepsOverHisHeadInTheMiddle) {
  const ObjectRef musing = musingAt(0);
  ASSERT_TRUE(musing);
  EXPECT_THAT(musing.position() - hero().position(), IsNear(Vec2(0, 0.85f), 0.01f));
}

TEST_F(Bubbles, AMusingAtTheRightEdgeIsPulledInAndPushedBackIntoView) {
  const ObjectRef musing = musingAt(4.9f);
  ASSERT_TRUE(musing);
  EXPECT_LT(musing.position().x - hero().position().x, -0.3f);
  EXPECT_LE(rightSide(musing), kViewEdge + 0.05f);
  EXPECT_GT(rightSide(musing), kViewEdge - 0.3f) << "pushed no further than it takes";
}

}  // namespace
}  // namespace kordo
