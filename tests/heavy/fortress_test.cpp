/*
 * Checks the fortress of Nivel 1: the sign that holds the hero, the cannon, the doors and the
 * trench soldiers. enterAt builds a level with the fortress alone, and the height at which it puts
 * the hero decides what he sets off. Blows on the doors and the cannon then lead to
 * RunState::FinNivel, while the cannon's aim is read from its Animator as "rotacion".
 */
#include "heavy_test.h"

namespace kordo {
namespace {

class Fortress : public HeavyTest {
protected:
  static constexpr Vec2 kCannon{0, 76.5f};

  void enterAt(Vec2 point, bool coop = false) {
    startSafeLevel({.coop = coop, .name = "Nivel 1", .objects = "- include: nivel_1/fortress"});
    moveHero(point);
  }

  void breakDoors() {
    for (const Name door : {Name("Puerta_Boss_A"), Name("Puerta_Boss_B")}) {
      hitRepeatedly(findByName(door).position() + Vec2{0, 0.02f}, tag::Bullet, 21);
    }
  }
};

TEST_F(Fortress, TheSignHoldsTheHeroForFourSecondsInSafety) {
  enterAt({0, 72.2f});
  // Lets wounds count, so that the unchanged 6 at the end shows that nothing hurt him while he was
  // held.
  HeroState::inmortal = false;
  advance(3.8s);
  EXPECT_FALSE(HeroState::controlJugador);
  EXPECT_TRUE(findByName("Boss Sign"));
  advance(0.4s);
  EXPECT_TRUE(HeroState::controlJugador);
  EXPECT_EQ(HeroState::corazonRoto, 6);
}

TEST_F(Fortress, TheMissionEndsWhenTheCannonAndBothDoorsAreDown) {
  enterAt({0, 73.5f});
  EXPECT_TRUE(RunState::bossNivel);
  breakDoors();
  // One bullet short of enough: four seconds pass without a victory, and the twenty-first bullet
  // brings it.
  hitRepeatedly(kCannon, tag::Bullet, 20);
  advance(4s);
  EXPECT_FALSE(RunState::FinNivel);
  hit(kCannon, tag::Bullet.str());
  EXPECT_TRUE(advanceUntil([] { return RunState::FinNivel; }, 2s));
}

TEST_F(Fortress, AVictoryWonWhileNobodyLivesWaitsForAHero) {
  enterAt({0, 73.5f}, true);
  breakDoors();
  hitRepeatedly(kCannon, tag::GranadaNew, 4);
  // Both heroes are down before the four seconds pass, so the victory falls due with nobody to
  // receive it. Two steps after the partner's return it must arrive.
  HeroState::_muerte = Hero2State::_muerte2 = true;
  advance(4s);
  EXPECT_FALSE(RunState::FinNivel);
  Hero2State::_muerte2 = false;
  step(2);
  EXPECT_TRUE(RunState::FinNivel);
}

TEST_F(Fortress, TheCannonSleepsUntilWokenAndThenFollowsTheHero) {
  enterAt({0, 69});
  EXPECT_EQ(countSpawned("BulletCanion(Clone)", 7s), 0);
  moveHero({-2, 74.4f});
  EXPECT_THAT(countSpawned("BulletCanion(Clone)", 13s), testing::AllOf(testing::Ge(3), testing::Le(5)));
  EXPECT_EQ(findByName("Cañon Boss").get<Animator>().getFloat("rotacion"), 2);
}

TEST_F(Fortress, InCoopTheCannonFollowsThePartnerOnlyWhileKordoIsDown) {
  for (const bool kordoDown : {false, true}) {
    SCOPED_TRACE(fmt::format("Kordo down {}", kordoDown));
    enterAt({0, 69}, true);
    moveHero({-2, 74.4f});
    partner().setPosition({2, 74.4f});
    HeroState::_muerte = kordoDown;
    advance(4s);
    const float pose = findByName("Cañon Boss").get<Animator>().getFloat("rotacion");
    EXPECT_EQ(pose == 2, !kordoDown) << pose;
    // Its balls fly at him.
    std::optional<Vec2> from;
    // Notes where a ball is first seen and stops once it is more than 0.5 away, far enough to tell
    // its direction. If none comes, from stays empty and the ASSERT below ends the test before it
    // is read.
    advanceUntil(
        [&] {
          const ObjectRef ball = findByName("BulletCanion(Clone)");
          if (ball && !from) from = ball.position();
          return ball && distance(*from, ball.position()) > 0.5f;
        },
        8s);
    const ObjectRef ball = findByName("BulletCanion(Clone)");
    ASSERT_TRUE(ball && from);
    // Kordo stands at x -2 and the partner at 2, so a ball moving right was aimed at the partner.
    EXPECT_EQ(ball.position().x > from->x, kordoDown);
  }
}

// In co-op while Kordo is down, his partner's steps count instead.
TEST_F(Fortress, TheTrenchSoldiersAreGoneOnceTheHeroIsBehindThemAndBackWhenHeReturns) {
  for (const bool partnerAlone : {false, true}) {
    SCOPED_TRACE(fmt::format("partner alone {}", partnerAlone));
    enterAt({-1, 74.6f}, partnerAlone);
    const ObjectRef soldier = findByName("Trenches").childAt(0).child("Digger").child("Soldier");
    ASSERT_TRUE(soldier);
    if (partnerAlone) {
      partner().setPosition({-1, 74.6f});
      moveHero({-4, 74.6f});  // Where the shared view holds them both.
      HeroState::_muerte = true;
    }
    // Starts each crossing from 75, with steps at both ends, so that the walker is seen on either
    // side of the line.
    const auto crossTo = [&](float y) {
      const ObjectRef walker = partnerAlone ? partner() : hero();
      walker.setPosition({-1, 75});
      step(3);
      walker.setPosition({-1, y});
      step(3);
    };
    crossTo(75.8f);
    EXPECT_FALSE(soldier.isActive());
    crossTo(74.2f);
    EXPECT_TRUE(soldier.isActive());
  }
}

}  // namespace
}  // namespace kordo
