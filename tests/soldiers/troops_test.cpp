/*
 * Plays out encounters with the troop kinds and checks how they wake, walk, aim, reload, hurt the
 * hero, die and score. post builds a troop from a short scene description, manOf finds the soldier
 * inside it, and shoot and blast put a weapon's effect right beside him. A death is read from the
 * tag, which turns from Enemy to Finish, while stages such as idling, exploding or gloating are
 * read from the animator. Tests that wait for the hero to be hurt use startLevel.
 */
#include <set>

#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/graphics/sprite_renderer.h"
#include "support/fight_test.h"

namespace kordo {
namespace {

using testing::ElementsAre;

// 3 * 86 makes 258 points for one soldier; the finisher pays three times that, 774.
constexpr int kSoldierUnderGold = 3 * 86;

class Troops : public FightTest {
protected:
  // Doubled braces come out of the formatter as single ones, and the last argument is pasted in as
  // it stands, so it must be valid inside a braced list. A conscript at {0.5, 1.5} with "marked:
  // true" becomes {use: troops/conscript, at: [0.5, 1.5], with: {marked: true}}.
  ObjectRef post(const std::string& kind, Vec2 at, const std::string& with = "") {
    return add(fmt::format("{{use: troops/{}, at: [{}, {}], with: {{{}}}}}", kind, at.x, at.y, with));
  }

  // Searches depth first and returns the first object named Soldier, which may be the argument
  // itself. An empty reference means that there is none.
  static ObjectRef manOf(const ObjectRef& place) {
    if (place.name() == "Soldier") return place;
    for (const ObjectRef& child : place.children()) {
      if (const ObjectRef man = manOf(child)) return man;
    }
    return {};
  }

  // The bullet doesn't fly: it appears 0.3 above the target's position, and two steps let the
  // contact take effect. Walls and aim therefore play no part.
  void shoot(const ObjectRef& target) {
    add("{tag: Bullet, layer: Bullet, CircleCollider: {radius: 0.07, trigger: true}, DestroyAfterTime: 0.1}")
        .setPosition(target.position() + Vec2{0, 0.3f});
    step(2);
  }

  void blast(const ObjectRef& target) {
    add("{children: [{use: combat/blast, active: true}]}").setPosition(target.position() + Vec2{0.2f, 0});
    advance(0.2s);
  }

  /// The whole seconds that pass between one enemy shot and the next.
  std::set<int> reloads() {
    // A set keeps only which gaps occurred, not how often or in what order.
    std::set<int> gaps;
    List<ObjectRef> seen;
    Seconds last{};
    advanceUntil(
        [&] {
          for (const ObjectRef& shot : findAllByTag(tag::BulletEnemy)) {
            if (std::ranges::count(seen, shot) > 0) continue;
            // The first shot has nothing before it, so it only starts the clock. Shots at 2.0, 5.2
            // and 9.1 seconds lie 3.2 and 3.9 apart, which round to 3 and 4. Two new shots found
            // in one check would add a 0.
            if (!seen.empty()) gaps.insert(std::lround((gameTime() - last).count()));
            seen.push_back(shot);
            last = gameTime();
          }
          return false;
        },
        90s);
    return gaps;
  }

  // The hero counts as hurt below six hearts or when dead. Both are needed, since on nightmare the
  // first injury kills him.
  static bool isHeroHurt() { return HeroState::_muerte || HeroState::corazonRoto < 6; }
  static bool poseOf(const ObjectRef& object, Name pose) { return object.get<Animator>().getBool(pose); }
  // The dead carry another tag and drop out of this count, and so do soldiers who have not yet
  // come out of hiding.
  static int enemiesStanding() { return findAllByTag(tag::Enemy).count(); }

