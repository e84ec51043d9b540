/*
 * Checks a boss robot and a boss cannon by running the game in simulated time and reading back
 * flags, tags and the shells that appear. Most robot tests start with bringOutRobot, which loads a
 * new level and walks a hero over the entrance, then wait 8 s until the robot is out before they
 * wreck it or report dead turrets. A walker placed on its own needs a BossOn message before hits
 * count. The cannon tests place their target directly.
 */
#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "hero/body/hero.h"
#include "support/fight_test.h"

namespace kordo {
namespace {

constexpr Vec2 kPit{0, 4};
constexpr Vec2 kEntrance{0, 1.6f};  // 2.4 below the pit.

class RobotTest : public FightTest {
protected:
  ObjectRef platform() { return findByName("Plataforma Boss Nivel 2"); }
  ObjectRef legs() { return findByName("Boss 2 Robot"); }

  /// Puts the robot's platform in the second mission, and walks a hero onto it.
  void bringOutRobot(const Level& level, const HeroSide& side) {
    startSafeLevel({.nightmare = level.nightmare, .coop = level.coop, .name = "Nivel 2"});
    place("heavy/robot", kPit);
    side.body().setPosition(kEntrance - Vec2{0, 0.5f});
    step(2);
    side.body().setPosition(kEntrance);
    step(2);
  }

