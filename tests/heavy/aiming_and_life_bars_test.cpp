/*
 * Checks how guns pick a direction and a target, and how life bars turn hits into one death.
 * Bearings, sectors and the co-op choice are called directly, without any gun. The life bar tests
 * put a real bar under a DummyBoss, which decides whether hits count and tallies the deaths
 * reported to it. The last test uses the real robot and bridge turret, to see what their bars
 * leave behind.
 */
#include "engine/physics/collider.h"
#include "heavy/aiming/aiming.h"
#include "heavy/damage/life_bar.h"
#include "heavy_test.h"

namespace kordo {
namespace {

// Offers what a life bar asks of its owner: an answer to isArmed and a handler for EnemyDead.
// Deaths are counted, not flagged, so that a second report would show.
class DummyBoss : public Component, public LifeBarOwner {
public:
  static void describe(Type<DummyBoss>& type) {
    type.message("EnemyDead", [](DummyBoss& boss) { ++boss.deaths; });
  }
  bool isArmed() const override { return armed; }

  bool armed = true;
  int deaths = 0;
};

KORDO_COMPONENT(DummyBoss);

using Aiming = HeavyTest;

// Each of 32 sectors is 11.25 degrees wide and sector 1 is centred on up, so it runs from just
// past 354.375 through 0 to 5.625. A border goes to the sector before it: 5.625 is still 1, and
// 354.375 is still 32.
TEST_F(Aiming, BearingsRunClockwiseFromUpAndBordersBelongToTheEarlierSector) {
  EXPECT_NEAR(bearing({1, 1}, {3, 1}), 90, 0.01);
  EXPECT_NEAR(bearing({1, 1}, {1, 0}), 180, 0.01);
  // Two equal points have no direction; the answer is a fixed 270.
  EXPECT_NEAR(bearing({1, 1}, {1, 1}), 270, 0.01);
  for (const auto& [degrees, sector] :
       {std::pair{0.f, 1}, {5.625f, 1}, {5.7f, 2}, {180.f, 17}, {354.375f, 32}, {359.f, 1}}) {
    EXPECT_EQ(compassSector(degrees, 32), sector) << degrees;
  }
}

TEST_F(Aiming, InCoopGunsPreferTheNearerHeroAndNeverPickADeadOne) {
  startLevel({.coop = true});
  int nearer = 0;
  for (int draw = 0; draw < 300; ++draw) nearer += chooseCoopTarget({-3, 0}, secondHero()).number == 1;
  // The nearer hero is drawn about two times in three. The draw is random, so the margin of 30 is
  // more than three standard deviations (about 8).
  EXPECT_NEAR(nearer, 200, 30);
  HeroState::_muerte = true;
  EXPECT_EQ(chooseCoopTarget({-3, 0}, firstHero()).number, 2);
  Hero2State::_muerte2 = true;
  EXPECT_EQ(chooseCoopTarget({-3, 0}, firstHero()).number, 1);
}

class LifeBars : public HeavyTest {
protected:
  static constexpr Vec2 kBody{0, 3.5f};

  // Starts a new level on each call, so a reference from an earlier call must not be used again.
  DummyBoss& boss(std::string_view kind) {
    startLevel();
    return add(fmt::format(
                   "{{at: [0, 3], DummyBoss: {{}}, children: [{{use: heavy/parts/life_bar, with: {{kind: {}}}}}]}}",
                   kind))
        .get<DummyBoss>();
  }
};

TEST_F(LifeBars, EachKindDiesOnceAtItsOwnCount) {
  const struct {
    std::string_view kind;
    Name weapon;
    int hits;
  } cases[] = {
      {"BarraDamageBossNivel2", tag::Bullet, 100},
      {"BarraDamageBossNivel2", tag::Tnt, 2},
      {"BarraDamageTorretaPuenteNivel6", tag::Bullet, 99},
      {"BarraDamageTorretaPuenteNivel6", tag::OndaExpansiva, 1},
      {"BossDamage", tag::Granada, 5},
  };
  for (const auto& [kind, weapon, hits] : cases) {
    const DummyBoss& target = boss(kind);
    // One hit short must leave the boss alive, the next must kill it, and one more must not report
    // a second death.
    hitRepeatedly(kBody, weapon, hits - 1);
    EXPECT_EQ(target.deaths, 0) << kind;
    hit(kBody, weapon.str());
    EXPECT_EQ(target.deaths, 1) << kind;
    hit(kBody, weapon.str());
    EXPECT_EQ(target.deaths, 1) << kind;
  }
}

TEST_F(LifeBars, HitsCountOnlyOnceTheBossIsArmed) {
  DummyBoss& target = boss("BossDamage");
  target.armed = false;
  hitRepeatedly(kBody, tag::Tnt, 6);
  target.armed = true;
  hit(kBody, tag::Bullet.str());
  EXPECT_EQ(target.deaths, 0);
  // The sprite is checked too, since hits wrongly counted while disarmed might lower the bar
  // without killing.
  EXPECT_EQ(target.object().descendant("Barra Damage/Bar").get<SpriteRenderer>().sprite().id(), "of10_5");
}

TEST_F(LifeBars, TheRobotAndTheBridgeTurretLeaveASolidWreck) {
  const struct {
    std::string_view boss;
    Vec2 body;
  } cases[] = {{"heavy/robot_walker", {0, 5.7f}}, {"heavy/bridge_turret", {0, 5.5f}}};
  for (const auto& [boss, body] : cases) {
    SCOPED_TRACE(boss);
    startSafeLevel();
    add(fmt::format(
        "{{name: Yard, children: [{{name: Robot Walk, children: [{{at: [0, 5]}}]}}, {{use: {}, at: [0, 5]}}]}}", boss));
    const ObjectRef wreck = findByName("Yard").childAt(1).child("Barra Damage");
    // Solid means an enabled collider that is no trigger, on the bar or below it. The bar's own
    // collider goes off at death, so what blocks afterwards has to be another one.
    const auto solid = [&] {
      return std::ranges::any_of(wreck.findAll<Collider>(), [](const Ref<Collider>& collider) {
        return collider->isEnabled() && !collider->isTrigger();
      });
    };
    advance(1s);
    wreck.parent().send("BossOn");
    moveHero({0, 3});
    EXPECT_FALSE(solid());
    for (int rocket = 0; rocket < 3; ++rocket) hit(body, tag::Bazoka.str());
    EXPECT_FALSE(wreck.get<Collider>().isEnabled()) << "its life is over";
    EXPECT_TRUE(solid());
  }
}

}  // namespace
}  // namespace kordo
