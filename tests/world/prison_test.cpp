#include "engine/animation/animator.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/ui/image.h"
#include "foundation/state/run_state.h"
#include "support/level_test.h"

namespace kordo {
namespace {

class Prison : public LevelTest {};

// The line carries him over the wall beneath it, kicks the sleepers off it, and gives him back at its far end.
TEST_F(Prison, TheZipLineCarriesKordoOverAWallAndSetsHimDown) {
  startLevel({.name = "Nivel 3", .objects = R"(
- {use: prison/block, with: {points: [[-3, 2], [3, 2], [3, 3.5], [-3, 3.5]]}}
- {name: Sleepers, children: [{use: troops/sleeper, at: [0.8, 2.8]}]}
- {use: prison/zip_line, at: [0, 0.6], with: {to: [0, 4.4], time: 2, sleepers: [Sleepers/*]}})"});
  const ObjectRef sleeper = findByName("Sleeper");
  moveHero({0, 0.6f});
  EXPECT_FALSE(HeroState::controlJugador);
  EXPECT_FALSE(hero().get<SpriteRenderer>().isEnabled());
  advance(1s);
  EXPECT_GT(hero().position().y, 2);  // Where he would stand inside the wall, were he walking.
  advance(1.2s);
  EXPECT_THAT(hero().position(), IsNear(Vec2(0, 5), 0.05f));
  EXPECT_TRUE(HeroState::controlJugador);
  EXPECT_TRUE(hero().get<SpriteRenderer>().isEnabled());
  EXPECT_FALSE(findByName("Rider"));
  EXPECT_TRUE(sleeper.get<Animator>().getBool("dead"));

  // On his own feet again, the wall stops him.
  feed("<Keyboard>/s", {1, 0});
  advance(1s);
  release("<Keyboard>/s");
  EXPECT_GT(hero().position().y, 3.4f);
}

// Kordo fights the prison with his fists, so that is what his weapon slot shows there; the partner keeps his rifle.
TEST_F(Prison, TheWeaponBarShowsFistsInThePrisonAndTheRifleElsewhere) {
  struct Case {
    Name scene;
    std::string_view kordo;
  };
  for (const auto& [scene, kordo] : {Case{"Nivel 1", "rifle"}, Case{"Nivel 3", "fists"}}) {
    skipToPlay({.coop = true});
    openScene(scene);
    advance(1s);
    const ObjectRef first = findByName("CanvasArmas").descendant("Bar/Slots").childAt(0);
    const ObjectRef second = findByName("CanvasArmas2").descendant("Bar/Slots").childAt(0);
    ASSERT_TRUE(first.isActive()) << scene.str();
    EXPECT_EQ(first.get<Image>().sprite().id(), kordo) << scene.str();
    EXPECT_EQ(second.get<Image>().sprite().id(), "rifle") << scene.str();
  }
}

}  // namespace
}  // namespace kordo
