/*
 * Runs soldier spawners in a simulated level and checks how many soldiers come out, what sets the
 * spawners off, what destroys them and what that scores. The tests start a level, put spawners in
 * it, then move a hero, land a hit or send a message, and let game time pass. soldiersIn does the
 * counting and removes whoever it counts, so calls made one after another measure separate
 * stretches of time. Hero and run state live in static members, which the tests set only once the
 * level has started.
 */
#include "engine/animation/animator.h"
#include "engine/graphics/sprite_renderer.h"
#include "support/fight_test.h"

namespace kordo {
namespace {

// 3 * 964 makes 2892 points, the same for a fallen door as for a fallen ground bunker.
constexpr int kBunkerUnderGold = 3 * 964;

/// Stands in for the fortress, and writes down which doors report to it.
class DoorRegister : public Component {
public:
  // Each handler appends its letter, so the string records the order of the reports and would show
  // a repeated one.
  static void describe(Type<DoorRegister>& type) {
    type.message("PuertaA", [](DoorRegister& self) { self.fallen += "A"; });
    type.message("PuertaB", [](DoorRegister& self) { self.fallen += "B"; });
  }

  std::string fallen;
};

KORDO_COMPONENT(DoorRegister);

class Spawners : public FightTest {
protected:
  /// Counts the soldiers who come out in that time, and takes each away.
  int soldiersIn(Seconds duration) {
    int count = 0;
    advanceUntil(
        [&] {
          // A soldier who is switched off is no longer found by name. That ends this loop and
          // keeps him from being counted again at the next check.
          while (const ObjectRef soldier = findByName("Recruit(Clone)")) {
            soldier.setActive(false);
            ++count;
          }
          // False keeps the clock running for the whole duration, so an expected count of zero is
          // watched to the end.
          return false;
        },
        duration);
    return count;
  }

