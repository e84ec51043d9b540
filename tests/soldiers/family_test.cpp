/*
 * Puts soldiers of many kinds into small test levels and checks how they see, shoot, throw, walk,
 * turn, die and score. The fixture builds each soldier from a text description, then drives him
 * with messages, bullets or hero positions and reads his tag, animator values and the shared
 * score. Behaviour that depends on chance is tested by repetition: over many soldiers, or over a
 * long stretch of game time. The shared run and hero state carries flags such as lives and defeat,
 * which tests set after starting the level.
 */
#include <set>

#include "engine/animation/animator.h"
#include "engine/graphics/sprite_renderer.h"
#include "support/fight_test.h"

namespace kordo {
namespace {

using testing::ElementsAre;

// The unit of the kill score, 258. Dividing a score by it gives the number of units: 516 is 2.
constexpr int kSoldierUnderGold = 3 * 86;
// Four equal route points give him nowhere to walk, so his position changes only when something
// else moves him.
const std::string kStandingStill = "with: {route: [[0, 0], [0, 0], [0, 0], [0, 0]]}";

class SoldierFamily : public FightTest {
protected:
  /// Places a kind of soldier, and returns the man himself.
  ObjectRef post(const std::string& kind, Vec2 at, const std::string& more = kStandingStill) {
    // Doubled braces come out of fmt as single ones. The man is the last child of the placed
    // object, which is why tests remove him through his parent.
    const ObjectRef place = add(fmt::format("{{use: soldiers/{}, at: [{}, {}], {}}}", kind, at.x, at.y, more));
    return place.children().back();
  }

  ObjectRef wall(const std::string& keys = "") {
    // A thin bar across y 1, from x -4.5 to 4.5, between a soldier at y 2 and the origin. With no
    // extra keys the text ends in a comma, which YAML allows inside braces.
    return add("{use: scenery/base/solid, at: [0, 1], BoxCollider: {size: [9, 0.2]}, " + keys + "}");
  }

  void shoot(const ObjectRef& soldier) {
    // The bullet is created first and then moved to just above his position, so it hits without
    // having to fly. It removes itself after 0.1 seconds, and the two steps give the contact time
    // to register.
    add("{tag: Bullet, layer: Bullet, CircleCollider: {radius: 0.07, trigger: true}, DestroyAfterTime: 0.1}")
        .setPosition(soldier.position() + Vec2{0, 0.3f});
    step(2);
  }

  std::set<int> reloadsOf(Name tag) {
    const std::vector<Seconds> moments = appearances(tag, 150s);
    std::set<int> gaps;
    // Gaps are rounded to whole seconds and repeats collapse. Shots at 2.0, 5.1 and 9.0 give gaps
    // of 3.1 and 3.9, and so the set {3, 4}. Fewer than two shots give an empty set.
    for (std::size_t i = 1; i < moments.size(); ++i) gaps.insert(std::lround((moments[i] - moments[i - 1]).count()));
    return gaps;
  }

  ObjectRef headlessRunner(const std::string& kind) {
    // Running headless is left to chance, so soldiers are killed until one does it, and the others
    // are removed. Call it only with a kind that can, because the loop has no other end.
    for (;;) {
      const ObjectRef soldier = post(kind, {0, 3}, "with: {route: [[9, 0], [9, 1], [0, 1], [0, 0]]}");
      advance(0.2s);
      soldier.send("enemyDead");
      if (poseOf(soldier, "pollo")) return soldier;
      soldier.parent().destroy();
    }
  }