  // Whether a bush holds a soldier is left to chance, so this plants bushes until one stirs within
  // 2.2 seconds. With a share of one in three on easy, that takes three tries on average. Failed
  // tries cost game time, so callers can't rely on how much has passed.
  ObjectRef occupiedBush(Vec2 at) {
    for (;;) {
      const ObjectRef bush = post("bush", at).child("Bush");
      if (advanceUntil([&] { return poseOf(bush, "stamby"); }, 2.2s)) return bush;
      // The bush is a child of what post returned, so the parent has to go for the whole thing to
      // disappear.
      bush.parent().destroy();
    }
  }
};

TEST_F(Troops, EveryKindHurtsTheHeroDiesAndScores) {
  const struct {
    const char* kind;
    int points;
    bool fallsToBlasts;
  } kKinds[] = {{"conscript", 1, true}, {"conscript_shuttle", 1, true}, {"patrolman", 0, true}, {"ranger", 0, true},
                {"guard", 0, true},     {"trench", 1, false},           {"tower", 1, false}};
  for (const auto& [kind, points, fallsToBlasts] : kKinds) {
    for (const bool nightmare : {false, true}) {
      SCOPED_TRACE(fmt::format("{}, nightmare {}", kind, nightmare));
      startLevel({.nightmare = nightmare});
      const ObjectRef soldier = manOf(post(kind, {1, 2.5f}));
      EXPECT_TRUE(advanceUntil(isHeroHurt));
      EXPECT_EQ(HeroState::_muerte, nightmare);
      // Blasts are tried on easy alone; on nightmare, and for dug-in kinds on both, a bullet does
      // the killing.
      if (nightmare || !fallsToBlasts) {
        shoot(soldier);
      } else {
        blast(soldier);
      }
      advance(1.2s);
      EXPECT_EQ(soldier.tag(), tag::Finish);
      // With 0 points a kind must leave the score untouched, so for a patrolman, ranger or guard
      // this checks that the kill pays nothing.
      EXPECT_EQ(RunState::score, points * kSoldierUnderGold);
      EXPECT_LE(soldier.get<SpriteRenderer>().order(), 8);
    }
  }
}

TEST_F(Troops, KordosOwnGrenadeKillsEveryKindOfSoldier) {
  const struct {
    const char* kind;
    bool scores;
  } kinds[] = {{"soldiers/rifleman", true},  {"soldiers/recruit", true},      {"soldiers/mountaineer", true},
               {"soldiers/warder", true},    {"soldiers/night_guard", true},  {"soldiers/peeing", true},
               {"soldiers/shield", true},    {"soldiers/sentry", true},       {"troops/conscript", true},
               {"troops/patrolman", false},  {"troops/ranger", false},        {"troops/guard", false},
               {"troops/trench", true},      {"troops/digger_perched", true}, {"troops/bomber", false},
               {"troops/keg_bomber", false}, {"troops/sleeper", false}};
  const auto throwAt = [this](Vec2 target) {
    WeaponState::mouseScreenPosition = target;
    // The grenade starts three units below its target and is thrown by a message to its first
    // child. The target has to be set before that message.
    place("combat/grenade", target - Vec2{0, 3}).childAt(0).send("PlayerLanzamiento", 1);
    advance(5s);
  };
  for (const auto& [kind, scores] : kinds) {
    SCOPED_TRACE(kind);
    startSafeLevel();
    add(fmt::format("{{use: {}, at: [0, 4]}}", kind));
    advance(1.1s);  // The conscript comes out only now.
    // Without a standing enemy the next line would have no position to aim at, so the test stops
    // here.
    ASSERT_GT(enemiesStanding(), 0);
    // The position is looked up at the moment of the throw because the soldier may have walked
    // away from where he was placed.
    throwAt(findByTag(tag::Enemy).position());
    // A soldier who scores may run on without his head for a while; the others are down at once.
    if (scores) {
      EXPECT_GT(RunState::score, 0);
    } else {
      EXPECT_EQ(enemiesStanding(), 0);
    }
  }

  // Blasts pass a bunker's gunner by: the grenade's shrapnel is what silences him.
  startSafeLevel();
  const ObjectRef gunner = post("bunker_gunner", {0, 4});
  advance(0.3s);
  throwAt(gunner.position());
  EXPECT_EQ(gunner.tag(), tag::Finish);
}

TEST_F(Troops, Reloads) {
  // The sets are compared for equality: each listed gap has to turn up within the 90 seconds, and
  // no other may.
  const std::pair<const char*, std::set<int>> kKinds[] = {{"conscript", {3, 4, 5}},
                                                          {"guard", {3, 4, 5}},
                                                          {"ranger", {2, 3}},
                                                          {"trench", {2, 3}},
                                                          {"bunker_gunner", {1, 2, 3, 4}}};
  for (const auto& [kind, gaps] : kKinds) {
    startSafeLevel();
    post(kind, {0, 3});
    EXPECT_EQ(reloads(), gaps) << kind;
  }
}

TEST_F(Troops, WalkersStopWhereTheirKindDoes) {
  const std::pair<const char*, float> kKinds[] = {{"conscript", 3.3f}, {"guard", 2.8f}, {"patrolman", 0.3f}};
  for (const auto& [kind, gap] : kKinds) {
    startSafeLevel();
    const ObjectRef soldier = manOf(post(kind, {0, 4.2f}));
    advance(8s);
    // Each walker is given eight seconds to close in from {0, 4.2}; the conscript and the guard
    // stop at a distance, the patrolman comes almost up to the hero.
    EXPECT_NEAR(soldier.distanceTo(hero()), gap, 0.15) << kind;
  }
}

TEST_F(Troops, AConscriptWaitsForTheHeroAndStaysAwayInCoop) {
  startSafeLevel();
  const ObjectRef far = manOf(post("conscript", {0, 20}));
  advance(5s);
  EXPECT_THAT(far.position(), IsNear(Vec2(0, 20), 0.3f));
  // He exists from the start but is not tagged as an enemy until he comes out, so a waiting
  // conscript counts as nobody.
  EXPECT_EQ(enemiesStanding(), 0);

  startSafeLevel({.coop = true});
  post("conscript", {0, 3});
  advance(1s);
  EXPECT_EQ(enemiesStanding(), 0);
}

TEST_F(Troops, TheFinisherScoresThreeAndHandsControlBack) {
  startLevel();
  const ObjectRef victim = manOf(post("conscript", {0.5f, 1.5f}, "marked: true"));
  ASSERT_TRUE(advanceUntil([] { return RunState::_golpeEspecial; }, 2s));
  victim.send("enemyDead");
  advance(3.7s);
  // Control is still held 3.7 seconds after the death and has to be back by 5.2.
  EXPECT_TRUE(RunState::_golpeEspecial);
  advance(1.5s);
  EXPECT_FALSE(RunState::_golpeEspecial);
  EXPECT_TRUE(firstHero().inControl);
  EXPECT_EQ(RunState::score, 3 * kSoldierUnderGold);

  // His remains outlast being switched off by distance.
  const Sprite remains = victim.get<SpriteRenderer>().sprite();
  // The first spot takes the hero far enough away for distance to act on the remains, the second
  // brings him back to look at them.
  for (const Vec2 spot : {Vec2{0, 20}, Vec2{0, 0}}) {
    moveHero(spot);
    advance(2s);
  }
  EXPECT_TRUE(victim.get<SpriteRenderer>().isEnabled());
  EXPECT_EQ(victim.get<SpriteRenderer>().sprite(), remains);
}

// Blasts tell whatever they reach that it is dead; a man in a trench hears it only from the hut that he mans. His
// cry is an effect, heard with the music off.
TEST_F(Troops, ADugInSoldierFallsOnlyToABulletOrAGrenadesTouch) {
  for (const char* kind : {"trench", "tower"}) {
    SCOPED_TRACE(kind);
    startSafeLevel();
    RunState::__music = 0;
    const ObjectRef soldier = manOf(post(kind, {0, 3}));
    // The first entry leaves the blast as it is; the others swap its component for the TNT's or
    // the rocket's, so each sort of blast is tried alone.
    for (const char* blast : {"OndaExpansiva: {}", "OndaExpansiva: remove, TntOndaExpansiva: {}",
                              "OndaExpansiva: remove, BazokaOndaExpansiva: {}"}) {
      add(fmt::format("{{at: [0.2, 3], children: [{{use: combat/blast, active: true, {}}}]}}", blast));
      advance(0.4s);
      EXPECT_EQ(soldier.tag(), tag::Enemy) << blast;
    }
    EXPECT_EQ(RunState::score, 0);
    // This hit touches the soldier himself, which is the difference from the blasts above: it
    // kills him and pays once.
    hit(soldier.position() + Vec2{0, 0.3f}, "Granada");
    EXPECT_EQ(soldier.tag(), tag::Finish);
    EXPECT_EQ(RunState::score, kSoldierUnderGold);
    const AudioSource& cry = soldier.get<AudioSource>();
    EXPECT_TRUE(cry.isPlaying());
    EXPECT_GT(cry.volume(), 0.5f);
  }

  startSafeLevel();
  const ObjectRef hut = add("{use: heavy/guard_hut, at: [0, 3]}");
  advance(0.5s);
  const ObjectRef lookout = hut.descendant("Enemy Trinchera/Soldier");
  // An inactive lookout would make the check on his death meaningless, so his presence is
  // confirmed first.
  ASSERT_TRUE(lookout.isActive());
  add("{at: [0, 3], children: [{use: combat/blast, active: true, OndaExpansiva: remove, TntOndaExpansiva: {}}]}");
  advance(0.4s);
  EXPECT_EQ(hut.tag(), tag::Finish);
  EXPECT_EQ(lookout.tag(), tag::Finish);
}

TEST_F(Troops, ATrenchHoldsItsFireBehindAWall) {
  startLevel();
  const ObjectRef wall = add("{use: scenery/base/solid, at: [0, 1], BoxCollider: {size: [9, 0.2]}}");
  post("trench", {0, 3});
  // The conversion matters: without it the lambda would return an object reference instead of a
  // yes or no.
  const auto hasFired = [] { return bool(findByTag(tag::BulletEnemy)); };
  EXPECT_FALSE(advanceUntil(hasFired, 4s));
  wall.destroy();
  // Half a second is shorter than the two or three seconds a trench takes to reload, so he must
  // have been ready and held back only by the wall.
  EXPECT_TRUE(advanceUntil(hasFired, 0.5s));
}

TEST_F(Troops, ABunkerShowsOneGunnerAndHeFinishesReloading) {
  startSafeLevel();
  const ObjectRef bunker =
      add("{at: [0, 3], children: [{use: troops/bunker_gunner}, {use: troops/bunker_gunner_up}, {use: "
          "troops/bunker_switch}]}");
  const auto shown = [&] {
    return std::vector{bunker.child("Gunner").isActive(), bunker.child("Gunner Up").isActive()};
  };
  advance(0.5s);
  moveHero({0, 2});
  // Three steps are too brief a visit to swap the gunners; staying half a second, as at the end of
  // this test, does swap them.
  step(3);
  moveHero({0, 0});
  advance(0.5s);
  EXPECT_THAT(shown(), ElementsAre(true, false));
  // One recorded gap takes two shots, so this shows that the gunner who stayed is still firing.
  EXPECT_FALSE(reloads().empty());
  moveHero({0, 2});
  advance(0.5s);
  EXPECT_THAT(shown(), ElementsAre(false, true));
}

TEST_F(Troops, OnlyAGrenadeSilencesABunkerGunner) {
  startSafeLevel();
  const ObjectRef gunner = post("bunker_gunner", {0, 3});
  shoot(gunner);
  EXPECT_NE(gunner.tag(), tag::Finish);
  add("{tag: Granada, at: [0, 3], layer: Ignore Raycast, CircleCollider: {radius: 0.5, trigger: true}}");
  step(3);
  EXPECT_EQ(gunner.tag(), tag::Finish);
  // An empty set means at most one shot in 90 seconds, as a lone shot has no gap.
  EXPECT_TRUE(reloads().empty());

  const ObjectRef thrown = post("bunker_gunner_thrown", {0, 3});
  thrown.setActive(true);
  advance(1.2s);
  // The body ends up 1.2 to the right of the gunner's place and 0.9 below it.
  EXPECT_THAT(thrown.child("Body").position(), IsNear(Vec2(1.2f, 2.1f), 0.06f));
}

TEST_F(Troops, WalkersGloatOverAFallenHero) {
  for (const char* kind : {"conscript", "patrolman", "ranger", "guard"}) {
    SCOPED_TRACE(kind);
    startLevel({.nightmare = true});
    const ObjectRef soldier = manOf(post(kind, {0, 2.5f}));
    ASSERT_TRUE(advanceUntil(isHeroHurt));
    advance(0.5s);
    EXPECT_TRUE(soldier.get<Animator>().isInState("Jeer"));
  }
}

TEST_F(Troops, APassingGroundCarriesOffWhoeverFallsFromATrain) {
  startSafeLevel();
  const ObjectRef ground = post("train_catch", {0, 0});
  const ObjectRef soldier = manOf(post("digger_perched", {0, 3}, "train: true"));
  shoot(soldier);
  advance(1.5s);
  EXPECT_EQ(soldier.parent(), ground);
  advance(10s);
  // The reference turns empty once the soldier is destroyed: the ground takes him along first and
  // he is gone within the next ten seconds.
  EXPECT_FALSE(soldier);
}

TEST_F(Troops, BombersBlowUpBesideTheHeroOrWhenShot) {
  for (const char* kind : {"bomber", "keg_bomber"}) {
    for (const bool nightmare : {false, true}) {
      SCOPED_TRACE(fmt::format("{}, nightmare {}", kind, nightmare));
      startLevel({.nightmare = nightmare});
      // The first bomber is shot well away from the hero, so that his explosion can't pass for the
      // second one's when injuries are checked below.
      const ObjectRef shot = manOf(post(kind, {-4, 4}));
      shoot(shot);
      EXPECT_TRUE(poseOf(shot, "explosion"));

      const ObjectRef bomber = manOf(post(kind, {1, 2}));
      ASSERT_TRUE(advanceUntil([&] { return poseOf(bomber, "idle"); }));
      advance(1.1s);
      EXPECT_FALSE(isHeroHurt());
      // Together with the wait above, this puts the explosion between 1.1 and 2.1 seconds after
      // the bomber stops beside the hero.
      EXPECT_TRUE(advanceUntil(isHeroHurt, 1s));
      advance(0.5s);
      EXPECT_EQ(HeroState::_muerte, nightmare);
      // On easy exactly one of six hearts may be lost, so a blast that hurt twice would fail here.
      EXPECT_TRUE(nightmare || HeroState::corazonRoto == 5);
      EXPECT_EQ(RunState::score, 0);
    }
  }
}

TEST_F(Troops, ABomberKeepsToHisGroundAndComesBackByItsFirstWaypoint) {
  startSafeLevel();
  const ObjectRef bomber = manOf(post("bomber", {6, 0}));
  advance(6s);
  // He set out from x = 6 and stops at about 2.8, short of the hero.
  EXPECT_NEAR(bomber.position().x, 2.8, 0.3);
  EXPECT_TRUE(bomber.get<SpriteRenderer>().flipX());
  moveHero({6, -2});
  advance(1s);
  // 3 without mirroring is down and to the right in the table of
  // ABomberFacesTheHeroWhicheverWayHeIs, where the hero now is.
  EXPECT_EQ(bomber.get<Animator>().getFloat("rotacion"), 3);
  EXPECT_FALSE(bomber.get<SpriteRenderer>().flipX());
  EXPECT_TRUE(advanceUntil([&] { return poseOf(bomber, "explosion"); }));
}

TEST_F(Troops, ABomberFacesTheHeroWhicheverWayHeIs) {
  // Five values cover eight directions: 0 is up, 2 sideways, 4 down, and the left side reuses the
  // right side's pictures mirrored. Straight up and down are not mirrored.
  const struct {
    Vec2 towardsHero;
    float rotacion;
    bool mirrored;
  } cases[] = {{{0, 1}, 0, false},  {{1, 1}, 1, false},  {{1, 0}, 2, false}, {{1, -1}, 3, false},
               {{0, -1}, 4, false}, {{-1, -1}, 3, true}, {{-1, 0}, 2, true}, {{-1, 1}, 1, true}};
  for (const auto& each : cases) {
    startSafeLevel();
    // The bomber is placed two units back along the direction, so for {1, 1} he stands about 1.41
    // left of and 1.41 below the hero and has to look up and right.
    const ObjectRef bomber = manOf(post("bomber", hero().position() - 2.f * unit(each.towardsHero)));
    advance(0.2s);
    EXPECT_EQ(bomber.get<Animator>().getFloat("rotacion"), each.rotacion)
        << fmt::format("towards ({}, {})", each.towardsHero.x, each.towardsHero.y);
    EXPECT_EQ(bomber.get<SpriteRenderer>().flipX(), each.mirrored)
        << fmt::format("towards ({}, {})", each.towardsHero.x, each.towardsHero.y);
  }
}

TEST_F(Troops, BushesHideSoldiersByDifficulty) {
  constexpr int kBushes = 150;
  for (const auto& [nightmare, share] : {std::pair{false, 1 / 3.0}, {true, 1 / 2.0}}) {
    startSafeLevel({.nightmare = nightmare});
    List<ObjectRef> bushes;
    for (int i = 0; i < kBushes; ++i) bushes.push_back(post("bush", {6.0f * i, 20}).child("Bush"));
    advance(0.1s);
    // A bush doesn't show from outside whether it is occupied; the message makes it reveal that in
    // its ocupado flag.
    for (const ObjectRef& bush : bushes) bush.send("enemyDead");
    const auto occupied = std::ranges::count_if(bushes, [](const ObjectRef& bush) { return poseOf(bush, "ocupado"); });
    // The cast avoids an integer division, which would give 0 for any share below one. The
    // tolerance allows about 38 to 62 occupied bushes of 150 on easy and 63 to 87 on nightmare.
    EXPECT_NEAR(static_cast<double>(occupied) / kBushes, share, 0.08);
  }
}

TEST_F(Troops, ABushSneaksOffAndPouncesUnlessItIsShot) {
  startLevel();
  const ObjectRef shot = occupiedBush({-6, 0});
  shoot(shot);
  moveHero({-6, 0});
  advance(2s);
  // The hero stood where the bush was for two seconds, so nobody being there means that the bullet
  // killed the man inside.
  EXPECT_EQ(enemiesStanding(), 0);

  moveHero({0, 0});
  const ObjectRef bush = occupiedBush({0, 6});
  press("<Keyboard>/w");
  // The shot bush left no enemy standing, so a count of one can only be the soldier from this
  // bush.
  EXPECT_TRUE(advanceUntil([] { return enemiesStanding() == 1; }));
  // He jumps out from beside the place where the bush was planted, which shows that it crept there
  // first.
  EXPECT_THAT(bush.position(), IsNear(Vec2(1, 5.7f), 0.15f));
  release("<Keyboard>/w");
  EXPECT_TRUE(advanceUntil(isHeroHurt));
}

TEST_F(Troops, TheCowHoldsTheTwoSoldiersOfItsSpot) {
  startLevel();
  const ObjectRef cow = post("cow", {0, 3}, "spots: [[-2, 0], [2, 0]]").child("Cow");
  step();
  moveHero(cow.position());
  advance(0.5s);
  EXPECT_EQ(enemiesStanding(), 0);
  advance(0.2s);
  ASSERT_EQ(enemiesStanding(), 2);
  // The soldiers start out from the cow itself: their spots lie two units to either side, but one
  // is still within half a unit of it.
  EXPECT_LT(findByTag(tag::Enemy).distanceTo(cow), 0.5f);
}

TEST_F(Troops, ACampWakesToFeetOrToADeathButTheDeadSleepOn) {
  for (const bool byShot : {false, true}) {
    startSafeLevel();
    const ObjectRef camp = post("sleeping_camp", {0, 4});
    advance(1s);
    EXPECT_FALSE(camp.child("Right Awake").isActive());
    if (byShot) {
      // The shot kills the left sleeper; his death has to wake the right one while the hero is
      // still away.
      shoot(camp.child("Left"));
      advance(1.2s);
      EXPECT_TRUE(camp.child("Right Awake").isActive());
    }
    moveHero({0, 2.6f});
    advance(0.5s);
    EXPECT_EQ(camp.child("Left Awake").isActive(), !byShot);
    // Feet wake all three, while after the shot only two are left, because the dead man doesn't
    // get up when the hero arrives.
    EXPECT_EQ(enemiesStanding(), byShot ? 2 : 3);
    EXPECT_EQ(RunState::score, 0);
  }
}

TEST_F(Troops, InCoopAnAmbushSpringsOnThePartnerOnlyWhileKordoIsDown) {
  using Sprung = bool (*)(const ObjectRef&);
  // Each kind shows in its own way that it has sprung. The lambdas capture nothing, so they
  // convert to plain function pointers and fit in the table.
  const std::pair<const char*, Sprung> kKinds[] = {
      {"cow", [](const ObjectRef& ambush) { return poseOf(ambush.child("Cow"), "muerte"); }},
      {"sleeping_camp", [](const ObjectRef& ambush) { return ambush.child("Left Awake").isActive(); }},
  };
  for (const auto& [kind, sprung] : kKinds) {
    for (const bool kordoDown : {false, true}) {
      SCOPED_TRACE(fmt::format("{}, Kordo down {}", kind, kordoDown));
      startWithKordoAway(kordoDown, {0, 0});
      const ObjectRef ambush = post(kind, {0, 4});
      step();
      partner().setPosition({0, 4});
      advance(1.5s);
      EXPECT_EQ(sprung(ambush), kordoDown);
    }
  }
}

TEST_F(Troops, ALeaperHurtsWhoeverHeLandsOnAndThenExpires) {
  startLevel();
  const ObjectRef leaper = manOf(post("leaper", {-1.7f, 5}));
  // This position sets the leaper off; two steps later the hero is moved to {0, 4.1}, where the
  // leap comes down.
  moveHero({0, 3});
  step(2);
  moveHero({0, 4.1f});
  EXPECT_TRUE(advanceUntil(isHeroHurt, 3.1s));
  EXPECT_TRUE(advanceUntil([&] { return poseOf(leaper, "muerte"); }, 5s));
}

TEST_F(Troops, InCoopABushPouncesOnThePartnerOnlyWhileKordoIsDown) {
  for (const bool kordoDown : {false, true}) {
    SCOPED_TRACE(fmt::format("Kordo down {}", kordoDown));
    startWithKordoAway(kordoDown, {0, 4});
    const ObjectRef bush = occupiedBush({0, 6});
    step();
    // The partner is put right on top of the bush, so nothing but Kordo's state can decide whether
    // it pounces.
    partner().setPosition(bush.position());
    advance(2s);
    EXPECT_EQ(enemiesStanding() == 1, kordoDown);
  }
}

TEST_F(Troops, InCoopALeaperHurtsThePartnerOnlyWhileKordoIsDown) {
  for (const bool kordoDown : {false, true}) {
    SCOPED_TRACE(fmt::format("Kordo down {}", kordoDown));
    startLevel({.nightmare = true, .coop = true});
    HeroState::inmortal = true;
    moveHero({-20, 4});
    HeroState::_muerte = kordoDown;
    post("leaper", {-1.7f, 5});
    // The partner goes through the same two positions as the hero in
    // ALeaperHurtsWhoeverHeLandsOnAndThenExpires. On nightmare one injury kills, so _muerte2 alone
    // tells whether he was hit.
    partner().setPosition({0, 3});
    step(2);
    partner().setPosition({0, 4.1f});
    advance(3.1s);
    EXPECT_EQ(Hero2State::_muerte2, kordoDown);
  }
}

TEST_F(Troops, ABurningSoldierEndsAsAshesAtHisPathsEnd) {
  startLevel();
  const ObjectRef runner = manOf(post("burning", {0, 2}));
  EXPECT_TRUE(advanceUntil([&] { return runner.child("Smoke").isActive(); }));
  // The smoke appears where the run ends, 1.3 to the left of the start and 2.1 below it.
  EXPECT_THAT(runner.position(), IsNear(Vec2(-1.3f, -0.1f), 0.21f));
  EXPECT_FALSE(isHeroHurt());

  // More screams than last words.
  const ObjectRef hoarse =
      manOf(add("{use: troops/burning, at: [0, 2], override: {Soldier: {EnemyFuego: {muerteClip: [gags/sizzle], "
                "correrClip: [soldiers/burning, soldiers/burning, soldiers/burning, soldiers/burning]}}}}"));
  EXPECT_TRUE(advanceUntil([&] { return hoarse.child("Smoke").isActive(); }));
}

}  // namespace
}  // namespace kordo
