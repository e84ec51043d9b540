#include "engine/graphics/camera.h"
#include "support/level_test.h"

namespace kordo {
namespace {

/// One of the hero's idle scenes: where its bubbles belong over him, and how far the widest reaches right of that.
struct IdleScene {
  const char* actor;
  Vec2 place;
  float bubbleRight;
};

constexpr IdleScene kTea{"Actor Te", {0, 0.85f}, 0.12f + 0.85f};
constexpr IdleScene kToilet{"Actor WC", {0, 0.95f}, 0.12f + 0.95f};

class Bubbles : public LevelTest, public testing::WithParamInterface<IdleScene> {
protected:
  /// Sets Kordo at his pastime there, and gives its first bubble the time to settle.
  ObjectRef bubbleAt(float x) {
    startLevel();
    hero().setPosition({x, 0});
    ObjectRef actor = hero().descendant(GetParam().actor);
    actor.setActive(true);
    actor.send("BocadilloOn");  // Only the toilet waits for it.
    ObjectRef shown;
    EXPECT_TRUE(advanceUntil([&] {
      for (const ObjectRef& bubble : actor.childAt(0).children()) {  // Its holder's.
        if (bubble.isActive()) shown = bubble;
      }
      return bool(shown);
    }));
    advance(1s);
    return shown;
  }

  /// Where the bubble's right side is, from the middle of the view.
  static float rightSide(ObjectRef bubble) {
    return bubble.position().x + GetParam().bubbleRight - mainCamera().object().position().x;
  }

  static constexpr float kViewEdge = 5.4f;  // At 16:9.
};

TEST_P(Bubbles, KeepOverHisBeretInTheMiddle) {
  const ObjectRef bubble = bubbleAt(0);
  ASSERT_TRUE(bubble);
  EXPECT_THAT(bubble.position() - hero().position(), IsNear(GetParam().place, 0.01f));
}

TEST_P(Bubbles, ArePulledInAndPushedBackIntoViewAtTheRightEdge) {
  const ObjectRef bubble = bubbleAt(4.9f);
  ASSERT_TRUE(bubble);
  EXPECT_LT(bubble.position().x - hero().position().x, -0.3f);
  EXPECT_LE(rightSide(bubble), kViewEdge + 0.05f);
  EXPECT_GT(rightSide(bubble), kViewEdge - 0.3f) << "pushed no further than it takes";
}

INSTANTIATE_TEST_SUITE_P(IdleScenes, Bubbles, testing::Values(kTea, kToilet),
                         [](const auto& info) { return std::string(info.param.actor).substr(6); });

}  // namespace
}  // namespace kordo
