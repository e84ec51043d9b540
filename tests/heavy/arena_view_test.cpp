#include "engine/graphics/camera.h"
#include "support/level_test.h"

namespace kordo {
namespace {

struct FarEnd {
  const char* scene;
  Vec2 spot;  ///< As far up the arena as he can stand.
  bool coop = false;
};

void PrintTo(const FarEnd& end, std::ostream* out) { *out << end.scene << (end.coop ? " co-op" : ""); }

class ArenaViewTest : public LevelTest, public testing::WithParamInterface<FarEnd> {};

// The view stays down on the boss: a hero who walks up to the far end of the arena must not leave it.
TEST_P(ArenaViewTest, AHeroAtTheArenasFarEndStaysInView) {
  const FarEnd& end = GetParam();
  skipToPlay({.coop = end.coop});
  openScene(Name(std::string_view(end.scene)));
  advance(2.5s);
  moveHero(end.spot);
  if (end.coop) partner().setPosition(end.spot + Vec2{0.6f, 0});
  for (int second = 0; second < 10; ++second) {
    advance(1s);
    const Rect view = findMainCamera()->view();
    for (const ObjectRef each : {hero(), partner()}) {
      if (!each || !each.isActive()) continue;
      const Vec2 head = each.position() + Vec2{0, 0.7f};
      EXPECT_TRUE(view.contains(each.position()) && view.contains(head))
          << "after " << second + 1 << " s the view ends at " << view.max.y << ", he stands at " << each.position().y;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(EveryArena, ArenaViewTest,
                         testing::Values(FarEnd{"Nivel 1", {0, 82.5f}}, FarEnd{"Nivel 2", {0, 83.3f}},
                                         FarEnd{"Nivel 2", {0, 83.3f}, true}, FarEnd{"Nivel 5", {0, 86.5f}},
                                         FarEnd{"Nivel 6", {0, 84.2f}}));

}  // namespace
}  // namespace kordo
