/*
 * Kills the hero and his partner in various ways and checks lives, scores, tombstones and the
 * return to play. Solo deaths reload the scene, so loseALife waits for the old hero to vanish and
 * then for the new opening to pass; in co-op the fallen rejoin within the same level. A death adds
 * the checkpoint score to the run's, and the record is kept in the store under the level's name
 * plus scoreHard.
 */
#include "engine/animation/animator.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/storage/storage.h"
#include "foundation/checkpoints/checkpoints.h"
#include "foundation/scene_names.h"
#include "support/level_test.h"

namespace kordo {
namespace {

class HeroDeathTest : public LevelTest {
protected:
  /// A life ends by loading its scene again, so this one has to be real.
  static constexpr Name kRange = "Mini Nivel Granada TnT";

  void enterRange(int spareLives) {
    skipToPlay({.nightmare = true});
    RunState::vidas = spareLives;
    openScene(kRange);
    advance(2.1s);
  }

  void loseALife() {
    // A reference to the old hero, held because hero() finds the new one after the reload. It must
    // stay valid for 8.1 s and turn false within 0.3 s more.
    const ObjectRef dying = hero();
    dying.send("muertePlayer");
    advance(8.1s);
    ASSERT_TRUE(dying);
    // A failed ASSERT here leaves only this helper; the calling test goes on.
    ASSERT_TRUE(advanceUntil([&] { return !dying; }, 0.3s));
    advance(2.1s);
  }
};

TEST_F(HeroDeathTest, EachDeathCostsALifeAndLeavesATombstoneUntilTheRunEnds) {
  enterRange(2);
  RunState::score = 500;
  PlayerRespawn::respawnScore = 200;
  loseALife();
  // The run's 500 and the checkpoint's 200 make the 700 on record.
  EXPECT_EQ(store().getInt(kRange.str() + "scoreHard"), 700);
  loseALife();
  EXPECT_EQ(RunState::vidas, 0);
  EXPECT_TRUE(HeroState::controlJugador);
  EXPECT_EQ(findAllByTag(tag::Rip).count(), 2);
  EXPECT_TRUE(findByName("Rip Manager (D'ont Destroy)"));
  // Each lost life loaded the scene again, but the object that outlives the reloads must not pile
  // up.
  EXPECT_EQ(std::ranges::count(rootObjects(), Name("Rip Manager (D'ont Destroy)"), &ObjectRef::name), 1);

  loseALife();
  EXPECT_EQ(sceneName(), scene::Menu);
  EXPECT_FALSE(findByTag(tag::Rip) || findByTag(tag::CounterTime));
}

TEST_F(HeroDeathTest, TombstonesStayBehindWhenPlayMovesOn) {
  enterRange(1);
  loseALife();
  ASSERT_TRUE(findByTag(tag::Rip));
  loadScene(scene::Menu);
  step(3);
  EXPECT_FALSE(findByTag(tag::Rip));
}

TEST_F(HeroDeathTest, TheTombstoneAvoidsSceneryAndCanBeBroken) {
  startLevel({.nightmare = true});
  // The block covers x from -1.0 to -0.6, on his left, so the stone has to appear on the right.
  add("{tag: Escenario, layer: Obstaculo, at: [-0.8, 0], BoxCollider: [0.4, 0.4]}");
  hero().send("muertePlayer");
  advance(2s);
  const ObjectRef stone = findByTag(tag::Rip);
  ASSERT_TRUE(stone);
  EXPECT_GT(stone.position().x, 0.5f);

  for (int punch = 0; punch < 5; ++punch) stone.send("PunioLapida");
  EXPECT_FALSE(stone.get<Animator>().getBool("destruir"));
  add("{tag: Bullet, layer: Bullet, CircleCollider: {radius: 0.1, trigger: true}}").setPosition(stone.position());
  step(2);
  EXPECT_TRUE(stone.get<Animator>().getBool("destruir"));
}

// A charging tank's bump settles the checkpoint scores of a hero whom it kills, or who lay dead already. One who lives
// on, shielded by god mode, a power-up or the level's end, earns nothing by it and sets no record.
TEST_F(HeroDeathTest, ATanksBumpScoresOnlyForTheDead) {
  // Functions, because each shield has to be raised after the startLevel call of its own round.
  const std::function<void()> shields[] = {[] { HeroState::modoDios = true; },
                                           [] { hero().send("ActivarPowerUp", "invulnerable"); },
                                           [] { RunState::FinNivel = true; }};
  const std::string record = "Test LevelscoreHard";
  for (const auto& shield : shields) {
    startLevel({.nightmare = true});
    RunState::score = 100;
    PlayerRespawn::respawnScore = 200;
    shield();
    step(2);
    hero().send("MuertePlayerConEasy");
    EXPECT_FALSE(HeroState::_muerte);
    EXPECT_EQ(RunState::score, 100);
    EXPECT_EQ(store().getInt(record), 0);
  }

  startLevel({.nightmare = true});
  RunState::score = 100;
  PlayerRespawn::respawnScore = 200;
  PlayerRespawnFinal::respawnScoreFinal = 50;
  hero().send("muertePlayer");
  EXPECT_EQ(RunState::score, 300);
  hero().send("MuertePlayerConEasy");
  // Killed first, he already has 100 + 200 = 300. The bump on the dead adds only the final 50 and
  // not the 200 again.
  EXPECT_EQ(RunState::score, 350);
  EXPECT_EQ(store().getInt(record), 350);
}

TEST_F(HeroDeathTest, InCoopTheFallenComeBackOnTheirOwnLivesThenOnThePartners) {
  for (const HeroSide& side : bothHeroes()) {
    startLevel({.nightmare = true, .coop = true});
    side.spareLives = 1;
    side.partner().spareLives = 2;
    // The first death takes his own last life and leaves the partner's 2; the second, with his own
    // at 0, takes one of the partner's.
    for (const int partnersLivesLeft : {2, 1}) {
      side.body().move({1, 0});
      side.body().send("MuerteOndaExpansiva");
      side.body().send("muertePlayer");
      advance(1s);
      // A second killing message while he lies dead must not cost another life.
      side.body().send("muertePlayer");
      EXPECT_TRUE(side.dead);
      advance(4.1s);
      EXPECT_TRUE(!side.dead && !side.godMode && side.inControl && side.firingGate);
      EXPECT_TRUE(side.body().get<SpriteRenderer>().isEnabled());
      EXPECT_THAT(hero().position(), IsNear(partner().position(), 0.01f));
      EXPECT_EQ(side.spareLives, 0);
      EXPECT_EQ(side.partner().spareLives, partnersLivesLeft);
    }
  }
}

TEST_F(HeroDeathTest, ACoopRunEndsWhenBothAreOut) {
  startLevel({.coop = true});
  RunState::vidas = RunState::vidas2 = HeroState::corazonRoto = 0;
  hero().send("muertePlayer");
  partner().setPosition({0, 8});
  advance(10s);
  EXPECT_TRUE(HeroState::_muerte && HeroState::finPartidaCoop1);
  EXPECT_GT(findByTag(tag::MainCamera).position().y, 6) << "the camera goes with the survivor";

  RunState::easy = false;
  partner().send("muertePlayer");
  EXPECT_TRUE(advanceUntil([] { return sceneName() == scene::Menu; }, 8.2s));
}

}  // namespace
}  // namespace kordo
