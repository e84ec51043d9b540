/*
 * Checks tanks, bunkers, turrets, trucks and the like: what destroys them, what they pay, when
 * they fire and what their wrecks still do. Each test starts a level, places a piece from heavy/,
 * lets game time pass and looks for objects by name. An object called Demolition is the sign that
 * something was destroyed, and countSpawned over a stretch of time tells whether a gun is firing.
 * Because shots are known only by name, the tests keep to one kind of gun at a time.
 */
#include <set>

#include "heavy_test.h"

namespace kordo {
namespace {

// Tank, dug-in tank and turret all fire shells of this name, so a count cannot tell which of them
// fired.
constexpr Name kShell = "BulletTanque(Clone)";

using Armour = HeavyTest;

TEST_F(Armour, EverythingFallsToItsOwnWeaponsForItsOwnPoints) {
  // The pay depends on both target and weapon: a wall cannon brings 2 * 3 * 1125 = 6750 when shot
  // down but 3375 by Tnt, and a bunker brings nothing when a tank's shell destroys it. The hits
  // include the fatal one, so 11 bullets means that ten leave it standing.
  const struct {
    std::string what;
    Name weapon;
    int hits;
    int points;
  } cases[] = {
      {"tank", tag::Bullet, 11, kArmourUnderGold},
      {"tank", tag::Granada, 1, kArmourUnderGold},
      {"tank", tag::Bullet_Tanque, 1, kArmourUnderGold},
      {"tank_dug_in", tag::Bullet, 11, 0},
      {"bunker", tag::Bullet, 11, 2 * kArmourUnderGold},
      {"bunker", tag::GranadaNew, 1, kArmourUnderGold},
      {"bunker", tag::Bullet_Tanque, 1, 0},
      {"pillbox", tag::Bullet, 11, 2 * kArmourUnderGold},
      {"turret", tag::Bazoka, 1, 2 * 3 * 1125},
      {"wall_cannon", tag::Bullet, 11, 2 * 3 * 1125},
      {"wall_cannon", tag::Tnt, 1, 3 * 1125},
      {"truck", tag::Bullet, 11, 0},
      {"truck", tag::Bazoka, 1, 0},
      {"guard_hut", tag::Granada, 1, 3 * 86},
  };
  for (const auto& [what, weapon, hits, points] : cases) {
    SCOPED_TRACE(what + " by " + weapon.str());
    startSafeLevel({});
    place("heavy/" + what, {0, 8});
    hitRepeatedly({0, 8.05f}, weapon, hits - 1);
    EXPECT_FALSE(findByName("Demolition"));
    hit({0, 8.05f}, weapon.str());
    EXPECT_TRUE(findByName("Demolition"));
    // The score is read late, so that points paid with a delay, or paid twice, are in it.
    advance(4s);
    EXPECT_EQ(RunState::score, points);
  }
}

TEST_F(Armour, ADugInGunShotToPiecesStaysWorthNothing) {
  startSafeLevel({});
  place("heavy/tank_dug_in", {0, 8});
  hitRepeatedly({0, 8.05f}, tag::Bullet, 11);
  advance(0.5s);
  hit({0, 8.05f}, "Granada");  // Before the wreck is cleared away.
  advance(4s);
  EXPECT_EQ(RunState::score, 0);
}

// The table above strikes with a bare tag; here the explosive itself is launched and has to do the
// damage.
TEST_F(Armour, ARealGrenadeOrRocketWrecksAnyOfThem) {
  for (const std::string explosive : {"grenade", "rocket"}) {
    for (const std::string what :
         {"tank", "tank_dug_in", "bunker", "pillbox", "turret", "wall_cannon", "truck", "guard_hut"}) {
      startSafeLevel({});
      place("heavy/" + what, {0, 8});
      launch(explosive, {0, 8.1f});
      EXPECT_TRUE(findByName("Demolition")) << what << " by " << explosive;
    }
  }
}

TEST_F(Armour, GunsFireWhileTheyStandAndSurviveTheirOwnShots) {
  for (const auto& [what, shot] : {std::pair<std::string, Name>{"tank", kShell},
                                   {"tank_dug_in", kShell},
                                   {"turret", kShell},
                                   {"pillbox", "EnemyBullet(Clone)"},
                                   {"wall_cannon", "WallCannonBullet(Clone)"}}) {
    SCOPED_TRACE(what);
    startSafeLevel({});
    place("heavy/" + what, {-2, 2.5f});
    advance(8s);
    EXPECT_FALSE(findByName("Demolition"));
    // From 2 to 7 shots in 12 s allows for different rates of fire, yet catches a gun that stalls
    // or fires without pause.
    EXPECT_THAT(countSpawned(shot, 12s), testing::AllOf(testing::Ge(2), testing::Le(7)));
    hitRepeatedly({-2, 2.55f}, tag::Bullet, 11);
    // Takes in a shot that was already leaving as the gun died, so that the 8 s after it must be
    // empty.
    countSpawned(shot, 0.1s);
    EXPECT_EQ(countSpawned(shot, 8s), 0);
  }
}

TEST_F(Armour, AShellGunTakesUpItsFiringPoseEvenOnceWrecked) {
  startSafeLevel({});
  const ObjectRef gun = place("heavy/turret", {-2, 2.5f}).child("Gun");
  const Animator& looks = gun.get<Animator>();
  // The pose comes first and the shell within 0.1 s after it, when both flags are off again.
  // Stopping at the very step in which disparo turns true is what lets the test see the gap.
  ASSERT_TRUE(advanceUntil([&] { return looks.getBool("disparo"); }, 5s));
  EXPECT_FALSE(looks.getBool("idle"));
  EXPECT_FALSE(findByName(kShell));
  advance(0.1s);
  EXPECT_TRUE(findByName(kShell));
  EXPECT_FALSE(looks.getBool("disparo") || looks.getBool("idle"));
  gun.send("EnemyDead");
  countSpawned(kShell, 0.05s);  // The one on its way.
  EXPECT_EQ(countSpawned(kShell, 6s), 0);
  // The wreck goes on taking up its pose; only the shells stop.
  EXPECT_TRUE(looks.getBool("disparo"));
}

TEST_F(Armour, InCoopGunsAndTrucksTurnToThePartnerOnlyWhileKordoIsDown) {
  // Each kind, and what it sends at a hero in its reach.
  const std::pair<std::string, Name> kKinds[] = {{"tank", kShell},
                                                 {"tank_dug_in", kShell},
                                                 {"pillbox", "EnemyBullet(Clone)"},
                                                 {"guard_hut", "EnemyBullet(Clone)"},
                                                 {"truck", "Recruit(Clone)"},
                                                 {"boss_cannon", "BulletCanion(Clone)"}};
  for (const auto& [what, shot] : kKinds) {
    // The partner is within reach in both rounds. With Kordo up but far away nothing may be sent
    // at the partner, so a shot in the first round is as wrong as none in the second.
    for (const bool kordoDown : {false, true}) {
      SCOPED_TRACE(fmt::format("{}, Kordo down {}", what, kordoDown));
      startWithKordoAway(kordoDown, {0, 0});
      place("heavy/" + what, {-2, 2.5f});
      EXPECT_EQ(countSpawned(shot, 12s) > 0, kordoDown);
    }
  }
}

TEST_F(Armour, AWallCannonNeverFiresBehindItsWall) {
  startSafeLevel({});
  place("heavy/wall_cannon", {2, 1});
  EXPECT_EQ(countSpawned("WallCannonBullet(Clone)", 6s), 0);
  // The first cannon still stands but has just been silent for 6 s, so the shots counted now come
  // from this mirrored one.
  add("{use: heavy/wall_cannon, at: [2, 2], with: {inverted: true, scale: [-1, 1]}}");
  EXPECT_GT(countSpawned("WallCannonBullet(Clone)", 6s), 0);
}

// Needs startLevel, because here the hero has to lose hearts and die. Six is his full count, so
// anything below it means that a shell struck.
TEST_F(Armour, ATanksShellFindsTheHeroAndItsChargeKillsEvenOnEasy) {
  startLevel();
  const ObjectRef tank = place("heavy/tank", {-3, 0.6f});
  EXPECT_TRUE(advanceUntil([] { return HeroState::corazonRoto < 6; }, 12s));
  EXPECT_EQ(tank.get<Animator>().getFloat("rotacion"), 5);
  advance(3.1s);
  tank.setPosition(hero().position() + Vec2{0, 1.6f});
  EXPECT_TRUE(advanceUntil([] { return HeroState::_muerte; }, 3s));
}

TEST_F(Armour, ATankThatLosesSightOfTheHeroLooksRoundWithItsTurretOnce) {
  for (const auto& [what, gun] :
       {std::pair{"tank", "Enemy Tanque Rotacion Fire"}, {"tank_dug_in", "Enemy Tanque (Torreta)/Torreta"}}) {
    SCOPED_TRACE(what);
    startSafeLevel({});
    const ObjectRef turret = place(std::string("heavy/") + what, {-3, 0.6f}).descendant(gun);
    ASSERT_TRUE(turret);
    // The poses that its turret shows while Kordo is away.
    const auto posesShown = [&](Seconds duration) {
      // The condition returns false each time, so advanceUntil runs for the whole duration and
      // serves to sample the pose at each step. The set keeps each distinct pose once.
      std::set<float> poses;
      advanceUntil(
          [&] {
            poses.insert(turret.get<Animator>().getFloat("rotacion"));
            return false;
          },
          duration);
      return poses.size();
    };
    advance(3s);  // It has turned to him.
    moveHero({20, 0});
    EXPECT_GE(posesShown(5s), 12u);
    moveHero({0, 0});
    advance(3s);
    moveHero({20, 0});
    // The turret has turned back to him in between, but a second loss of sight starts no new
    // search: it keeps a single pose.
    EXPECT_EQ(posesShown(5s), 1u);
  }
}

TEST_F(Armour, ATankKilledByABlastHoldsItsShellAndHurtsNobody) {
  startLevel();
  const ObjectRef tank = place("heavy/tank", {0, 3});
  // Early enough that the first shell is not out yet; none may follow the death, and standing
  // close to the wreck must cost no heart.
  advance(0.85s);
  tank.send("enemyDead");
  EXPECT_EQ(countSpawned(kShell, 5s), 0);
  moveHero({0, 2.3f});
  advance(1s);
  EXPECT_EQ(HeroState::corazonRoto, 6);
}

TEST_F(Armour, AHangarsTankWaitsForItsDoorAndDrivesOutBeforeItFires) {
  startSafeLevel({});
  const ObjectRef tank = place("heavy/tank_hangar", {3, 9}).child("Enemy Tanque");
  advance(2s);
  EXPECT_FALSE(tank.isActive());
  moveHero({0, 6.5f});
  // Stops at the moment the first shell exists. By then the tank must be one unit below its
  // hangar, at y 8 instead of 9.
  EXPECT_TRUE(advanceUntil([] { return static_cast<bool>(findByName(kShell)); }));
  EXPECT_THAT(tank.position(), IsNear(Vec2(3, 8), 0.11f));
}

// Only the grenade clears the truck's tag, and only the rocket removes the Stop object; bullets
// leave both.
TEST_F(Armour, ATrucksWreckKeepsItsTagUnlessAGrenadeBurstOnItAndARocketTakesItsStopAlong) {
  const struct {
    Name weapon;
    int hits;
    Name tagAfter;
    bool stopLeft;
  } cases[] = {{tag::Bullet, 11, tag::ObjectGranada, true},
               {tag::Granada, 1, tag::Untagged, true},
               {tag::Bazoka, 1, tag::ObjectGranada, false}};
  for (const auto& [weapon, hits, tagAfter, stopLeft] : cases) {
    SCOPED_TRACE(weapon.str());
    startSafeLevel({});
    const ObjectRef truck = place("heavy/truck", {0, 8});
    hitRepeatedly({0, 8.05f}, weapon, hits);
    EXPECT_TRUE(truck.child("Camion").get<Animator>().getBool("explosion"));
    EXPECT_EQ(truck.child("Camion").tag(), tagAfter);
    EXPECT_EQ(static_cast<bool>(truck.child("Stop")), stopLeft);
  }
}

// The truck waits until the hero comes near, drives three units from x -4 to -1 and lets out three
// recruits. Its marker is shown while it stands, hidden while it drives, shown again at the stop
// and gone for good once it is wrecked.
TEST_F(Armour, ATruckDrivesToItsStopAndUnloadsItsCount) {
  startSafeLevel({});
  const ObjectRef truck = place("heavy/truck", {-4, 7}).child("Camion");
  const ObjectRef target = truck.child("Bunker Amarillo");
  advance(2s);
  EXPECT_EQ(truck.position().x, -4);
  EXPECT_TRUE(target.isActive());  // Standing, it shows where a grenade should go.
  moveHero({-1, 4});
  advance(0.5s);
  EXPECT_FALSE(target.isActive());
  EXPECT_EQ(countSpawned("Recruit(Clone)", 20s), 3);
  EXPECT_THAT(truck.position(), IsNear(Vec2(-1, 7), 0.21f));
  EXPECT_TRUE(target.isActive());
  hit(truck.position() + Vec2{0, 0.2f}, "Granada");
  advance(1s);
  EXPECT_FALSE(target.isActive());
}

}  // namespace
}  // namespace kordo