  // The flag means alight, not fallen: after a barrel's blast a door has it set, yet keeps its tag
  // and goes on releasing soldiers.
  static bool isWrecked(const ObjectRef& spawner) { return spawner.get<Animator>().getBool("explosion"); }
};

TEST_F(Spawners, Counts) {
  const struct {
    std::string kind;
    int easy;
    int nightmare;
  } cases[] = {{"door", 3, 8}, {"armoured_door", 3, 8},  {"hatch", 3, 8},    {"barracks", 7, 13},
               {"hut", 8, 8},  {"ground_bunker", 7, 13}, {"small_hut", 6, 6}};
  for (const auto& each : cases) {
    for (const bool nightmare : {false, true}) {
      SCOPED_TRACE(fmt::format("{}, nightmare {}", each.kind, nightmare));
      startSafeLevel({.nightmare = nightmare});
      place("soldiers/" + each.kind, {0, 7.5f});
      EXPECT_EQ(soldiersIn(6s), 0);
      // The hero now stands 2.5 units below the spawner; the zero just before shows that it waited
      // for him.
      moveHero({0, 5});
      EXPECT_EQ(soldiersIn(70s), nightmare ? each.nightmare : each.easy);
    }
  }
}

TEST_F(Spawners, InCoopThePartnerSetsThemOffOnlyWhileKordoIsDown) {
  for (const std::string kind : {"door", "hatch", "barracks", "hut", "ground_bunker", "small_hut"}) {
    for (const bool kordoDown : {false, true}) {
      SCOPED_TRACE(fmt::format("{}, Kordo down {}", kind, kordoDown));
      startWithKordoAway(kordoDown, {0, 5});
      place("soldiers/" + kind, {0, 7.5f});
      EXPECT_EQ(soldiersIn(20s) > 0, kordoDown);
    }
  }
}

TEST_F(Spawners, OneThatThePartnerSetOffStopsWhenHeLeavesAfterKordoIsBack) {
  startSafeLevel({.coop = true});
  moveHero({-20, 5});
  HeroState::_muerte = true;
  place("soldiers/barracks", {0, 7.5f});
  partner().setPosition({0, 5});
  EXPECT_GT(soldiersIn(8s), 0);
  // Kordo is back before the partner walks off, so from here on the partner's presence no longer
  // counts.
  HeroState::_muerte = false;
  partner().setPosition({20, 5});
  // The count is dropped on purpose: it clears away a soldier who was already on his way out.
  soldiersIn(0.5s);
  EXPECT_EQ(soldiersIn(20s), 0);
}

TEST_F(Spawners, AFallenFenceEmptiesABarracksFromAfar) {
  startSafeLevel({});
  add(R"([{use: soldiers/barracks, name: Far Barracks, at: [0, 30]},
          {use: world/fence, at: [0, 4], IAValla: {ordenObjeto: /Far Barracks}}])");
  EXPECT_EQ(soldiersIn(6s), 0);
  hit({0, 4.3f}, "GranadaNew");
  // Seven is the whole easy count of a barracks in Counts, released here without a hero going near
  // it.
  EXPECT_EQ(soldiersIn(30s), 7);
}

TEST_F(Spawners, WhatWrecksThem) {
  const struct {
    std::string kind;
    std::string weapon;
    int hits;  // 0 for never.
  } cases[] = {{"door", "Bullet", 11},
               {"door", "GranadaNew", 1},
               {"door", "Bazoka", 1},
               {"armoured_door", "Granada", 2},
               {"armoured_door", "Tnt", 0},
               {"boss_door_a", "Bullet", 21},
               {"barracks", "Bullet", 11},
               {"barracks", "Tnt", 1},
               {"hatch", "Bullet", 0},
               {"hatch", "Granada", 1},
               {"ground_bunker", "Bullet", 0},
               {"ground_bunker", "Granada", 1},
               {"door", "Tnt", 0}};  // TNT harms a door through its blast alone.
  for (const auto& each : cases) {
    SCOPED_TRACE(each.kind + " and " + each.weapon);
    startSafeLevel({});
    const ObjectRef spawner = place("soldiers/" + each.kind, {0, 12});
    int hits = 0;
    // The flag is read before each hit, so the loop ends with the number of hits that were needed,
    // capped at 30.
    for (; hits < 30 && !isWrecked(spawner); ++hits) hit(spawner.position(), each.weapon);
    // The remainder turns the cap into the table's 0: a hatch under bullets takes all 30, and 30 %
    // 30 is 0, while a door wrecked by the eleventh gives 11 % 30, still 11. A spawner that needed
    // exactly 30 would look like one that cannot be wrecked.
    EXPECT_EQ(hits % 30, each.hits);
    advance(2s);
    // A barracks burns without paying anything, hence its exclusion here.
    EXPECT_EQ(RunState::score, each.hits > 0 && each.kind != "barracks" ? kBunkerUnderGold : 0);
  }
}

TEST_F(Spawners, KordosOwnGrenadesAndRocketsWreckThem) {
  for (const std::string explosive : {"grenade", "rocket"}) {
    for (const std::string kind : {"door", "armoured_door", "barracks", "hatch", "ground_bunker"}) {
      startSafeLevel({});
      const ObjectRef spawner = place("soldiers/" + kind, {0, 12});
      launch(explosive, {0, 12.1f});
      // An armoured door needs two grenades, as in the table of WhatWrecksThem, and two rockets
      // are used as well.
      if (kind == "armoured_door") launch(explosive, {0, 12.1f});
      EXPECT_TRUE(isWrecked(spawner)) << kind << " and " << explosive;
    }
  }
}

TEST_F(Spawners, AGrenadeBurnsAHutDown) {
  startSafeLevel({});
  place("soldiers/hut", {0, 12});
  launch("grenade", {0, 12});
  moveHero({0, 10});
  EXPECT_EQ(soldiersIn(10s), 0);
}

// A barrel blown beside a spawner sets it alight, for no points, and only the ground bunker falls. Doors and barracks
// go on letting soldiers out; a hatch's open animation, which asks for each of them, gives way to the fire's.
TEST_F(Spawners, ABarrelsBlastBesideThemFellsOnlyTheGroundBunker) {
  const struct {
    std::string kind;
    bool releases;
    bool falls;
  } cases[] = {{"door", true, false},
               {"armoured_door", true, false},
               {"barracks", true, false},
               {"hatch", false, false},
               {"ground_bunker", false, true}};
  for (const auto& [kind, releases, falls] : cases) {
    SCOPED_TRACE(kind);
    startSafeLevel({});
    const ObjectRef spawner = place("soldiers/" + kind, {0, 2.5f});
    const Name tagAlive = spawner.tag();
    step(2);
    spawner.send("ExplosionPuerta");
    EXPECT_TRUE(isWrecked(spawner));
    // Soldiers from the first 1.6 seconds are removed uncounted, so the next line sees only those
    // who come out while the fire burns.
    soldiersIn(1.6s);
    EXPECT_EQ(soldiersIn(20s) > 0, releases);
    EXPECT_EQ(RunState::score, falls ? kBunkerUnderGold : 0);
    // A change of tag marks a real fall, so the tag must differ from the first one exactly when
    // the bunker falls.
    EXPECT_EQ(spawner.tag() == tagAlive, !falls);
  }
}

TEST_F(Spawners, ASettledDoorWreckStaysUnderTheHero) {
  for (const std::string kind : {"door", "armoured_door"}) {
    startSafeLevel({});
    const ObjectRef door = place("soldiers/" + kind, {0, 12});
    advance(2s);
    door.send("enemyDead");
    advance(1.5s);
    auto& picture = door.get<SpriteRenderer>();
    // The order is spoilt by hand after the wreck has settled; that a single step restores 8 shows
    // that it is kept there, not just set once.
    picture.setOrder(100);
    step();
    EXPECT_EQ(picture.order(), 8) << kind;
  }
}

TEST_F(Spawners, NobodyComesOutAfterTheLevelsEnd) {
  startSafeLevel({});
  for (const std::string kind : {"door", "barracks", "hatch", "ground_bunker"}) place("soldiers/" + kind, {0, 2.5f});
  RunState::FinNivel = true;
  EXPECT_EQ(soldiersIn(4s), 0);
}

TEST_F(Spawners, OnlyTheFortressDoorsReportTheirFall) {
  startSafeLevel({.name = "Nivel 1"});
  // The reference points into the component, so it shows later reports without another lookup, as
  // long as Boss Control exists.
  const std::string& fallen = add("{name: Boss Control, DoorRegister: {}}").get<DoorRegister>().fallen;
  for (const std::string kind : {"door", "boss_door_b", "boss_door_a"}) {
    place("soldiers/" + kind, {0, 12}).send("enemyDead");
  }
  advance(2.2s);
  EXPECT_EQ(fallen, "");
  advance(0.2s);
  // The letters follow the order of the falls, b before a, and the plain door adds none. The
  // reports come between 2.2 and 2.4 seconds after the message.
  EXPECT_EQ(fallen, "BA");
}

TEST_F(Spawners, ReinforcementsComeWhenCalled) {
  for (const bool nightmare : {false, true}) {
    startSafeLevel({.nightmare = nightmare});
    place("soldiers/reinforcements", {0, 9}).send("Continuar");
    EXPECT_EQ(soldiersIn(5s), nightmare ? 4 : 2);
  }
  // This runs in the nightmare level that the loop left behind. No message is sent: the trip is
  // given the name of the spawner to call.
  add("[{use: soldiers/reinforcements, name: Second}, {use: soldiers/patrol_trip, with: {calls: Second}}]");
  EXPECT_EQ(soldiersIn(5s), 1);
  place("soldiers/endless_spawner", {0, 9});
  EXPECT_EQ(soldiersIn(5.5s), 4);
}

TEST_F(Spawners, ASpawnLineSwapsTheGroups) {
  for (const bool nightmare : {false, true}) {
    startSafeLevel({.nightmare = nightmare});
    add(R"([{name: Old}, {name: New, active: false}, {name: Hard},
            {use: soldiers/spawn_line, at: [0, 5], with: {group: New, nightmare: Hard, previous: Old}}])");
    step(2);
    EXPECT_FALSE(findByName("New"));
    moveHero({0, 4});
    press("<Keyboard>/w");
    advance(4s);
    EXPECT_TRUE(findByName("New"));
    EXPECT_FALSE(findByName("Old"));
    // Hard starts switched on, so on easy the line has to take it away, while on nightmare it has
    // to be there beside New.
    EXPECT_EQ(static_cast<bool>(findByName("Hard")), nightmare);
  }
}

}  // namespace
}  // namespace kordo
