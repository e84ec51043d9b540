/*
 * Tests a tank that shells heroes, either parked or driving a route of points. tankOn and
 * parkedTank both return the Tank child, because that is the object whose tag, pose and scale the
 * checks read. A change of its tag to EnemyFinish marks it as wrecked.
 */
#include "engine/animation/animator.h"
#include "support/fight_test.h"

namespace kordo {
namespace {

constexpr int kTankUnderGold = 3 * 964;

class WaypointTank : public FightTest {
protected:
  ObjectRef tankOn(const std::string& route, const std::string& at) {
    return add("{use: heavy/patrol_tank, at: " + at + ", with: {speed: 1, route: " + route + "}}").child("Tank");
  }
  ObjectRef parkedTank(Vec2 position) { return place("heavy/parked_tank", position).child("Tank"); }
};

TEST_F(WaypointTank, DrivesItsLoopFacingTheWayItGoes) {
  startSafeLevel({});
  const ObjectRef tank = tankOn("[[0, 0], [0, 3], [3, 3], [3, 0], [1, -2]]", "[0, 20]");
  std::vector<float> poses;
  advanceUntil(
      [&] {
        EXPECT_EQ(tank.child("Gun").localScale().x, tank.localScale().x);
        const float pose = tank.get<Animator>().getFloat("rotacion");
        // A negative x scale mirrors the picture, so the sign tells left from right; pose 9,
        // straight down, has no side.
        const float signedPose = pose == 9 ? pose : pose * tank.localScale().x;
        if (poses.empty() || poses.back() != signedPose) poses.push_back(signedPose);
        // Never true, so the condition serves as a probe that runs until the time is up.
        return false;
      },
      15s);
  // The loop is 14.07 long, so at speed 1 the 15 s cover it and the start of a second lap. After
  // the first pose, 8, come up 1, right 5, down 9, down-left -7, up-left -2 and up 1 again.
  EXPECT_THAT(poses, testing::ElementsAre(8, 1, 5, 9, -7, -2, 1));
}

TEST_F(WaypointTank, WhatWrecksIt) {
  const struct {
    std::string weapon;
    int hits;
    int points;
  } cases[] = {{"Bullet", 10, 2}, {"GranadaNew", 1, 1}, {"Tnt", 1, 1}, {"Bazoka", 1, 1}, {"Bullet Tanque", 1, 0}};
  for (const auto& each : cases) {
    SCOPED_TRACE(each.weapon);
    startSafeLevel({});
    const ObjectRef tank = parkedTank({0, 12});
    int hits = 0;
    for (; hits < 20 && tank.tag() != tag::EnemyFinish; ++hits) hit(tank.position(), each.weapon);
    EXPECT_EQ(hits, each.hits);
    // One point is 3 * 964 = 2892, so ten bullets earn 5784 and a tank's shell nothing.
    EXPECT_EQ(RunState::score, each.points * kTankUnderGold);
    moveHero({0, 9});
    EXPECT_TRUE(appearances(tag::BulletTanque, 2s).empty());
    EXPECT_EQ(tank.child("Cartel Pregunta").isActive(), each.points == 0);
  }
}

TEST_F(WaypointTank, KordosOwnGrenadesAndRocketsScore) {
  for (const std::string explosive : {"grenade", "rocket"}) {
    startSafeLevel({});
    parkedTank({0, 12});
    launch(explosive, {0, 12});
    EXPECT_EQ(RunState::score, kTankUnderGold) << explosive;
  }
}

TEST_F(WaypointTank, ShellsTheHeroAndNeverItself) {
  for (const float gap : {1.2f, 2.f, 4.f}) {
    startLevel();
    const ObjectRef tank = parkedTank({0, gap});
    EXPECT_TRUE(advanceUntil(isHurt, 20s)) << gap;
    // A tank shell wrecks a tank in one hit, so this tag shows that its own shells did it no harm.
    EXPECT_EQ(tank.tag(), tag::ObjectGranada) << gap;
  }
}

TEST_F(WaypointTank, RunsOverEitherHero) {
  startLevel({.nightmare = true, .coop = true});
  partner().setPosition({1, 0});
  add("{use: heavy/patrol_tank, at: [-2, 0], with: {range: 0, route: [[0, 0], [5, 0]]}}");
  EXPECT_TRUE(advanceUntil([] { return HeroState::_muerte; }));
  EXPECT_TRUE(advanceUntil([] { return Hero2State::_muerte2; }, 3s));
}

}  // namespace
}  // namespace kordo
