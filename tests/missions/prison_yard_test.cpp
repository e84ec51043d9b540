#include "engine/graphics/camera.h"
#include "foundation/state/hero_state.h"
#include "support/level_test.h"

namespace kordo {
namespace {

class PrisonYardTest : public LevelTest {};

TEST_F(PrisonYardTest, OutThroughTheDoubleDoorTheViewDrawsBackToShowTheYard) {
  skipToPlay({});
  openScene("Nivel 3");
  ASSERT_TRUE(advanceUntil([] { return HeroState::controlJugador; }, 40s));  // The opening in the cell.
  const Camera& camera = findByTag(tag::MainCamera).get<Camera>();
  moveHero({0, 41.4f});
  press("<Keyboard>/w");
  advance(1.5s);
  EXPECT_GT(hero().position().y, 42.8f);
  EXPECT_NEAR(camera.size(), 3.035f + 1.5f - 0.5f, 0.35f);  // Drawing back at one unit a second since the line.
  release("<Keyboard>/w");
  advance(6s);  // And it closes in again.
  EXPECT_LT(camera.size(), 3.04f);
}

}  // namespace
}  // namespace kordo
