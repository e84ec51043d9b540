#include "engine/graphics/camera.h"
#include "support/level_test.h"

namespace kordo {
namespace {

/// The view that both heroes share in co-op.
class CoopCameraTest : public LevelTest {
protected:
  void SetUp() override {
    startLevel({.coop = true});
    camera = findByTag(tag::MainCamera);
  }

  ObjectRef camera;
};

TEST_F(CoopCameraTest, HoldsBothHeroesInView) {
  // Kordo stands still while his partner keeps walking up, and then down.
  const float start = camera.position().y;
  for (const float stride : {0.05F, -0.05F}) {
    for (int frame = 0; frame < 240; ++frame) {
      partner().move({0, stride});
      step();
    }
    const Rect view = findMainCamera()->view();
    EXPECT_TRUE(view.contains(partner().position())) << stride << ": " << partner().position().y;
    EXPECT_TRUE(view.contains(hero().position())) << stride;
  }
  EXPECT_NEAR(camera.position().y, start, 3);

  // Once Kordo is out of the game, the frame goes and the camera follows the partner alone.
  camera.send("TargetPlayer2");
  const float from = partner().position().y;
  for (int frame = 0; frame < 240; ++frame) {
    partner().move({0, 0.05F});
    step();
  }
  EXPECT_GT(partner().position().y, from + 11);
  EXPECT_TRUE(findMainCamera()->view().contains(partner().position()));
}

TEST_F(CoopCameraTest, FollowsTheSurvivorFarFromWhereHisPartnerFell) {
  hero().setPosition({-3, 0});
  camera.send("TargetPlayer2");
  partner().setPosition({5.5F, 8});
  advance(5s);
  EXPECT_NEAR(camera.position().y, 8 + 1.2F, 0.2F);
}

// Where the view only climbs, a free stretch may have left it off to one side: the survivor of a pair who walks to
// the other side of the level still stays in it.
TEST_F(CoopCameraTest, KeepsTheSurvivorInSightAtTheLevelsSide) {
  camera.move({-1.5F, 0});
  camera.send("TargetPlayer2");
  for (const float side : {6.2F, -6.2F}) {
    SCOPED_TRACE(side);
    partner().setPosition({side, 2});
    advance(3s);
    const Rect view = findMainCamera()->view();
    EXPECT_TRUE(view.contains(partner().position() + Vec2{std::copysign(0.75F, side), 0}));
  }
}

}  // namespace
}  // namespace kordo
