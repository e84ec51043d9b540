#include "foundation/state/hero_state.h"
#include "support/level_test.h"

namespace kordo {
namespace {

class TrainTest : public LevelTest {};

// A rider shot off the freight lands beside the line, and the land that rushes past carries him away.
TEST_F(TrainTest, ARiderShotOffTheFreightIsLeftBehind) {
  skipToPlay({});
  openScene("Nivel 5");
  advance(2s);
  HeroState::inmortal = true;
  moveHero({0, 24.6f});  // The riders board as he comes to the platform.
  moveHero({0, 26.1f});
  advance(1s);
  ObjectRef rider;
  for (const ObjectRef& enemy : findAllByTag(tag::Enemy)) {
    if (enemy.position().y > 26.5f && std::abs(enemy.position().x) < 1) rider = enemy;
  }
  ASSERT_TRUE(rider);
  const float onTheWagon = rider.position().x;

  add("{tag: Bullet, layer: Bullet, CircleCollider: {radius: 0.05, trigger: true}, DestroyAfterTime: 0.1}")
      .setPosition(rider.position() + Vec2{0, 0.3f});
  ASSERT_TRUE(advanceUntil([&] { return rider.hasTag(tag::CaidaTren); }, 3s));
  advance(0.2s);
  EXPECT_GT(std::abs(rider.position().x), std::abs(onTheWagon) + 1);  // Over the side.
  EXPECT_EQ(rider.parent().name(), "Train Catch");
  const float landed = rider.position().y;
  advance(1s);
  EXPECT_LT(rider.position().y, landed - 1.5f);
}

}  // namespace
}  // namespace kordo
