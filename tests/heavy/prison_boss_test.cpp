/*
 * Checks the head warder of Nivel 3, who wakes when Kordo enters his zone, chases him, smashes
 * walls in his way and gives up when Kordo gets off the shore. startChase builds the shore with
 * Kordo already in the zone, and the tests then move Kordo or add a wall or a way off to steer the
 * chase. BossLevel3 gives his target and speed, ColisionadorBossNivel3 what he is touching, and
 * the Animator his pose and whether he runs.
 */
#include "engine/animation/animator.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/physics/collider.h"
#include "heavy/bosses/prison/warder.h"
#include "support/level_test.h"

namespace kordo {
namespace {

/// The head warder 4.5 above Kordo, who stands in the zone that wakes him, with his ways off the shore round about.
class HeadWarder : public LevelTest {
protected:
  // The text goes through fmt::format, so doubled braces become single ones, while the two bare
  // pairs take speed and more. What more holds must be further items of the same list. The zone
  // reaches from y -0.5 to 0.5 round Kordo at 0, and the warder starts at -0.5 + 5 = 4.5.
  void startChase(float speed, const std::string& more = "") {
    startLevel({.name = "Nivel 3",
                .objects = fmt::format(R"(
- {{name: Crates, active: false}}
- {{name: Boat, active: false}}
- {{name: Rest, at: [-3, 4.5]}}
- {{name: Home, children: [{{name: H1, at: [3, 5.5]}}, {{name: H2, at: [0, 6]}}]}}
- {{name: Low, active: false, at: [0, 2], layer: Zone, EdgeCollider: {{points: [[-5, 0], [5, 0]], trigger: true}},
   ReentryBossLevel3: {{_boss: /Despertar Boss/Boss Nivel 3}}}}
- {{name: High, active: false, at: [0, -2], layer: Zone, EdgeCollider: {{points: [[-5, 0], [5, 0]], trigger: true}},
   ReentryBossLevel3: {{_boss: /Despertar Boss/Boss Nivel 3}}}}
- use: prison/head_warder
  at: [0, -0.5]
  with: {{zone: [[-2, 0], [2, 0], [2, 1], [-2, 1]], at: [0, 5], speed: {}, crates: Crates, boat: Boat, rest: Rest,
          home: [Home/*], reentry1: Low, reentry2: High}}
{})",
                                       speed, more)});
    // warder, senses and animator all go through this reference, so startChase must come before
    // them. The co-op test builds its own level and looks the warder up by name.
    boss = findByName("Boss Nivel 3");
    step();
  }

  BossLevel3& warder() const { return boss.get<BossLevel3>(); }
  ColisionadorBossNivel3& senses() const { return boss.child("Senses").get<ColisionadorBossNivel3>(); }
  Animator& animator() const { return boss.get<Animator>(); }

  /// Kordo stays out of reach while the warder smashes the wall that he has been sent to.
  void advanceUntilSmashing() {
    ASSERT_TRUE(advanceUntil([&] { return warder().isSmashing(); }, 8s));
  }

  ObjectRef boss;
};

TEST_F(HeadWarder, WakesAsKordoPassesAndTurnsToHimByCompass) {
  // Bearings run clockwise from straight up and are rounded to the nearest 45 degrees. Five poses
  // serve both sides: 135 and 225 both give pose 4, and flipX tells them apart. The child turns by
  // the rounded bearing, so 350 counts as 360 and gives pose 1 with no turn.
  const struct {
    float bearing;
    float rotacion;
    bool flipped;
    float childRotation;
  } cases[] = {{0, 1, true, 0},       {45, 2, true, -45},    {90, 3, true, -90},
               {135, 4, true, -135},  {180, 5, true, -180},  {225, 4, false, -225},
               {270, 3, false, -270}, {315, 2, false, -315}, {350, 1, true, 0}};
  // Slow enough that he hardly moves while the bearings are tried; Kordo's place is still worked
  // out from where the warder is each time.
  startChase(0.1f);
  EXPECT_TRUE(warder().isAwake());
  EXPECT_TRUE(findByName("Boat") && findByName("Crates"));
  for (const auto& each : cases) {
    SCOPED_TRACE(each.bearing);
    moveHero(boss.position() + directionAt(90 - each.bearing) * 2.5f);
    step();
    EXPECT_FLOAT_EQ(animator().getFloat("rotacion"), each.rotacion);
    EXPECT_EQ(boss.get<SpriteRenderer>().flipX(), each.flipped);
    EXPECT_FLOAT_EQ(boss.childAt(0).localRotation(), each.childRotation);
  }
}

// The crates that close the shore behind Kordo must not shut his partner out on the far side.
TEST_F(HeadWarder, InCoopTheCratesWaitUntilThePartnerHasComeUpToo) {
  startLevel({.coop = true, .name = "Nivel 3", .objects = R"(
- {name: Crates, active: false}
- {name: Boat, active: false}
- {name: Rest, at: [-3, 4.5]}
- {name: Line, active: false}
- {use: prison/head_warder, at: [0, 2], with: {zone: [[-2, 0], [2, 0], [2, 1], [-2, 1]], at: [0, 5], speed: 0.1,
   crates: Crates, boat: Boat, rest: Rest, home: [Rest], reentry1: Line, reentry2: Line}})"});
  // The partner waits below the zone, which here spans y 2 to 3, while Kordo is put inside it.
  partner().setPosition({0.7f, -1});
  moveHero({0, 2.2f});
  advance(1s);
  EXPECT_TRUE(findByName("Boss Nivel 3").get<BossLevel3>().isAwake());
  EXPECT_TRUE(findByName("Boat"));
  // findByName passes over objects that are switched off, so finding nothing means that the crates
  // have not closed yet.
  EXPECT_FALSE(findByName("Crates"));
  partner().setPosition({0.7f, 2.2f});
  step(2);
  EXPECT_TRUE(findByName("Crates"));
}

TEST_F(HeadWarder, SmashesTheWallInHisWayInThePoseOfHisBlowAndComesOnFaster) {
  startChase(1, "- {use: prison/smash_wall, at: [0, 2.2]}");
  moveHero({2.5f, -0.5f});  // Off to one side, so that the compass would turn him elsewhere.
  advanceUntilSmashing();
  const ObjectRef wall = findByName("Muro Boss");
  // He comes down from above the wall, so he is sent to the punch point on its north side.
  EXPECT_EQ(warder().currentTarget(), wall.child("Norte").child("Punch Point"));
  for (int frame = 0; frame < 100; frame += 10) {
    step(10);
    // Pose 5 is straight down, towards the wall. It must hold for all 100 steps although Kordo,
    // off to the side, would call for another.
    EXPECT_FLOAT_EQ(animator().getFloat("rotacion"), 5);
    EXPECT_TRUE(boss.get<SpriteRenderer>().flipX());
    EXPECT_EQ(boss.get<SpriteRenderer>().order(), 1);  // He stands behind the wall that he punches from above.
  }
  ASSERT_TRUE(advanceUntil([&] { return !warder().isSmashing(); }, 4s));
  EXPECT_FALSE(wall.get<BoxCollider>().isEnabled());
  // Started at 1, he gains 0.05 for the wall, and his actual step follows at once.
  EXPECT_FLOAT_EQ(warder().chaseSpeed(), 1.05f);
  EXPECT_FLOAT_EQ(warder().stepSpeed(), 1.05f);
  EXPECT_TRUE(animator().getBool("run"));
  EXPECT_EQ(warder().currentTarget(), hero());
}

// The escape boat stops him, and neither a wall nor a catch that ends afterwards sets him running again.
TEST_F(HeadWarder, StaysStoppedOnceTheBoatHasStoppedHimWhateverHeWasDoing) {
  for (const bool atAWall : {true, false}) {
    SCOPED_TRACE(atAWall ? "smashing a wall" : "catching Kordo");
    startChase(1, atAWall ? "- {use: prison/smash_wall, at: [0, 2.2]}" : "");
    if (atAWall) {
      moveHero({2.5f, -0.5f});
      advanceUntilSmashing();
    } else {
      ASSERT_TRUE(advanceUntil([&] { return senses().colisionConKordo; }, 8s));
      moveHero({0, -6});
    }
    boss.send("PararBoss");
    // Long enough for the smashing or the catch to run out, since that is the moment at which he
    // might start running again. The two seconds after it must leave him where he is.
    advance(5s);
    const Vec2 stoppedAt = boss.position();
    advance(2s);
    EXPECT_THAT(boss.position(), IsNear(stoppedAt, 0.001f));
    EXPECT_EQ(warder().stepSpeed(), 0);
    EXPECT_FALSE(animator().getBool("run"));
    EXPECT_TRUE(warder().isAwake());
    moveHero(boss.position() + Vec2{-3, 0});
    step();
    EXPECT_FLOAT_EQ(animator().getFloat("rotacion"), 3);  // He still turns to his target.
  }
}

TEST_F(HeadWarder, IgnoresWallsUntilHisCatchIsOver) {
  startChase(1);
  ASSERT_TRUE(advanceUntil([&] { return senses().colisionConKordo; }, 8s));
  moveHero({0, -6});
  advance(1s);
  // Puts an object with the wall's tag right on top of him. The doubled braces are for
  // fmt::format, which fills in his position.
  add(fmt::format(
      "{{name: Side, tag: MuroNivel3, layer: Zone, at: [{}, {}], BoxCollider: {{size: [1, 1], trigger: true}}, "
      "children: [{{name: Point}}]}}",
      boss.position().x, boss.position().y));
  step(2);
  EXPECT_FALSE(senses().colisionMuro);
  EXPECT_TRUE(senses().colisionConKordo);
  EXPECT_EQ(warder().currentTarget(), hero());
  // Once the catch has run out he follows Kordo again, faster by the same 0.05 as after a wall.
  ASSERT_TRUE(advanceUntil([&] { return !senses().colisionConKordo; }, 4s));
  EXPECT_FLOAT_EQ(warder().chaseSpeed(), 1.05f);
  EXPECT_TRUE(senses().seguirKordo);
}

TEST_F(HeadWarder, RestsAfterTheFirstWayOffAndComesBackWhenKordoCrossesALine) {
  // The trigger lies across his way from 4.5 down to Kordo, so he runs into it by himself during
  // the chase.
  startChase(1, "- {name: TriggerSalida1, at: [0, 3.5], layer: Zone, BoxCollider: {size: [4, 0.3], trigger: true}}");
  moveHero({0, -1});
  ASSERT_TRUE(advanceUntil([&] { return warder().stepSpeed() == 0; }, 8s));
  EXPECT_THAT(boss.position(), IsNear(findByName("Rest").position(), 0.06f));
  EXPECT_TRUE(warder().isAwake());
  EXPECT_TRUE(findByName("Low") && findByName("High"));
  // Lands Kordo on the line named Low, at y 2. Both lines start switched off and can be found only
  // now that the warder rests.
  moveHero({0, 2});
  EXPECT_TRUE(logged("Go after Kordo again"));
  EXPECT_FLOAT_EQ(warder().stepSpeed(), 1);
  EXPECT_TRUE(animator().getBool("run"));
}

TEST_F(HeadWarder, WalksHomeAfterTheSecondWayOffAndFallsAsleepUntilWokenAgain) {
  startChase(1, "- {name: TriggerSalida2, at: [0, 3.5], layer: Zone, BoxCollider: {size: [4, 0.3], trigger: true}}");
  // Below the zone, so that Kordo does not wake him again as soon as he falls asleep.
  moveHero({0, -1.5f});
  ASSERT_TRUE(advanceUntil([&] { return !warder().isAwake(); }, 15s));
  // Home lists H1 and then H2, and he must end at the last of them.
  EXPECT_THAT(boss.position(), IsNear(findByName("H2").position(), 0.06f));
  EXPECT_TRUE(logged("Salida 2"));
  EXPECT_FALSE(animator().getBool("run"));
  // His parent's collider is on again, so Kordo's return to the zone below can wake him a second
  // time.
  EXPECT_TRUE(boss.parent().get<PolygonCollider>().isEnabled());
  moveHero({0, 0});
  EXPECT_TRUE(warder().isAwake());
}

}  // namespace
}  // namespace kordo