  void wreckRobot() {
    // Rockets land 0.7 above the legs until the animator raises its flag. The cap of four makes a
    // robot that cannot be hurt fail the caller's checks instead of looping for ever.
    for (int shots = 0; shots < 4 && !legs().get<Animator>().getBool("explosion"); ++shots) {
      hit(legs().position() + Vec2{0, 0.7f}, "Bazoka");
    }
    advance(1.6s);
  }
};

TEST_F(RobotTest, RisesForEitherHeroAndGivesBothBackTheirControls) {
  const std::pair<bool, int> cases[] = {{false, 0}, {true, 0}, {true, 1}};
  for (const auto& [coop, index] : cases) {
    SCOPED_TRACE(fmt::format("co-op {}, hero {}", coop, index + 1));
    bringOutRobot({.coop = coop}, bothHeroes()[static_cast<std::size_t>(index)]);
    for (const HeroSide& side : bothHeroes()) {
      if (side.isPlaying()) {
        EXPECT_FALSE(side.inControl) << side.number;
      }
    }
    // Together the two waits bracket the moment at which control returns: later than 5.5 s after
    // the entrance, and by 6.1 s at the latest.
    advance(5.5s);
    EXPECT_FALSE(firstHero().inControl);
    advance(0.6s);
    const Vec2 start = legs().position();
    for (const HeroSide& side : bothHeroes()) {
      if (side.isPlaying()) {
        EXPECT_TRUE(side.inControl) << side.number;
      }
    }
    EXPECT_THAT(legs().position(), IsNear(start, 0.01f));  // Not yet.
    advance(3s);
    EXPECT_GT(glm::distance(legs().position(), start), 0.5f);
    EXPECT_FALSE(platform().get<Collider>().isEnabled());  // Its line across the entrance is spent.
  }
}

TEST_F(RobotTest, TheMissionEndsWithTheRobotAndEnoughTurrets) {
  struct Case {
    bool nightmare;
    int turrets;
    bool robot;
    bool ends;
  };
  // The rows put the quota at two turrets normally and three on nightmare, with the robot wrecked
  // as well. In the last, five turrets without the robot still do not end the mission.
  const Case cases[] = {{false, 2, false, false}, {false, 1, true, false}, {false, 2, true, true},
                        {true, 2, true, false},   {true, 3, true, true},   {true, 5, false, false}};
  for (const Case& row : cases) {
    SCOPED_TRACE(fmt::format("nightmare {}, {} turrets, robot {}", row.nightmare, row.turrets, row.robot));
    bringOutRobot({.nightmare = row.nightmare}, firstHero());
    advance(8s);
    for (int turret = 0; turret < row.turrets; ++turret) platform().send("TorretaDead");
    if (row.robot) wreckRobot();
    step(2);
    EXPECT_EQ(RunState::FinNivel, row.ends);
  }
}

TEST_F(RobotTest, ItCannotBeHurtBeforeItIsOut) {
  bringOutRobot({}, firstHero());
  // These rockets come while the robot is still on its way out. Had they counted, the two turret
  // reports below would fill the easy quota and end the mission too soon; that it ends only after
  // wreckRobot shows they did not.
  for (int shot = 0; shot < 3; ++shot) hit(legs().position() + Vec2{0, 0.7f}, "Bazoka");
  advance(8s);
  platform().send("TorretaDead");
  platform().send("TorretaDead");
  step(2);
  EXPECT_FALSE(RunState::FinNivel);
  wreckRobot();
  EXPECT_TRUE(RunState::FinNivel);
}

TEST_F(RobotTest, TheCabinShellsOnlyAHeroWithinItsReach) {
  for (const bool easy : {true, false}) {
    bringOutRobot({.nightmare = !easy}, firstHero());
    advance(8s);
    const std::vector<Seconds> near = appearances(tag::BulletTanque, 20s);
    ASSERT_GE(near.size(), 3u);
    for (std::size_t i = 1; i < near.size(); ++i) {
      const float gap = (near[i] - near[i - 1]).count();
      if (easy) {
        // Easy allows two fixed gaps, so 4.03 passes and 4.5 fails; on nightmare 4.5 passes, since
        // anything between 3.45 and 4.55 will do.
        EXPECT_TRUE(std::abs(gap - 4) < 0.05f || std::abs(gap - 5) < 0.05f) << gap;
      } else {
        EXPECT_TRUE(gap > 3.45f && gap < 4.55f) << gap;
      }
    }
    moveHero(kPit - Vec2{0, 12});
    advance(3s);
    EXPECT_TRUE(appearances(tag::BulletTanque, 12s).empty());
  }
}

TEST_F(RobotTest, InCoopTheCabinShellsThePartnerOnlyWhileKordoIsDown) {
  for (const bool kordoDown : {false, true}) {
    SCOPED_TRACE(fmt::format("Kordo down {}", kordoDown));
    bringOutRobot({.coop = true}, secondHero());
    advance(8s);
    moveHero(kPit - Vec2{0, 9.5f});  // Beyond its reach, but in the view that the two share.
    partner().setPosition(kEntrance);
    // Only the flag is set, so Kordo stays out of reach where he was put while the partner stands
    // 2.4 from the pit. Shells must appear in exactly the case where the flag is true.
    HeroState::_muerte = kordoDown;
    EXPECT_EQ(appearances(tag::BulletTanque, 12s).empty(), !kordoDown);
  }
}

TEST_F(RobotTest, ElsewhereItWalksAtOnceButIsHurtOnlyOnceSentBossOn) {
  startSafeLevel({});
  add("{name: Yard, children: [{name: Robot Walk, children: [{name: A, at: [-2.5, 5]}, {name: B, at: [2.5, 5]}]},"
      " {use: heavy/robot_walker, at: [0, 5]}]}");
  advance(2s);
  EXPECT_GT(glm::distance(legs().position(), Vec2{0, 5}), 0.5f);
  for (int shot = 0; shot < 3; ++shot) hit(legs().position() + Vec2{0, 0.7f}, "Bazoka");
  EXPECT_FALSE(legs().get<Animator>().getBool("explosion"));
  legs().send("BossOn");
  wreckRobot();
  EXPECT_TRUE(legs().get<Animator>().getBool("explosion"));
}

TEST_F(RobotTest, SmokesAndBurnsMoreAsItsLifeRunsDownAndNoMoreOnceWrecked) {
  struct Row {
    int bullets;
    bool smoking, burning, ablaze;
  };
  // A life of 12: its three wounds show at 9, 6 and 3 left.
  const Row rows[] = {{2, false, false, false},
                      {3, true, false, false},
                      {6, true, true, false},
                      {9, true, true, true},
                      {12, false, false, false}};
  startSafeLevel({});
  // The single point lies where the robot starts, which gives it nowhere to walk, and its life is
  // set to 12 to suit the rows.
  add("{name: Yard, children: [{name: Robot Walk, children: [{name: A, at: [0, 5]}]},"
      " {use: heavy/robot_walker, at: [0, 5], with: {life: 12}}]}");
  advance(1s);  // Past the moment at which it hides its bar until it is on.
  legs().send("BossOn");
  // Kept outside the loop because bullets is a running total: the row for 6 fires three more after
  // the row for 3.
  int fired = 0;
  for (const Row& row : rows) {
    SCOPED_TRACE(fmt::format("{} bullets", row.bullets));
    for (; fired < row.bullets; ++fired) hit(legs().position() + Vec2{0, 0.7f}, "Bullet");
    const ObjectRef wounds = legs().child("Wounds");
    EXPECT_EQ(wounds.child("Smoking").isActive(), row.smoking);
    EXPECT_EQ(wounds.child("Burning").isActive(), row.burning);
    EXPECT_EQ(wounds.child("Ablaze").isActive(), row.ablaze);
  }
  EXPECT_TRUE(legs().get<Animator>().getBool("explosion"));
}

class BossCannonTest : public FightTest {};

TEST_F(BossCannonTest, TwentyBulletsOneRocketOneGrenadeOrTwoCharges) {
  const std::pair<std::string, int> cases[] = {{"Bullet", 21}, {"Bazoka", 1}, {"Granada", 1}, {"Tnt", 2}};
  for (const auto& [weapon, needed] : cases) {
    SCOPED_TRACE(weapon);
    startSafeLevel({});
    const ObjectRef cannon = place("heavy/boss_cannon", {0, 4});
    int hits = 0;
    // The tag is read before each hit, so hits ends as the number that took the Boss tag away: 21
    // bullets, or a single rocket. The cap of 30 leaves room above the largest count.
    for (; hits < 30 && cannon.tag() == tag::Boss; ++hits) hit(cannon.position() + Vec2{0, 0.4f}, weapon);
    EXPECT_EQ(hits, needed);
    advance(2s);
    EXPECT_FALSE(cannon.get<Collider>().isEnabled());
  }
}

TEST_F(BossCannonTest, ItsAimingZoneStopsBeingATargetWithIt) {
  startSafeLevel({});
  const ObjectRef cannon = place("heavy/boss_cannon", {0, 4});
  EXPECT_FALSE(logged("Detectar Puntero"));
  const ObjectRef zone = cannon.child("Detector Puntero");
  EXPECT_EQ(zone.tag(), cannon.tag());
  hit(cannon.position() + Vec2{0, 0.4f}, "Bazoka");
  EXPECT_EQ(zone.tag(), tag::Finish);
}

TEST_F(BossCannonTest, SleepsWhileKordoIsOutOfItsZone) {
  startSafeLevel({});
  place("heavy/boss_cannon", {0, 9.4f});  // Within its range, and 4.3 above its zone.
  EXPECT_TRUE(appearances(tag::BulletTanque, 8s).empty());
  moveHero({0, 5});
  EXPECT_FALSE(appearances(tag::BulletTanque, 8s).empty());
  moveHero({0, 0});
  // Shells fired while he was in the zone are removed first, so that the last 8 s start with none
  // in the air.
  for (const ObjectRef& shot : findAllByTag(tag::BulletTanque)) shot.destroy();
  step();
  EXPECT_TRUE(appearances(tag::BulletTanque, 8s).empty());
}

}  // namespace
}  // namespace kordo
