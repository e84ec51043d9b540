/*
 * Checks the missile turret, placed alone in a plain level: the rhythm of its volleys, the pose in
 * which it faces its target, whom it follows in co-op and what wrecks it. Missiles are counted by
 * the moments at which objects tagged BulletEnemy appear, and the pose is read from the Animator.
 * TurretRegister takes the place of the platform that receives the report of its death.
 */
#include "engine/animation/animator.h"
#include "support/fight_test.h"

namespace kordo {
namespace {

constexpr int kTurretUnderGold = 3 * 1125;

/// Stands in for the robot's platform.
class TurretRegister : public Component {
public:
  static void describe(Type<TurretRegister>& type) {
    // Counts the reports instead of setting a flag, so that a second one would show.
    type.message("TorretaDead", [](TurretRegister& self) { ++self.fallen; });
  }

  int fallen = 0;
};

KORDO_COMPONENT(TurretRegister);

class MissileTurret : public FightTest {
protected:
  ObjectRef turretAt(Vec2 position) { return place("heavy/missile_turret", position); }
  std::size_t missilesIn(Seconds duration) { return appearances(tag::BulletEnemy, duration).size(); }
};

TEST_F(MissileTurret, Volleys) {
  for (const bool nightmare : {false, true}) {
    startSafeLevel({.nightmare = nightmare});
    turretAt({1, 2.5f});
    EXPECT_EQ(missilesIn(2.45s), 0u);
    const std::vector<Seconds> moments = appearances(tag::BulletEnemy, 15s);
    ASSERT_GE(moments.size(), 8u);
    const std::size_t volley = nightmare ? 3 : 2;
    // Time from the missile back places earlier to missile i. With back equal to the volley's size
    // it compares the same place in two neighbouring volleys: for pairs at 0, 0.2, 3 and 3.2,
    // gapAt(3, 2) is 3.
    const auto gapAt = [&](std::size_t i, std::size_t back) { return (moments[i] - moments[i - back]).count(); };
    const std::size_t last = moments.size() - 1;
    // Rounded to tenths of a second: 2 or 3 seconds between volleys normally, and only 2 in
    // nightmare.
    EXPECT_THAT(std::lround(10 * gapAt(last, volley)), testing::AnyOf(20, nightmare ? 20 : 30));
    // The watch may end in mid-volley, and then the last gap can be the long pause. Of two
    // neighbouring gaps at least one lies within a volley, so the smaller is the one to check.
    EXPECT_NEAR(std::min(gapAt(last, 1), gapAt(last - 1, 1)), 0.2f, 0.02f);
    HeroState::inmortal = false;
    EXPECT_TRUE(advanceUntil(isHurt));
  }
}

TEST_F(MissileTurret, TurnsThroughTwentyPoses) {
  startSafeLevel({});
  const ObjectRef turret = turretAt({0, -2});
  for (int pose = 1; pose <= 20; ++pose) {
    // Moves the turret and not the hero, so that the weapon lies 2 away at the wanted angle. Pose
    // 1 looks straight up at 90 degrees, pose 6 to the right at 0, and twenty steps of 18 make the
    // full turn.
    turret.setPosition(findByTag(tag::PlayerWeapon).position() - 2.f * directionAt(90.f - 18.f * (pose - 1)));
    advance(0.25s);
    EXPECT_EQ(turret.get<Animator>().getFloat("rotacion"), pose);
  }
}

TEST_F(MissileTurret, InCoopTurnsToThePartnerOnlyWhileKordoIsDown) {
  for (const bool kordoDown : {false, true}) {
    SCOPED_TRACE(fmt::format("Kordo down {}", kordoDown));
    startWithKordoAway(kordoDown, {0, 0});
    const ObjectRef turret = turretAt({0, -2});
    int followed = 0;
    // Four poses spread round the circle, so that one matched by chance does not pass for
    // following.
    for (const int pose : {3, 8, 14, 19}) {
      turret.setPosition(partner().child("Rifle2").position() - 2.f * directionAt(90.f - 18.f * (pose - 1)));
      advance(0.25s);
      followed += turret.get<Animator>().getFloat("rotacion") == pose ? 1 : 0;
    }
    EXPECT_EQ(followed, kordoDown ? 4 : 0);
  }
}

TEST_F(MissileTurret, InCoopWhileKordoIsDownItLaunchesAsThePartnersControlAllows) {
  for (const bool partnerInControl : {true, false}) {
    SCOPED_TRACE(fmt::format("partner in control {}", partnerInControl));
    startWithKordoAway(true, {0, 0});
    if (!partnerInControl) secondHero().hold(Hold::Cinematic);
    turretAt({1, 2.5f});
    EXPECT_EQ(missilesIn(8s) > 0, partnerInControl);
  }
}

TEST_F(MissileTurret, HoldsFireOnceALoneHeroHasLeft) {
  for (const bool coop : {false, true}) {
    startSafeLevel({.coop = coop});
    const ObjectRef turret = turretAt({0, 2.5f});
    advance(1s);
    turret.setPosition({0, 6});
    // Moved up to y 6 the turret falls silent for a lone hero but not in co-op; brought back to
    // 2.5 it must fire again within 4 seconds.
    EXPECT_EQ(missilesIn(8s) > 0, coop);
    turret.setPosition({0, 2.5f});
    EXPECT_GT(missilesIn(4s), 0u);
  }
}

TEST_F(MissileTurret, WhatWrecksIt) {
  const std::pair<std::string, int> cases[] = {
      {"Bullet", 10}, {"Granada", 1}, {"Bazoka", 1}, {"Tnt", 1}, {"GranadaNew", 0}};
  for (const auto& [weapon, expected] : cases) {
    SCOPED_TRACE(weapon);
    startSafeLevel({});
    const ObjectRef turret = turretAt({0, 12});
    hit(turret.position(), "Bazoka");
    ASSERT_NE(turret.tag(), tag::Finish) << "it is safe under its lid";
    // This bullet, 2.5 below the turret, comes before the counted hits: the bazooka shot above did
    // nothing, while after it one is enough.
    hit({0, 9.5f}, "Bullet");
    int hits = 0;
    for (; hits < 20 && turret.tag() != tag::Finish; ++hits) hit(turret.position(), weapon);
    // A weapon that does nothing uses up all 20 hits, and 20 % 20 gives the 0 in the table; ten
    // bullets stay 10. The score below confirms which of the two it was.
    EXPECT_EQ(hits % 20, expected);
    EXPECT_EQ(RunState::score, expected > 0 ? kTurretUnderGold : 0);
  }
}

TEST_F(MissileTurret, ReportsOneDeathAndStaysDead) {
  startSafeLevel({});
  const ObjectRef platform = add(R"([{name: Platform, TurretRegister: {}},
                                     {use: heavy/missile_turret, at: [0, 12], with: {reports: true, platform: Platform}}])");
  const ObjectRef turret = findByName("Missile Turret");
  hit({0, 9.5f}, "Bullet");
  launch("grenade", turret.position());
  // A second death for the turret that the grenade has already wrecked; the platform must still
  // have heard of one.
  turret.send("enemyDead");
  moveHero({0, 10});
  EXPECT_EQ(missilesIn(6s), 0u);
  EXPECT_EQ(platform.get<TurretRegister>().fallen, 1);
  EXPECT_FALSE(turret.child("Barra Damage").isActive());
  EXPECT_EQ(turret.get<Animator>().state(), "Wreck");
}

}  // namespace
}  // namespace kordo
