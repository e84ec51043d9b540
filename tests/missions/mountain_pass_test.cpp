#include "engine/animation/animator.h"
#include "foundation/camera/camera_follow.h"
#include "support/fight_test.h"

namespace kordo {
namespace {

// Mission 1's pass, where the camera runs free along a cliff path above the open sky.
class MountainPassTest : public FightTest {
protected:
  void SetUp() override {
    skipToPlay({});
    openScene("Nivel 1");
    advance(2s);
    HeroState::inmortal = true;
  }

  static ObjectRef camera() { return findByTag(tag::MainCamera); }

  /// Frees the camera as the Enter line of the pass does, then lets it settle on Kordo standing there.
  float settledCameraX(Vec2 place) {
    moveHero({0, 54});
    camera().send("CamaraLibreTrue");
    moveHero(place);
    camera().setPosition({0, camera().position().y});  // It comes across from the middle of the path.
    advance(6s);
    return camera().position().x;
  }
};

TEST_F(MountainPassTest, TheFreeCameraStopsWhereTheDrawnLandEnds) {
  // Kordo by the extra life at the right edge of the summit, and by the snowman at its left.
  EXPECT_NEAR(settledCameraX({5.7f, 63.4f}), 3, 0.25f);
  EXPECT_NEAR(settledCameraX({-3.2f, 66.2f}), -1.9f, 0.25f);
  // In between it follows him all the way.
  EXPECT_NEAR(settledCameraX({1.2f, 64.2f}), 1.2f, 0.1f);
}

TEST_F(MountainPassTest, OnTheRopeBridgeTheViewKeepsLookingAhead) {
  moveHero({4.2f, 61.6f});
  EXPECT_TRUE(CameraFollowAction::_zoom);
  moveHero({4.2f, 64});
  EXPECT_FALSE(CameraFollowAction::_zoom);
}

TEST_F(MountainPassTest, ARocketFiredOutOverTheDropFadesAway) {
  const auto fire = [this](Vec2 from, Vec2 target) {
    moveHero(from);
    WeaponState::mouseScreenPosition = target;
    const ObjectRef rocket = place("combat/rocket", from).childAt(0);
    rocket.send("PlayerLanzamiento", 1);
    bool exploded = false;
    advanceUntil(
        [&] {
          WeaponState::mouseScreenPosition = target;
          exploded = exploded || (rocket && rocket.get<Animator>().getBool("explosion"));
          return false;
        },
        2s);
    return std::pair{exploded, rocket && rocket.isActive()};
  };
  // From the brink out over the sky it is gone before it comes down, without a bang.
  EXPECT_EQ(fire({-1.4f, 57}, {-7, 58.6f}), std::pair(false, false));
  // Up the path it goes off where it lands.
  EXPECT_EQ(fire({-1.4f, 57}, {2.6f, 59.2f}), std::pair(true, true));
}

}  // namespace
}  // namespace kordo
