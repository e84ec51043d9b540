#include "engine/graphics/sprite_renderer.h"
#include "foundation/scene_names.h"
#include "foundation/state/hero_side.h"
#include "foundation/state/hero_state.h"
#include "foundation/state/run_state.h"
#include "platform/store_services/local_profile.h"
#include "support/level_test.h"

namespace kordo {
namespace {

class RiverTest : public LevelTest {};

// A death on the upper reach brings Kordo back ashore at the weir, where the second boat is tied up again: he has to
// cut it loose once more and wait for it to drift in.
TEST_F(RiverTest, ADeathAfloatLeavesKordoAshoreAtTheCheckpointWithHisBoatToFreeAgain) {
  skipToPlay({.nightmare = true});
  openScene("Nivel 4");
  advance(3s);
  const Vec2 checkpoint = findByTag("Respawn").position();
  const auto boardTheSecondBoat = [&] {
    const ObjectRef boat = findByName("Barca Atrezo 1");
    const Vec2 moored = boat.position();
    add(fmt::format("{{tag: GranadaNew, at: [{}, {}], CircleCollider: {{radius: 0.1, trigger: true}}}}", moored.x,
                    moored.y));
    advance(19s);
    moveHero(boat.position() - Vec2{0, 0.3f});
    advance(0.5s);
    EXPECT_FALSE(HeroState::water);  // Not yet.
    EXPECT_LT(boat.position().y, moored.y - 1.5f);
    return advanceUntil([] { return HeroState::water; }, 2s);
  };
  moveHero(checkpoint);
  advance(0.5s);
  ASSERT_TRUE(boardTheSecondBoat());
  moveHero({0, 34});
  advance(1s);

  const ObjectRef dying = hero();
  dying.send("muertePlayer");
  ASSERT_TRUE(advanceUntil([&] { return !dying; }, 12s));
  advance(2s);
  EXPECT_FALSE(HeroState::water);
  EXPECT_FALSE(hero().child("Barca").isActive());
  EXPECT_THAT(hero().position(), IsNear(checkpoint, 0.1));
  EXPECT_TRUE(findByName("Barca Atrezo 1").child("Mark").isActive());
  EXPECT_TRUE(boardTheSecondBoat());
}

// Only Kordo steers a boat. Out of the game for good on the beach or between the rides, he leaves his partner nowhere
// to go, and the co-op game ends; past the last ride the partner fights on alone.
TEST_F(RiverTest, WithKordoOutForGoodHisPartnerIsNeverLeftAshoreBelowTheRides) {
  const struct {
    const char* where;
    Vec2 spot;
    bool gameOver;
  } cases[] = {{"on the beach", {1, 2}, true}, {"at the weir", {1, 23}, true}, {"in the canyon", {0, 60}, false}};
  for (const auto& [where, spot, gameOver] : cases) {
    SCOPED_TRACE(where);
    skipToPlay({.nightmare = true, .coop = true});
    openScene("Nivel 4");
    advance(3s);
    RunState::vidas = RunState::vidas2 = 0;
    moveHero(spot);
    secondHero().body().setPosition(spot + Vec2{0.8f, 0});
    advance(0.5s);
    hero().send("muertePlayer");
    advanceUntil([] { return sceneName() == scene::Menu; }, 20s);
    EXPECT_EQ(sceneName() == scene::Menu, gameOver);
    EXPECT_EQ(secondHero().isAlive(), !gameOver);
  }
}

// Wading in a pond is not riding the boat: in co-op the partner stays on his own feet and in the player's hands.
TEST_F(RiverTest, KordoInAPondTakesNobodyAboard) {
  startLevel({.coop = true, .name = "Nivel 2"});
  place("scenery/ground/pond", {0, 4});
  advance(3s);
  moveHero({0, 4});
  advance(2s);
  EXPECT_TRUE(HeroState::water);
  EXPECT_FALSE(HeroState::afloat);
  EXPECT_TRUE(secondHero().inControl);
  EXPECT_TRUE(secondHero().body().get<SpriteRenderer>().isEnabled());
}

// Turned back to where the ride began, Kordo lands on the beach, and may set off again.
TEST_F(RiverTest, TheFirstDockGivesTheBoatBack) {
  skipToPlay({});
  openScene("Nivel 4");
  advance(2s);
  const ObjectRef boat = findByName("Barca Atrezo 2");
  moveHero(boat.position());
  ASSERT_TRUE(advanceUntil([] { return HeroState::water; }, 2s));
  press("<Keyboard>/w");
  advance(1.5s);
  release("<Keyboard>/w");
  press("<Keyboard>/s");
  ASSERT_TRUE(advanceUntil([] { return !HeroState::water; }, 3s));
  release("<Keyboard>/s");
  EXPECT_LT(hero().position().y, boat.position().y - 1);
  EXPECT_TRUE(boat.isActive());

  moveHero(boat.position());
  EXPECT_TRUE(advanceUntil([] { return HeroState::water; }, 2s));
}

// The blockhouse holds the depot together: when it goes, the mission is won, the depot goes up after it, and the result
// leads on.
TEST_F(RiverTest, TheDepotFallsWithItsBlockhouse) {
  constexpr int kScore = 4321;
  skipToPlay({});
  openScene("Nivel 4");
  advance(2s);
  moveHero({0, 76.3});  // Where the view's middle is on the depot's line.
  advance(1s);
  const ObjectRef blockhouse = findByName("Depot Blockhouse");
  ASSERT_TRUE(blockhouse);
  EXPECT_FALSE(RunState::FinNivel);
  add("{tag: GranadaNew, at: [0.2, 90.1], CircleCollider: {radius: 0.2, trigger: true}}");
  EXPECT_TRUE(findByName("Missile Racks"));
  EXPECT_TRUE(advanceUntil([] { return RunState::FinNivel; }, 2s));
  // The missiles cook off in their racks, and twisted girders are left where they stood.
  EXPECT_TRUE(advanceUntil([] { return !findByName("Missile Racks") && findByName("Girder Wreck"); }, 4s));
  RunState::score = kScore;
  EXPECT_TRUE(advanceUntil([] { return static_cast<bool>(findByName("Canvas Pantalla Tiempo Nivel")); }, 12s));
  EXPECT_TRUE(advanceUntil([] { return sceneName() == "Nivel 5"; }, 30s));
  // What leads on must not clear the score before it has been reported.
  const auto& profile = dynamic_cast<const LocalProfile&>(service<GameService>());
  EXPECT_EQ(profile.best("score_easy_4"), kScore);
}

}  // namespace
}  // namespace kordo
