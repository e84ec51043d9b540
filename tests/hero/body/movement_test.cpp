/*
 * Measures how the heroes walk, roll and share the input devices by holding a control for a set
 * time and comparing positions. distanceIn both advances time and returns the straight distance
 * covered, so its calls also move a test along its timeline. Plain running covers 1.1 a second,
 * the yardstick for the other speeds expected here.
 */
#include "engine/animation/animator.h"
#include "engine/graphics/art.h"
#include "hero/body/hero.h"
#include "support/level_test.h"

namespace kordo {
namespace {

class HeroMovementTest : public LevelTest {
protected:
  static bool hasControl() { return HeroState::controlJugador; }

  float distanceIn(Seconds time) {
    const Vec2 from = hero().position();
    advance(time);
    return distance(from, hero().position());
  }

  void addWall(float y) {
    // The box is 0.4 high and centred 0.2 above y, which puts its lower edge at y: for 0.3 it
    // spans 0.3 to 0.7.
    add(fmt::format("{{name: Wall, tag: Escenario, layer: Obstaculo, at: [0, {}], BoxCollider: [20, 0.4]}}", y + 0.2f));
  }
};

TEST_F(HeroMovementTest, HeTakesInputAfterTheOpeningExceptInThePrison) {
  for (const Name level : {Name("Nivel 1"), Name("Nivel 3")}) {
    openLevel({.name = level});
    press("<Keyboard>/w");
    // The key is held from the start, so he sets off without a new press once the opening ends,
    // between 1.9 s and 2.1 s.
    EXPECT_EQ(distanceIn(1.9s), 0);
    advance(0.2s);
    const bool prison = level == "Nivel 3";
    EXPECT_NEAR(distanceIn(1s), prison ? 0 : 1.1f, 0.03f);
    EXPECT_EQ(hero().get<Animator>().state(), prison ? Name("Idle") : Name("Run Rifle"));
  }
}

TEST_F(HeroMovementTest, SectorNamesGiveFacings) {
  const std::pair<Name, int> cases[] = {{"1", 1},   {"32", 32}, {"444", 4}, {"310", 31}, {"33", 0},
                                        {"999", 0}, {"240", 0}, {"7b", 0},  {Name(), 0}};
  for (const auto& [name, facing] : cases) EXPECT_EQ(facingOfSector(name), facing) << name.str();
}

TEST_F(HeroMovementTest, PowerUpsAndDownsSetHisSpeed) {
  startLevel();
  press("<Keyboard>/d");
  advance(0.1s);
  hero().send("ActivarPowerDown", "pesadez");
  EXPECT_NEAR(distanceIn(1s), 0.5f, 0.02f);
  // With the second measured above this makes 10.1 s, by when the power-down is over.
  advance(9.1s);
  EXPECT_NEAR(distanceIn(1s), 1.1f, 0.02f);
  hero().send("ActivarPowerUp", "speed");
  tap("<Keyboard>/shift");
  advance(1s);
  EXPECT_NEAR(distanceIn(1s), 1.4f, 0.02f) << "a roll must not end the power-up";
}

TEST_F(HeroMovementTest, ARollCarriesHimOnAndGivesControlBack) {
  startLevel();
  press("<Keyboard>/a");
  advance(0.2s);
  press("<Keyboard>/shift");
  ASSERT_TRUE(advanceUntil([] { return !hasControl(); }, 0.1s));
  EXPECT_EQ(hero().get<Animator>().getFloat("rolling"), 7);
  EXPECT_NEAR(distanceIn(0.6s), 0.96f, 0.06f);
  EXPECT_FALSE(hasControl() || WeaponState::_clickDisparoActive);
  // At 0.6 s he is still rolling, and by 0.7 s control and trigger are back.
  advance(0.1s);
  EXPECT_TRUE(hasControl() && WeaponState::_clickDisparoActive);
}

TEST_F(HeroMovementTest, OnlyARollThatStartsIntoAWallDazesHim) {
  // A roll carries him about 0.96, so starting near 0.11 it would meet the wall at 0.9 too, yet
  // only the one at 0.3, close as the roll starts, dazes him. The third case rolls sideways under
  // a wall just overhead.
  const struct {
    const char* key;
    float wall;
    bool dazed;
  } cases[] = {{"<Keyboard>/w", 0.3f, true}, {"<Keyboard>/w", 0.9f, false}, {"<Keyboard>/d", 0.13f, false}};
  for (const auto& [key, wall, dazed] : cases) {
    startLevel();
    addWall(wall);
    press(key);
    advance(0.1s);
    tap("<Keyboard>/shift");
    // Past the end of a plain roll but not of a daze.
    advance(0.8s);
    EXPECT_EQ(hasControl(), !dazed) << key << wall;
    advance(1s);
    EXPECT_TRUE(hasControl());
    EXPECT_LT(hero().position().y, wall);
    EXPECT_FALSE(HeroState::_golpe) << "the next roll would stagger for nothing";
  }
}

TEST_F(HeroMovementTest, InCoopEachHeroObeysOnlyHisOwnDevice) {
  startLevel({.coop = true});
  const Vec2 partnerStart = partner().position();
  press("<Keyboard>/w");
  EXPECT_EQ(distanceIn(1s), 0);
  EXPECT_THAT(partner().position(), IsNear(partnerStart + Vec2{0, 0.9f}, 0.05f));
  tap("<Keyboard>/space");
  EXPECT_TRUE(hasControl());
  EXPECT_FALSE(Hero2State::controlJugador2);
  release("<Keyboard>/w");
  // Lets the partner finish his roll and come to rest, since his position is compared exactly
  // below.
  advance(1s);

  const Vec2 partnerRest = partner().position();
  feed("<Gamepad>/leftStick", {-1, 0});
  EXPECT_NEAR(distanceIn(1s), 1.1f, 0.08f);
  EXPECT_EQ(partner().position(), partnerRest);
}

TEST_F(HeroMovementTest, ThePartnersPicturesAreOnlyLoadedInCoop) {
  for (const bool coop : {false, true}) {
    startLevel({.coop = coop});
    const Sheet* partners = service<Art>().find("hero/partner/facing_0").info().sheet;
    EXPECT_EQ(std::ranges::count(service<Art>().sheetsInUse(), partners), coop);
  }
}

}  // namespace
}  // namespace kordo