  static bool poseOf(const ObjectRef& soldier, Name pose) { return soldier.get<Animator>().getBool(pose); }
};

TEST_F(SoldierFamily, EveryKindSeesHurtsTheHeroDiesAndScores) {
  for (const char* kind : {"rifleman", "recruit", "mountaineer", "warder", "night_guard", "peeing", "shield"}) {
    for (const bool nightmare : {false, true}) {
      SCOPED_TRACE(fmt::format("{}, nightmare {}", kind, nightmare));
      startLevel({.nightmare = nightmare});
      const ObjectRef soldier = post(kind, {1, 2});
      EXPECT_TRUE(advanceUntil(isHurt));
      // One hurt is enough to kill on nightmare, and not otherwise.
      EXPECT_EQ(HeroState::_muerte, nightmare);

      // Some kinds need several hits, so he is shot until his tag changes; the limit of 20 keeps a
      // soldier who cannot die from hanging the test.
      for (int shots = 0; shots < 20 && soldier.tag() == tag::Enemy; ++shots) {
        shoot(soldier);
        step(4);
      }
      EXPECT_EQ(soldier.tag(), tag::EnemyFinish);
      EXPECT_THAT(RunState::score / kSoldierUnderGold, testing::AnyOf(1, 2, 3));
      advance(1s);
      EXPECT_EQ(soldier.get<SpriteRenderer>().order(), 8);
    }
  }
}

TEST_F(SoldierFamily, AGrenadeKillsAndScoresEvenIfTheirSoundsAreMissing) {
  startSafeLevel({});
  const ObjectRef soldiers[] = {
      post("warder", {0.4f, 12},
           kStandingStill +
               ", override: {Soldier: {EnemyHabitacionEscaleras: {clipMuerteAudio: [], miembrosClip: []}}}"),
      post("shield", {-0.4f, 12},
           kStandingStill + ", override: {Soldier: {EnemyShield: {clipMuerteAudio: [], clipShieldImpact: []}}}")};
  advance(0.5s);
  // Hits the shield before the grenade lands, so the empty list of impact sounds is used as well
  // as the lists of death sounds.
  shoot(soldiers[1]);
  launch("grenade", {0, 12});
  for (const ObjectRef& soldier : soldiers) EXPECT_EQ(soldier.tag(), tag::EnemyFinish);
  // Two units for the warder and one for the shield bearer, 774 in all.
  EXPECT_EQ(RunState::score, (2 + 1) * kSoldierUnderGold);
}

TEST_F(SoldierFamily, Reloads) {
  const struct {
    const char* kind;
    bool coop;
    Name shot;
    std::set<int> seconds;
  } cases[] = {{"rifleman", false, tag::BulletEnemy, {3, 4, 5}},
               {"rifleman", true, tag::BulletEnemy, {1, 2, 3, 4}},
               {"shield", false, tag::GranadaNew, {4, 5, 6}},
               {"shield", true, tag::GranadaNew, {3, 4, 5, 6}}};
  for (const auto& each : cases) {
    startSafeLevel({.coop = each.coop});
    post(each.kind, {0, 2.5f});
    // The sets must be equal, so an unexpected gap fails and so does an expected one that never
    // turns up in 150 seconds.
    EXPECT_EQ(reloadsOf(each.shot), each.seconds) << each.kind << (each.coop ? " in co-op" : "");
  }
}

TEST_F(SoldierFamily, HoldsFireOutOfRangeAndBehindScenery) {
  startSafeLevel({});
  const ObjectRef far = post("rifleman", {0, 7.6f});
  EXPECT_TRUE(appearances(tag::BulletEnemy, 3s).empty());
  // Removed so that the bullets counted below can come only from the nearer soldier.
  far.parent().destroy();

  post("rifleman", {0, 2});
  EXPECT_EQ(appearances(tag::BulletEnemy, 2s).size(), 1u);
  wall();
  // Leaves a second for a shot already under way before the count of none begins.
  advance(1s);
  EXPECT_TRUE(appearances(tag::BulletEnemy, 12s).empty());
}

TEST_F(SoldierFamily, OnlyTheNightGuardLosesSightBehindAnUntaggedObstacle) {
  for (const std::string kind : {"rifleman", "night_guard"}) {
    startSafeLevel({});
    const ObjectRef soldier = post(kind, {0, 2});
    advance(1s);
    wall("tag: Untagged");
    advance(6s);
    EXPECT_EQ(poseOf(soldier, "patrullar"), kind == "night_guard") << kind;
  }
}

TEST_F(SoldierFamily, WalksBothRoutesAndFacesTheHero) {
  startSafeLevel({});
  const ObjectRef soldier =
      post("rifleman", {0, 0},
           "with: {route: [[0, 2], [2, 2], [2, 0], [1, 2]], other: [[0, 2], [-2, 2], [-2, 0], [-1, 2]]}");
  // Both routes begin at this point, so he starts on his way whichever one he takes.
  soldier.setPosition({0, 2});
  std::set<std::pair<float, bool>> facings;
  // The condition is never true, so this samples his facing for the full 100 seconds, and the
  // result is of no interest.
  advanceUntil(
      [&] {
        facings.emplace(soldier.get<Animator>().getFloat("rotacion"), soldier.get<SpriteRenderer>().flipX());
        return false;
      },
      100s);
  // The hero is level with him or below throughout. Pose 2 is sideways, 3 slanting down and 4
  // straight down, and the flag mirrors a pose to the left; the poses that look up must not occur.
  const std::set<std::pair<float, bool>> lowerHalf{{2, false}, {3, false}, {4, false}, {3, true}, {2, true}};
  EXPECT_EQ(facings, lowerHalf);
}

TEST_F(SoldierFamily, DeathsComeInTheirShares) {
  const struct {
    const char* kind;
    std::array<int, 3> percentByPoints;
  } cases[] = {{"rifleman", {60, 20, 20}}, {"warder", {0, 100, 0}}, {"peeing", {100, 0, 0}}, {"shield", {100, 0, 0}}};
  for (const auto& each : cases) {
    startSafeLevel({});
    std::array<int, 3> counts{};
    for (int i = 0; i < 300; ++i) {
      const ObjectRef soldier = post(each.kind, {0, 20});
      RunState::score = 0;
      soldier.send("enemyDead");
      // The second message must add nothing. If it did, a warder would score four units and the
      // index below would leave the array.
      soldier.send("enemyDead");
      // Units 1, 2 and 3 go to places 0, 1 and 2. A score of zero would become a huge index, and
      // at() would throw instead of miscounting.
      ++counts.at(static_cast<std::size_t>(RunState::score / kSoldierUnderGold - 1));
    }
    // Of 300 soldiers, a third of the count is the percentage: 180 riflemen worth one unit make
    // 60. The margin of 7 absorbs the chance in the draw.
    for (std::size_t i = 0; i < counts.size(); ++i) EXPECT_NEAR(counts[i] / 3, each.percentByPoints[i], 7) << each.kind;
  }
}

TEST_F(SoldierFamily, HeadlessRunners) {
  const struct {
    const char* kind;
    bool stillRunning;
    bool dropsDead;
  } cases[] = {{"rifleman", false, true}, {"recruit", false, false}, {"night_guard", true, true}};
  for (const auto& each : cases) {
    SCOPED_TRACE(each.kind);
    startSafeLevel({});
    const ObjectRef runner = headlessRunner(each.kind);
    // Taken after the death that set him running, so the check at the end shows that neither the
    // bullet nor his final fall scores again.
    const int score = RunState::score;
    shoot(runner);
    advance(5.5s);
    EXPECT_EQ(runner.tag(), tag::Enemy);
    const Vec2 place = runner.position();
    EXPECT_GT(place.x, 2.5f);
    advance(9.6s);
    // Compared with where he was about 5.5 seconds after the shot. A kind that is not still
    // running must have stopped by then, while the night guard moves on even though he ends up
    // tagged as finished.
    EXPECT_EQ(runner.position() != place, each.stillRunning);
    EXPECT_EQ(runner.tag() == tag::EnemyFinish, each.dropsDead);
    EXPECT_EQ(RunState::score, score);
  }
}

TEST_F(SoldierFamily, ADeathSendsOneComradeRunningAndThenBackToTheFight) {
  startSafeLevel({});
  const ObjectRef victim = post("warder", {0, 2});
  const ObjectRef first = post("rifleman", {0.6f, 2});
  // Both comrades stand 0.6 from the victim, so distance cannot decide between them, and just one
  // may react.
  const ObjectRef second = post("rifleman", {-0.6f, 2});
  advance(0.5s);
  victim.send("enemyDead");
  advance(2.5s);
  EXPECT_TRUE(first.child("Bocadillo Exclamacion").isActive());
  EXPECT_FALSE(second.child("Bocadillo Exclamacion").isActive());
  advance(1.5s);
  EXPECT_FALSE(poseOf(first, "muertePlayer"));
  EXPECT_TRUE(poseOf(first, "run"));
}

TEST_F(SoldierFamily, TheSpecialMoveStopsHimInHisTracks) {
  startSafeLevel({});
  const ObjectRef soldier = post("rifleman", {0, 2}, "with: {route: [[9, 0], [9, 1], [0, 1], [0, 0]]}");
  advance(0.5s);
  hero().child("Colider Sorprendido").setActive(true);
  step(2);
  // Noted two steps after the special move begins, once it has taken hold. He then has to stay
  // exactly there for a second, and be on his way again within the next.
  const Vec2 place = soldier.position();
  advance(1s);
  EXPECT_EQ(soldier.position(), place);
  advance(1s);
  EXPECT_GT(soldier.position().x, place.x);
}

TEST_F(SoldierFamily, OnlyThoseWithPermissionThrowGrenades) {
  for (const bool permitted : {false, true}) {
    startSafeLevel({});
    // A throw is considered once, as a patrol sights the hero; these take it in turns.
    std::size_t thrown = 0;
    // Ends at the first throw when throwing is allowed. Without permission all 60 soldiers get
    // their turn, which makes a missed throw by luck unlikely to explain the result.
    for (int i = 0; i < 60 && thrown == 0; ++i) {
      const ObjectRef soldier = post("rifleman", {0, 2.5f}, fmt::format("with: {{grenades: {}}}", permitted));
      thrown += appearances(tag::GranadaNew, 2.3s).size();
      soldier.parent().destroy();
    }
    EXPECT_EQ(thrown > 0, permitted);
  }
}

TEST_F(SoldierFamily, InCoopThePartnerIsSeenWhileKordoIsDown) {
  for (const bool kordoDown : {false, true}) {
    startSafeLevel({.coop = true});
    moveHero({-12, 2.5f});
    add("{use: scenery/base/solid, at: [-6, 2.5], BoxCollider: {size: [0.2, 9]}}");  // Between him and the soldier.
    partner().setPosition({0, 0});
    // Set before the soldier appears, so his first look already finds Kordo down. The partner
    // stands in plain view 2.5 away in both rounds, so only this flag can make the difference.
    HeroState::_muerte = kordoDown;
    post("rifleman", {0, 2.5f});
    EXPECT_EQ(appearances(tag::BulletEnemy, 6s).empty(), !kordoDown) << "Kordo down " << kordoDown;
  }
}

TEST_F(SoldierFamily, InCoopEveryKindGoesForThePartnerOnlyWhileKordoIsDown) {
  enum class Attack { Shot, Blast };
  const struct {
    const char* kind;
    Attack attack;
  } kKinds[] = {
      {"trench", Attack::Shot}, {"tower", Attack::Shot}, {"bunker_gunner", Attack::Shot}, {"patrolman", Attack::Shot},
      {"ranger", Attack::Shot}, {"guard", Attack::Shot}, {"bomber", Attack::Blast},       {"keg_bomber", Attack::Blast},
  };
  for (const auto& [kind, attack] : kKinds) {
    for (const bool kordoDown : {false, true}) {
      SCOPED_TRACE(fmt::format("{}, Kordo down {}", kind, kordoDown));
      startWithKordoAway(kordoDown, {0, 0});
      const ObjectRef place = add(fmt::format("{{use: troops/{}, at: [0, 2.4]}}", kind));
      if (attack == Attack::Shot) {
        EXPECT_EQ(appearances(tag::BulletEnemy, 6s).empty(), !kordoDown);
      } else {
        const ObjectRef man = place.child("Soldier");
        // Bombers fire no bullet, so their attack is recognised by the animator flag that starts
        // the blast.
        EXPECT_EQ(advanceUntil([&] { return man.get<Animator>().getBool("explosion"); }, 8s), kordoDown);
      }
    }
  }
}

TEST_F(SoldierFamily, InCoopThrowsGoOnWhileKordoIsDown) {
  for (const std::string kind : {"rifleman", "shield"}) {
    startSafeLevel({.coop = true});
    HeroState::_muerte = true;
    HeroState::controlJugador = false;
    std::size_t thrown = 0;
    for (int i = 0; i < 60 && thrown == 0; ++i) {
      // The rifleman has to be given grenades, while the shield bearer throws without being told
      // to.
      const ObjectRef soldier = post(kind, {0, 2.5f}, kind == "rifleman" ? "with: {grenades: true}" : kStandingStill);
      thrown += appearances(tag::GranadaNew, 2.3s).size();
      soldier.parent().destroy();
    }
    EXPECT_GT(thrown, 0u) << kind;
  }
}

TEST_F(SoldierFamily, TakesAnEscapeRouteOnlyIfItIsWhole) {
  startSafeLevel({});
  // Makes four children at the same point, which the soldiers below refer to by number. The first
  // soldier gets all four, the second none and the third only two, and only the first may leave
  // his place.
  add("{name: Escape, children: [{name: $n, each: [[3, 2], [3, 2], [3, 2], [3, 2]]}]}");
  const ObjectRef with = post("rifleman", {1, 2}, "override: {Soldier: {EnemyEscudo: {altWaypoint: Escape/*}}}");
  const ObjectRef without = post("rifleman", {-2, 2});
  const ObjectRef halfway =
      post("rifleman", {-1, 3},
           kStandingStill + ", override: {Soldier: {EnemyEscudo: {altWaypoint: [Escape/1, Escape/2]}}}");
  for (const ObjectRef& soldier : {with, without, halfway}) soldier.send("AlternativoWaypoint");
  advance(8s);
  EXPECT_THAT(with.position(), IsNear(Vec2(3, 2), 0.21f));
  EXPECT_THAT(without.position(), IsNear(Vec2(-2, 2), 0.01f));
  EXPECT_THAT(halfway.position(), IsNear(Vec2(-1, 3), 0.01f));
}

TEST_F(SoldierFamily, TauntsOnceWhenBothHeroesAreOutOfLives) {
  startSafeLevel({.coop = true});
  const ObjectRef soldier = post("rifleman", {0, 9});
  // One hero out of lives is not enough; the taunt has to wait until the other has none left as
  // well.
  RunState::vidas = -1;
  advance(2s);
  EXPECT_FALSE(findByName("Taunt(Clone)"));
  RunState::vidas2 = -1;
  advance(1.5s);
  EXPECT_TRUE(findByName("Taunt(Clone)"));
  EXPECT_TRUE(poseOf(soldier, "muertePlayer"));
}

TEST_F(SoldierFamily, DiesWhenTheFirstMissionEnds) {
  startSafeLevel({.name = "Nivel 1"});
  const ObjectRef soldier = post("rifleman", {0, 9});
  RunState::FinNivel = true;
  step();
  EXPECT_EQ(soldier.tag(), tag::EnemyFinish);
}

TEST_F(SoldierFamily, MountaineerKilledAtAnEdgeFallsAndScoresOnce) {
  startSafeLevel({});
  place("soldiers/edge", {0, 2});
  const ObjectRef soldier = post("mountaineer", {0, 2});
  advance(0.5s);
  shoot(soldier);
  advance(2s);
  EXPECT_FALSE(soldier.get<SpriteRenderer>().isEnabled());
  // The man himself is hidden and a twin falls in his place, from y 2 to below 1.
  EXPECT_LT(soldier.child("Falling Twin").position().y, 1);
  soldier.send("enemyDead");
  EXPECT_EQ(RunState::score, kSoldierUnderGold);
}

TEST_F(SoldierFamily, ShieldStopsThreeBulletsUnlessItIsDown) {
  startSafeLevel({});
  const ObjectRef guarded = post("shield", {0, 9});
  advance(0.5s);
  for (int shots = 1; shots <= 4; ++shots) {
    shoot(guarded);
    // The first three bullets are stopped and the fourth kills.
    EXPECT_EQ(guarded.tag() == tag::EnemyFinish, shots == 4);
  }
  const ObjectRef throwing = post("shield", {0, 2});
  advance(0.5s);
  // Without this the shot might meet a raised shield, and the next check would test the wrong
  // thing.
  ASSERT_TRUE(throwing.get<Animator>().isInState("Enemy_Throw"));
  shoot(throwing);
  EXPECT_EQ(throwing.tag(), tag::EnemyFinish);
}

TEST_F(SoldierFamily, SensorRingReportsEverySectorWithinRange) {
  startSafeLevel({});
  // With this component off, nothing but the sensors turns him, and he stays where he is put.
  const ObjectRef soldier = post("rifleman", {0, 0}, "override: {Soldier: {EnemyEscudo: {enabled: false}}}");
  std::vector<float> poses;
  for (int sector = 0; sector < 9; ++sector) {
    // Circles the hero clockwise in steps of 45 degrees, starting straight below him. The ninth
    // position has the same bearing as the first but lies 10.5 away: in range it would give 0, so
    // the repeated -1 shows that the last pose is kept.
    soldier.setPosition(directionAt(-90.f - 45.f * sector) * (sector < 8 ? 4.f : 10.5f));
    step(2);
    // Mirrored poses are made negative, so one number tells left from right.
    poses.push_back(soldier.get<Animator>().getFloat("rotacion") * (soldier.get<SpriteRenderer>().flipX() ? -1 : 1));
  }
  EXPECT_THAT(poses, ElementsAre(0, 1, 2, 3, 4, -3, -2, -1, -1));
}

// One who has not seen the hero, and idles behind a wall, still turns to wherever he is.
TEST_F(SoldierFamily, AnIdleSoldierTurnsToTheHeroBehindAWall) {
  for (const char* kind : {"rifleman", "shield"}) {
    SCOPED_TRACE(kind);
    startSafeLevel({});
    moveHero({0, 9});
    add("{use: scenery/base/solid, at: [0, 5.5], BoxCollider: {size: [12, 0.2]}}");
    const ObjectRef soldier = post(kind, {0, 4});
    std::vector<float> poses;
    for (const float bearing : {135.f, 90.f, 45.f}) {
      // Puts the hero up and to the left, straight up, then up and to the right, 4 away each time.
      // All three places are beyond the wall, so he cannot be in sight.
      moveHero(soldier.position() + directionAt(bearing) * 4.f);
      advance(0.5s);
      poses.push_back(soldier.get<Animator>().getFloat("rotacion") * (soldier.get<SpriteRenderer>().flipX() ? -1 : 1));
    }
    EXPECT_THAT(poses, ElementsAre(-1, 0, 1));
    EXPECT_FALSE(poseOf(soldier, "run"));
  }
}

TEST_F(SoldierFamily, KnockBack) {
  startSafeLevel({});
  const ObjectRef soldier = post("shield", {0, 20}, "override: {Soldier: {EnemyShield: {enabled: false}}}");
  const auto pushedBy = [&](Name message) {
    const float before = soldier.position().y;
    soldier.send(message, hero());
    advance(1s);
    return soldier.position().y - before;
  };
  EXPECT_NEAR(pushedBy("DesplazarEnemy"), 0.4f, 0.02f);
  soldier.send("enemyDead");
  // A dead man no longer gives way to the ordinary push, but the rebound still moves him, by half
  // as much.
  EXPECT_EQ(pushedBy("DesplazarEnemy"), 0);
  EXPECT_NEAR(pushedBy("DesplazarEnemyRebote"), 0.2f, 0.02f);
}

TEST_F(SoldierFamily, ABodyThatFallsAgainstAWallIsPushedOffIt) {
  startSafeLevel({});
  const ObjectRef soldier = post("rifleman", {0, 20});
  add("{use: world/effects/rebound, at: [0, 20.3], with: {size: [2, 0.4]}}");
  advance(0.5s);
  const Vec2 before = soldier.position();
  soldier.send("enemyDead");
  advance(1s);
  // The obstacle is just above him, so being pushed off it lowers y by about 0.2 and leaves x
  // alone.
  EXPECT_NEAR(soldier.position().y - before.y, -0.2f, 0.05f);
  EXPECT_NEAR(soldier.position().x, before.x, 0.01f);
}

TEST_F(SoldierFamily, DistanceToggleWakesOnlyTheLiving) {
  startSafeLevel({});
  const ObjectRef living = post("rifleman", {1, 12}, "name: A");
  const ObjectRef dead = post("warder", {-2, 12}, "name: B");
  add("{use: soldiers/distance_toggle, with: {soldiers: [A/Soldier, B/Soldier]}}");
  // Killed before the first distance check, so the toggle has to tell him from the living one.
  // After the hero moves, both are within about 4.5 of him, and distance alone would wake them
  // both.
  dead.send("enemyDead");
  advance(1.1s);
  EXPECT_FALSE(living.isActive());
  moveHero({0, 8});
  advance(1.1s);
  EXPECT_TRUE(living.isActive());
  EXPECT_FALSE(dead.isActive());
}

}  // namespace
}  // namespace kordo
