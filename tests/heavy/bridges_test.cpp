/*
 * Checks the gunners and the turret that guard the bridges: how much they withstand, when they
 * wake, whom they fire at and what their deaths set off. Shots are observed as objects tagged
 * BulletEnemy that appear over time, and a death by the guard's Barra Damage child going inactive.
 * Hits are placed at a point a little above the guard's own position, where its body is. Where
 * Kordo is matters throughout, as he wakes the turret and draws the fire, so tests move him before
 * they count shots.
 */
#include "heavy_test.h"

namespace kordo {
namespace {

constexpr Vec2 kGunnerPlace{0, 4};
constexpr Vec2 kGunnerBody{0, 4.4f};
constexpr int kTurretPoints = 3 * 1125;

class BridgeGuards : public HeavyTest {
protected:
  ObjectRef placeGunner(Vec2 at = kGunnerPlace) { return place("heavy/gunner", at); }

  // The gunner object itself remains after his death; it is this child that is switched off.
  static bool isDown(const ObjectRef& gunner) { return !gunner.child("Barra Damage").isActive(); }

  // Counts bullets, not volleys, and counts those of any enemy, so a level should hold no other
  // shooter.
  std::size_t shotsIn(Seconds duration) { return appearances(tag::BulletEnemy, duration).size(); }
};

TEST_F(BridgeGuards, TheGunnerFallsAtTheFiftiethBulletOrTheThirdExplosive) {
  // The two kinds of damage add up. Alone it takes 50 bullets or three explosives, but after one
  // explosive 25 bullets in all are enough, whether they come before or after it.
  const struct {
    std::vector<std::pair<Name, int>> before;  // Hits that he survives.
    Name last;
  } cases[] = {
      {{{tag::Bullet, 49}}, tag::Bullet},
      {{{tag::GranadaNew, 1}, {tag::Bazoka, 1}}, tag::Tnt},
      {{{tag::Bazoka, 1}, {tag::Bullet, 24}}, tag::Bullet},
      {{{tag::Bullet, 24}, {tag::Tnt, 1}}, tag::Bullet},
  };
  for (const auto& [before, last] : cases) {
    SCOPED_TRACE(last.str());
    startSafeLevel({});
    const ObjectRef gunner = placeGunner();
    for (const auto& [weapon, times] : before) hitRepeatedly(kGunnerBody, weapon, times);
    EXPECT_FALSE(isDown(gunner));
    hit(kGunnerBody, last.str());
    EXPECT_TRUE(isDown(gunner));
    advance(2s);
    // The 2 s before this let bullets already fired pass; a dead gunner adds none, and he pays no
    // points.
    EXPECT_EQ(shotsIn(3s), 0u);
    EXPECT_EQ(RunState::score, 0);
  }
}

TEST_F(BridgeGuards, TheGateOpensAtOneGunnersDeathOnEasyAndAtTheSecondOnNightmare) {
  for (const bool nightmare : {false, true}) {
    SCOPED_TRACE(nightmare ? "nightmare" : "easy");
    startSafeLevel(
        {.nightmare = nightmare,
         .objects = "- {use: heavy/bridge_gate, at: [0, 3]}\n"
                    "- {name: Spots, children: [{name: A, at: [-1, 5]}, {name: B, at: [1, 5]}]}\n"
                    "- {use: heavy/gunner, id: First, at: [-1, 6], with: {gate: Colisionador Puente, wp: Spots/A}}\n"
                    "- {use: heavy/gunner, id: Second, at: [1, 6], with: {gate: Colisionador Puente, wp: "
                    "Spots/B}}"});
    const List<ObjectRef> gunners = findAllByTag(tag::Boss);
    ASSERT_EQ(gunners.count(), 2);
    // On nightmare the gunners have walked to their wp spots, on easy they stay where they were
    // placed. This also confirms that the first in the list is the one at x -1.
    EXPECT_THAT(gunners[0].position(), IsNear(nightmare ? Vec2{-1, 5} : Vec2{-1, 6}, 0.01));
    gunners[0].send("enemyDead");
    gunners[0].send("enemyDead");  // The same death twice counts once.
    advance(0.1s);
    // On nightmare the repeated message above must not pass for the second death, or the gate
    // would be gone already.
    EXPECT_EQ(static_cast<bool>(findByName("Colisionador Puente")), nightmare);
    gunners[1].send("enemyDead");
    advance(0.1s);
    EXPECT_FALSE(findByName("Colisionador Puente"));
  }
}

TEST_F(BridgeGuards, TheGunnerSeesThroughTriggersButHoldsFireWhileCoverHidesTheHero) {
  // The zone and the wall below are the same size and both lie in the line of fire. What differs
  // is that the zone is a trigger, so only the wall may stop the gunner.
  startSafeLevel({.objects = "- {name: Pick-up Zone, at: [0, 2], BoxCollider: {size: [3, 0.4], trigger: true}}"});
  placeGunner();
  EXPECT_GT(shotsIn(3s), 6u);  // Both guns fire each volley.

  const ObjectRef wall = add("{use: scenery/base/solid, at: [0, 2.6], BoxCollider: [3, 0.4]}");
  advance(1s);  // What was fired before hits the wall.
  EXPECT_EQ(shotsIn(3s), 0u);

  wall.destroy();
  advance(0.3s);
  EXPECT_GT(shotsIn(3s), 6u);
}

TEST_F(BridgeGuards, TheGunnersBulletsLeaveFromHisGunsMuzzleAsHeTurns) {
  const struct {
    Vec2 at;
    Vec2 towardsHero;  // The side of him on which the shots must start.
  } cases[] = {{{3, 0.6f}, {-1, 0}}, {{-3, 0.6f}, {1, 0}}, {{0, 4}, {0, -1}}};
  for (const auto& [at, towardsHero] : cases) {
    SCOPED_TRACE(testing::Message() << at.x << ", " << at.y);
    startSafeLevel({});
    placeGunner(at);
    // Each bullet is measured once, when first seen. Without this list it would be measured again
    // in flight and soon be farther than 0.9 from him.
    List<ObjectRef> seen;
    advanceUntil(
        [&] {
          for (const ObjectRef& shot : findAllByTag(tag::BulletEnemy)) {
            if (std::ranges::count(seen, shot) > 0) continue;
            seen.push_back(shot);
            const Vec2 fromBody = shot.position() - (at + Vec2{0, 0.45f});
            // The product is how far the shot lies on the hero's side. For the gunner at x 3
            // facing left, a bullet at x 2.5 gives 0.5, while one from his middle gives 0 and
            // fails.
            EXPECT_GT(glm::dot(fromBody, towardsHero), 0.3f);
            EXPECT_LT(glm::length(fromBody), 0.9f);
          }
          return false;
        },
        2s);
    EXPECT_GE(seen.count(), 4u);
  }
}

// A burst is five shots 0.6 s apart, so shots 0 to 4 span 2.4 s and shot 5 opens the next. The gap
// from 4 to 5 holds one ordinary 0.6 s besides the pause, hence the subtraction. Two pauses have
// to be compared, which takes 11 shots.
TEST_F(BridgeGuards, TheBridgeTurretWakesInItsZoneAndKeepsOnePauseBetweenBursts) {
  for (const bool nightmare : {false, true}) {
    SCOPED_TRACE(nightmare ? "nightmare" : "easy");
    startSafeLevel({.nightmare = nightmare});
    place("heavy/bridge_turret", {0, 5.4f});
    EXPECT_EQ(shotsIn(4s), 0u);

    moveHero({0, 2.5f});
    moveHero({0, 0});  // Once woken it fires from afar too.
    const std::vector<Seconds> shots = appearances(tag::BulletEnemy, 14s);
    ASSERT_GE(shots.size(), 11u);
    const Seconds firstPause = shots[5] - shots[4] - 0.6s;
    const Seconds secondPause = shots[10] - shots[9] - 0.6s;
    EXPECT_NEAR((shots[4] - shots[0]).count(), 4 * 0.6, 0.05);
    // The pause may differ from turret to turret, but one turret keeps its own: roughly 2 to 3 s
    // on easy and 1 to 1.5 s on nightmare.
    EXPECT_NEAR(firstPause.count(), secondPause.count(), 0.05);
    EXPECT_GE(firstPause.count(), nightmare ? 0.95 : 1.95);
    EXPECT_LE(firstPause.count(), nightmare ? 1.55 : 3.05);
  }
}

TEST_F(BridgeGuards, InCoopTheyWakeAndFireForThePartnerOnlyWhileKordoIsDown) {
  for (const auto& [kind, at] : {std::pair{"gunner", kGunnerPlace}, {"bridge_turret", Vec2{0, 5.4f}}}) {
    for (const bool kordoDown : {false, true}) {
      SCOPED_TRACE(fmt::format("{}, Kordo down {}", kind, kordoDown));
      startSafeLevel({.coop = true});
      moveHero({-12, 4});
      add("{use: scenery/base/solid, at: [-6, 4], BoxCollider: {size: [0.2, 12]}}");  // Hides him from them.
      HeroState::_muerte = kordoDown;
      place(std::string("heavy/") + kind, at);
      // The partner stands in plain reach in both rounds, so silence while Kordo lives shows that
      // they ignore the partner, not that they cannot see.
      partner().setPosition({0, 2.5f});
      EXPECT_EQ(shotsIn(6s) > 0, kordoDown);
    }
  }
}

TEST_F(BridgeGuards, TheBridgeTurretTakesItsBarrelsAlongOnceAndOnlyWhenAwake) {
  startSafeLevel({});
  const ObjectRef turret = place("heavy/bridge_turret", {0, 6});
  const ObjectRef body = turret.child("Barra Damage");
  // Kordo has not entered the zone yet, so the turret is asleep and the blast must neither harm it
  // nor pay.
  hit({0, 6.3f}, tag::OndaExpansiva.str());
  advance(1s);
  EXPECT_TRUE(body.isActive());
  EXPECT_EQ(RunState::score, 0);

  moveHero({0, 4});
  // With the single hit below this makes 99 bullets, the last of which kills.
  hitRepeatedly({0, 6.3f}, tag::Bullet, 98);
  EXPECT_EQ(RunState::score, 0);
  hit({0, 6.3f}, tag::Bullet.str());
  advance(0.4s);
  const ObjectRef blast = turret.child("Blast");
  // Caught in the middle, 0.4 s after the death; 1.1 s later the blast has to have switched off
  // its own renderer and animator.
  EXPECT_TRUE(blast.isActive() && blast.get<SpriteRenderer>().isEnabled());
  advance(1.1s);
  EXPECT_FALSE(blast.get<SpriteRenderer>().isEnabled() || blast.get<Animator>().isEnabled());  // Nothing hangs on.
  EXPECT_TRUE(findByName("Demolition"));
  EXPECT_EQ(RunState::score, kTurretPoints);
  for (const ObjectRef& barrel : findAllByTag(tag::Barril)) {
    EXPECT_TRUE(barrel.get<Animator>().getBool("explosion"));
    EXPECT_FALSE(barrel.get<SpriteRenderer>().isEnabled());
  }
  // A second death message must neither pay again nor set the guns going.
  turret.send("EnemyDead");
  advance(1s);
  EXPECT_EQ(RunState::score, kTurretPoints);
  EXPECT_EQ(shotsIn(4s), 0u);
}

TEST_F(BridgeGuards, OneOfItsOwnBarrelsShotWhileItIsAwakeBlowsTheBridgeTurretUpAtOnce) {
  startSafeLevel({});
  const ObjectRef turret = place("heavy/bridge_turret", {0, 6});
  moveHero({0, 4});  // Into its zone: it wakes.
  advance(0.5s);
  const ObjectRef barrel = findAllByTag(tag::Barril)[0];
  // One bullet in a barrel does what takes 99 on the turret itself, for the same points.
  hit(barrel.position() + Vec2{0, 0.2f}, tag::Bullet.str());
  advance(1.5s);
  EXPECT_FALSE(turret.child("Barra Damage").isActive());
  EXPECT_EQ(RunState::score, kTurretPoints);
  EXPECT_EQ(shotsIn(4s), 0u);
}

}  // namespace
}  // namespace kordo
