/*
 * Shoots, blows up and walks into scenery, then checks whether it still stands in the way and what
 * it sets off. The fixture's helpers do the probing: a bullet that is gone after its short flight
 * was stopped, and a spot is open if the hero can walk up through it. Objects that a prop is to
 * switch are added in the same list as the prop, often inactive, and a test looks them up by name
 * to see whether they have been switched.
 */
#include "world/prop_test.h"

namespace kordo {
namespace {

using Props = PropTest;

TEST_F(Props, EachStandsUntilItsLastBullet) {
  // The number is the bullet that brings it down: a poster with 5 must stop four and still not be
  // exploding, then fall to the fifth.
  const std::pair<const char*, int> cases[] = {
      {"world/sign_poster", 5}, {"world/sign_no_shooting", 3}, {"world/fence", 11}, {"world/barred_gate", 11}};
  for (const auto& [name, bullets] : cases) {
    startLevel();
    const ObjectRef prop = place(name, {0, 3});
    for (int i = 1; i < bullets; ++i) EXPECT_FALSE(shoot({0, 3})) << name;
    EXPECT_FALSE(prop.get<Animator>().getBool("explosion")) << name;
    shoot({0, 3});
    // Leaves time for the collapse before the way is tried.
    advance(1s);
    EXPECT_TRUE(isOpen({0, 3})) << name;
  }
}

TEST_F(Props, WallsStopWalkersAndBulletsUntilTheyAreBlownUp) {
  for (const char* name : {"world/wall", "world/wall_wired", "world/door", "world/steel_door", "world/fence",
                           "world/barred_gate", "world/freight", "world/wagon"}) {
    startLevel();
    place(name, {0, 3});
    // He starts at 2.3 and must get beyond 3.6 to count as through. Afterwards he is put back at
    // the origin, well away from the explosive.
    EXPECT_FALSE(isOpen({0, 3})) << name;
    EXPECT_FALSE(shoot({0, 3})) << name;
    place("combat/tnt", {0, 2.7f});
    advance(8s);
    EXPECT_TRUE(shoot({0, 3})) << name;
    EXPECT_TRUE(isOpen({0, 3})) << name;
  }
}

TEST_F(Props, OnlyABarrelFellsTheHerosPoster) {
  // The first object in the list is the one returned, so this is the poster and not the barrel.
  const ObjectRef poster = add(R"(
- {use: world/sign_wanted, at: [0, 3]}
- {use: world/barrel, at: [3, 3], Barril: {cartel: [Cartel Kordo]}})");
  // Eight bullets and a rocket wear it down to its fourth picture and no further. One bullet at
  // the barrel, which names the poster as its own, then fells it.
  for (int i = 0; i < 8; ++i) shoot({0, 3});
  touch({0, 3}, tag::Bazoka);
  EXPECT_EQ(pictureOf(poster), "world/signs/wanted_4");
  shoot({3, 3});
  advance(1s);
  EXPECT_EQ(pictureOf(poster), "world/signs/wanted_9");
}

TEST_F(Props, AFenceCountsPunchesAndFallsToOneMissile) {
  const ObjectRef fence = add(R"(
- {use: world/fence, at: [0, 3], IAValla: {ObjetoOnOff: Lamp}}
- {name: Lamp})");
  // A punch weighs as much as a bullet: ten leave it standing, and the eleventh is the last.
  for (int i = 0; i < 10; ++i) fence.send("AccionPuerta");
  advance(1s);
  EXPECT_TRUE(fence.child("Top").get<SpriteRenderer>().isEnabled());
  EXPECT_TRUE(findByName("Lamp"));
  fence.send("AccionPuerta");
  fence.send("enemyDead");
  EXPECT_FALSE(findByName("Lamp"));

  const ObjectRef fresh = place("world/fence", {3, 3});
  // The probe carries the missile's name as well as an enemy bullet's tag, and a single touch
  // makes a ruin of the fence.
  EXPECT_TRUE(touch({3, 3}, tag::BulletEnemy, "Misil Turret(Clone)"));
  EXPECT_EQ(stateOf(fresh), "Ruin");
}

TEST_F(Props, TheGatesAlarmLastsEighteenSeconds) {
  const ObjectRef gate =
      add("[{use: world/barred_gate, at: [0, 3], PuertaReja: {getorEnemysDurmiendo: Camp}}, {name: Camp}]");
  gate.send("enemyDead");
  advance(17.5s);
  EXPECT_EQ(stateOf(gate.child("SirenaAlarma")), "Flashing");
  advance(1s);
  EXPECT_EQ(stateOf(gate.child("SirenaAlarma")), "Dark");
}

TEST_F(Props, TheAlarmCallsExtraSoldiersOnNightmareOnly) {
  for (const bool nightmare : {false, true}) {
    startLevel({.nightmare = nightmare});
    const ObjectRef zone = add(R"(
- {use: world/alarm_zone, at: [0, 3], SirenaManager: {enemysBasics: [Extra]}}
- {name: Extra, active: false})");
    moveHero({0, 3});
    step();
    EXPECT_EQ(stateOf(zone.child("Sirens").childAt(1)), "Flashing");
    // The sirens go off on both difficulties, but the soldier, who starts inactive, is found only
    // if the zone has woken him.
    EXPECT_EQ(static_cast<bool>(findByName("Extra")), nightmare);
  }
}

TEST_F(Props, EveryHangarDoorOpensBeforeItsTankComes) {
  for (const std::string door : {"Hangar Puerta", "Hangar Puerta 2", "Hangar Puerta 3"}) {
    startLevel();
    // The hangar is told which door to use, so the same timing is checked for all three.
    add(fmt::format("[{{use: world/hangar, at: [0, 6], with: {{door: {}}}}}, {{name: Enemy Tanque, active: false}}]",
                    door));
    moveHero({0, 3});
    advance(1.8s);
    EXPECT_FALSE(findByName("Enemy Tanque"));
    // The way must be clear by 1.8s, while the tank comes only between then and 2.1s.
    EXPECT_FALSE(findByName(door).get<Collider>().isEnabled()) << door;
    advance(0.3s);
    EXPECT_TRUE(findByName("Enemy Tanque"));
  }
}

TEST_F(Props, AWagonsRoofFadesForABrokenDoorOrAVisitor) {
  const ObjectRef blown = place("world/wagon", {-3, 3});
  const ObjectRef entered = place("world/wagon", {3, 3});
  touch({-3, 3}, tag::Granada);
  moveHero({3, 6});
  advance(1.5s);
  // The fade has to be complete, not just begun, 1.5s after the visitor has arrived.
  for (const ObjectRef& wagon : {blown, entered}) EXPECT_EQ(wagon.child("Techo").get<SpriteRenderer>().alpha(), 0);
}

TEST_F(Props, TheMooredBoatPicksUpAHeroWhoWaitsForIt) {
  const ObjectRef boat = place("world/boat_moored", {0, 2.3f});
  touch({0, 2.3f}, tag::Bazoka);
  // The boat leaves between 19.5s and 20.5s after the hit, and the hero has not moved on his own
  // in that time.
  advance(19.5s);
  EXPECT_TRUE(boat.isActive());
  advance(1s);
  EXPECT_FALSE(boat.isActive());
  EXPECT_THAT(hero().position(), IsNear(Vec2(0, 0.3f), 0.05f));
}

TEST_F(Props, APalmDropsItsSoldierAndComesToRest) {
  const ObjectRef palm = add("[{use: world/palm_ambush, at: [0, 3]}, {name: Palm Soldier, active: false}]");
  // The palm keeps stopping bullets after its soldier has been hit. Twenty of them take 3s, which
  // count towards the drop.
  for (int i = 0; i < 20; ++i) EXPECT_FALSE(shoot({0, 3}));
  advance(3.2s);
  EXPECT_TRUE(findByName("Palm Soldier"));
  // The figure in the tree gives way to the real soldier, so there are never two to be seen.
  EXPECT_FALSE(palm.child("Soldado").isActive());
  EXPECT_EQ(palm.get<Animator>().speed(), 0);
}

TEST_F(Props, KordoKnocksTheSnowmanOverByWalkingIntoIt) {
  const ObjectRef snowman = place("scenery/mountain/snowman", {0, 1});
  shoot({0, 1});  // A bullet does not.
  advance(0.5s);
  ASSERT_TRUE(snowman);
  walkUp(1.2s);
  EXPECT_FALSE(snowman);
  // The heap is a new object left where the snowman stood, not the snowman in another state.
  const ObjectRef heap = findByName("Fallen Snowman(Clone)");
  ASSERT_TRUE(heap);
  EXPECT_THAT(heap.position(), IsNear(Vec2(0, 1), 0.01f));
  walkUp(1s);  // The heap does not stop him.
  EXPECT_GT(hero().position().y, 1.5f);
}

}  // namespace
}  // namespace kordo
