/*
 * Sends the heroes bullets, blasts and falls, and checks the hearts lost, the protection that
 * follows and when control comes back. A blast is two messages, the first a knock-down and the
 * second the damage. The bullet of shootHero appears at a fixed spot just above the origin, so it
 * needs a hero who has not left his start.
 */
#include "engine/animation/animator.h"
#include "engine/graphics/sprite_renderer.h"
#include "support/level_test.h"

namespace kordo {
namespace {

class HeroDamageTest : public LevelTest {
protected:
  static void blast(ObjectRef victim) {
    victim.send("MuerteOndaExpansiva");
    victim.send("muertePlayer");
  }

  void shootHero() {
    add("{tag: BulletEnemy, layer: BulletEnemy, at: [0, 0.3], CircleCollider: {radius: 0.05, trigger: true}}");
    step(2);
  }
};

TEST_F(HeroDamageTest, OnEasyTheSeventhHitKillsAndEachGivesAGrace) {
  startLevel();
  for (int left = 5; left >= 0; --left) {
    shootHero();
    advance(2.8s);
    // Still within the grace, so it costs nothing. The 0.3 s below take the total past 3 s, and
    // the next round's first shot counts again.
    shootHero();
    EXPECT_EQ(HeroState::corazonRoto, left);
    advance(0.3s);
    EXPECT_TRUE(HeroState::controlJugador && hero().get<Animator>().isEnabled());
    EXPECT_EQ(hero().get<SpriteRenderer>().order(), 100);
  }
  EXPECT_FALSE(HeroState::_muerte);
  shootHero();
  EXPECT_TRUE(HeroState::_muerte);
}

TEST_F(HeroDamageTest, OnNightmareOneHitKillsUnlessHeIsProtected) {
  openLevel({.nightmare = true});
  // Fired during the opening, when he cannot be hurt yet; on nightmare it would otherwise kill
  // him.
  shootHero();
  advance(2.1s);
  hero().send("ActivarPowerUp", "invulnerable");
  // At 9.9 s the power-up still turns away blast and fall; 0.3 s later it has run out and one shot
  // kills.
  advance(9.9s);
  blast(hero());
  hero().send("ejecutarCaida");
  advance(0.3s);
  EXPECT_TRUE(HeroState::controlJugador);
  shootHero();
  EXPECT_TRUE(HeroState::_muerte);
}

TEST_F(HeroDamageTest, KnockDownsEndTogetherAndNotForTheDead) {
  startLevel();
  blast(hero());
  hero().send("ejecutarCaida");
  EXPECT_EQ(HeroState::corazonRoto, 5);
  advance(2s);
  EXPECT_FALSE(HeroState::controlJugador);
  advance(0.2s);
  EXPECT_TRUE(HeroState::controlJugador && WeaponState::_clickDisparoActive);

  // Lets the grace of the first blast run out, or the second would do nothing.
  advance(1s);
  HeroState::corazonRoto = 0;
  blast(hero());
  advance(3s);
  EXPECT_TRUE(HeroState::_muerte);
  EXPECT_FALSE(HeroState::controlJugador || WeaponState::_clickDisparoActive);
}

TEST_F(HeroDamageTest, ABlastThatDoesNotKillLeavesHimWholeAndInControl) {
  startLevel({.nightmare = true});
  hero().send("MuerteOndaExpansiva");
  advance(2.2s);
  EXPECT_TRUE(HeroState::controlJugador && hero().get<SpriteRenderer>().isEnabled());

  startLevel({.coop = true});
  blast(partner());
  advance(2.2s);
  EXPECT_TRUE(Hero2State::controlJugador2 && partner().get<SpriteRenderer>().isEnabled());
}

}  // namespace
}  // namespace kordo
