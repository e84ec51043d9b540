#include "engine/animation/animator.h"
#include "engine/graphics/sprite_renderer.h"
#include "foundation/scene_names.h"
#include "foundation/state/hero_side.h"
#include "foundation/state/hero_state.h"
#include "foundation/state/run_state.h"
#include "platform/store_services/local_profile.h"
#include "support/level_test.h"

namespace kordo {
namespace {

class RiverTest : public LevelTest {
protected:
  /// Kills Kordo where he is and lets him come back at the checkpoint, in a new try at the level.
  bool dieAndComeBack() {
    const ObjectRef dying = hero();
    dying.send("muertePlayer");
    const bool gone = advanceUntil([&] { return !dying; }, 12s);
    advance(2s);
    return gone;
  }
};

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
    moveHero(boat.position() - Vec2{0, 0.55f});  // On the quay, out of the water, where he waits for it.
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

  ASSERT_TRUE(dieAndComeBack());
  EXPECT_FALSE(HeroState::water);
  EXPECT_FALSE(hero().child("Barca").isActive());
  EXPECT_THAT(hero().position(), IsNear(checkpoint, 0.1));
  EXPECT_TRUE(findByName("Barca Atrezo 1").child("Mark").isActive());
  EXPECT_TRUE(boardTheSecondBoat());
}

// Kordo's boat goes down with him. Back on his feet ashore he is in no boat, and the next co-op game does not start
// with his partner aboard one that isn't there, hidden and out of the player's hands.
TEST_F(RiverTest, ADeathAfloatLeavesNoBoatForTheNextGame) {
  skipToPlay({.nightmare = true});
  openScene("Nivel 4");
  advance(3s);
  moveHero(findByName("Barca Atrezo 2").position());
  ASSERT_TRUE(advanceUntil([] { return HeroState::afloat; }, 2s));
  moveHero({0, 15});
  advance(1s);
  ASSERT_TRUE(dieAndComeBack());
  EXPECT_FALSE(HeroState::afloat);

  skipToPlay({.coop = true});
  openScene("Nivel 1");
  advance(4s);
  EXPECT_TRUE(secondHero().inControl);
  EXPECT_TRUE(partner().get<SpriteRenderer>().isEnabled());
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

// A grenade that comes down on open water splashes and leaves nothing behind; on the ground it leaves a scorch.
TEST_F(RiverTest, GrenadesSplashOnTheWaterAndScorchOnlyTheGround) {
  const struct {
    const char* where;
    Name level;
    Vec2 spot;
    bool wet;
  } cases[] = {{"the lower reach", "Nivel 4", {-2, 15}, true},
               {"the upper reach, by the moored boat", "Nivel 4", {1, 27.9f}, true},
               {"the weir", "Nivel 4", {2, 23}, false},
               {"a pond of mission 2", "Nivel 2", {3.2f, 9}, true},
               {"the sea off the beach", "Nivel 1", {-3, -2.6f}, true},
               {"the sea beyond the jetty", "Nivel 3", {-3, 86}, true},
               {"the first gorge", "Nivel 5", {-5.5f, 60.3f}, true},
               {"the rails over the first gorge", "Nivel 5", {0, 61}, false},
               {"the last gorge", "Nivel 5", {-4.5f, 75}, true},
               {"the storm sea below the bridge", "Nivel 6", {-5, 15}, true}};
  for (const auto& [where, level, spot, wet] : cases) {
    SCOPED_TRACE(where);
    skipToPlay({});
    openScene(level);
    advance(1s);
    moveHero(spot - Vec2{0, 3});
    WeaponState::mouseScreenPosition = spot;
    const ObjectRef grenade = place("combat/grenade", spot - Vec2{0, 2}).childAt(0);
    grenade.send("PlayerLanzamiento", 1);
    advance(4s);
    EXPECT_THAT(grenade.position(), IsNear(spot, 0.1f));
    EXPECT_EQ(grenade.get<Animator>().getBool("water"), wet);
    EXPECT_EQ(static_cast<bool>(grenade.child("Scorch").get<SpriteRenderer>().sprite()), !wet);
  }
}

// Open water stops at the banks and goes round what is walked on over it: a hero there is not in it.
TEST_F(RiverTest, BanksBridgesAndJettiesAreDry) {
  const struct {
    const char* where;
    Name level;
    Vec2 spot;
  } cases[] = {{"the beach at the surf", "Nivel 1", {3, -0.15f}},
               {"the landing craft's deck", "Nivel 1", {0, -1.05f}},
               {"the shore by the sea", "Nivel 3", {-5, 83.6f}},
               {"the jetty's end", "Nivel 3", {1.5f, 84.85f}},
               {"the near bank of the first gorge", "Nivel 5", {-5, 57.2f}},
               {"the footbridge", "Nivel 5", {-3.2f, 60}},
               {"the rails over the first gorge", "Nivel 5", {1.1f, 60}},
               {"the far bank of the first gorge", "Nivel 5", {5, 63.9f}},
               {"the rails over the last gorge", "Nivel 5", {-1.1f, 75}},
               {"the near bank of the last gorge", "Nivel 5", {-4, 73.3f}},
               {"the bridge's rail", "Nivel 6", {-3.4f, 15}},
               {"the shore below the bridge", "Nivel 6", {-5.5f, 3.5f}}};
  for (const auto& [where, level, spot] : cases) {
    SCOPED_TRACE(where);
    skipToPlay({});
    openScene(level);
    advance(1s);
    moveHero(spot);
    advance(0.2s);
    EXPECT_FALSE(HeroState::water);
  }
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
