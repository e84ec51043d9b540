/*
 * Fires projectiles and sets off blasts in a bare world, then checks who was told what.
 * CombatDummy takes the place of a hero or soldier: it keeps the messages that damage code sends
 * it and the tags of colliders that enter it. The fixture's builders give dummies the tags, layers
 * and impact components by which shots tell targets and walls apart, and fire() spawns a weapon by
 * its blueprint name. A grenade or rocket that is aimed through WeaponState needs that aim set
 * before it is fired. Loops that play out one fight per case call restart() first, so that no
 * dummy or shot carries over.
 */
#include "engine/animation/animator.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/physics/collider.h"
#include "engine/scene/blueprint.h"
#include "foundation/tags.h"
#include "hero/projectiles/flight.h"
#include "hero/projectiles/shield.h"
#include "support/game_test.h"

namespace kordo {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

/// Stands in for a hero's or a soldier's brain, and writes down what it is told.
class CombatDummy : public Component {
public:
  // Each message adds one short word in order of arrival, so a test can check the sequence as well
  // as the content: "blown", "hurt" means that MuerteOndaExpansiva came before muertePlayer.
  static void describe(Type<CombatDummy>& type) {
    type.message("enemyDead", [](CombatDummy& self) { self.heard.push_back("dead"); });
    type.message("DesplazarEnemy", [](CombatDummy& self) { self.heard.push_back("pushed"); });
    type.message("muertePlayer", [](CombatDummy& self) { self.heard.push_back("hurt"); });
    type.message("MuerteOndaExpansiva", [](CombatDummy& self) { self.heard.push_back("blown"); });
    type.message("ejecutarCaida", [](CombatDummy& self) { self.heard.push_back("felled"); });
  }
  // Stores the tag as it is on entry, so the list stays readable after the other object is gone or
  // has changed its tag.
  void onTriggerEnter(Collider& other) override { touchedBy.push_back(other.tag()); }

  std::vector<std::string> heard;
  std::vector<Name> touchedBy;
};
KORDO_COMPONENT(CombatDummy);

// A shield that is up at all times. It writes into the CombatDummy on the same object, so it has
// to be added together with one; "broken" stands for an explosive hit and "clang" for any other.
class RaisedShield : public Component, public Shield {
  bool UsingShield() const override { return true; }
  void ImpactOnEnemy(bool explosive) override { get<CombatDummy>().heard.push_back(explosive ? "broken" : "clang"); }
};
KORDO_COMPONENT(RaisedShield);

class CombatTest : public GameTest {
protected:
  // The position is the dummy's feet: the box reaches 0.15 to either side and from at.y up to at.y
  // + 0.6. A dummy at y -0.3 is therefore centred on a shot flying along y 0. The keys are pasted
  // inside the braces, so they must be complete entries.
  ObjectRef dummy(Vec2 at, const std::string& keys) {
    return add(fmt::format(
        "{{at: [{}, {}], CombatDummy: {{}}, BoxCollider: {{size: [0.3, 0.6], offset: [0, 0.3], trigger: true}}, {}}}",
        at.x, at.y, keys));
  }
  ObjectRef soldier(Vec2 at, const std::string& more = "") {
    return dummy(at, "tag: Enemy, layer: Enemy, DestroyEnemyBullet: effects/bullet_impact, " + more);
  }
  ObjectRef wall(Vec2 at) { return dummy(at, "layer: Obstaculo, DestroyBullet: effects/bullet_impact"); }
  // The suffix goes on both tags, so "2" gives Player2 and Caida2. The child is a small trigger of
  // its own at the hero's feet.
  ObjectRef hero(Vec2 at, const std::string& suffix = "") {
    return dummy(at,
                 fmt::format("tag: Player{0}, layer: PlayerLayer, DestroyPlayerBullet: {{}}, children: "
                             "[{{tag: Caida{0}, layer: PlayerLayer, CircleCollider: {{radius: 0.1, trigger: true}}}}]",
                             suffix));
  }
  // Returns the root of what was spawned. For grenades, rockets and shells the tests go on to its
  // first child, which is the part that takes messages and holds the animator.
  static ObjectRef fire(const std::string& name, Vec2 at = {0, 0}) {
    const Data link = Data::parse("combat/" + name, "test");
    return spawn(TemplateRef(service<BlueprintLibrary>().linkedTemplate(link)), at);
  }
  static const std::vector<std::string>& heard(const ObjectRef& object) { return object.get<CombatDummy>().heard; }
  static const std::vector<Name>& touched(const ObjectRef& object) { return object.get<CombatDummy>().touchedBy; }
};

TEST_F(CombatTest, BulletsKillTheFirstSoldierUnlessAWallOrShieldStopsThem) {
  const ObjectRef first = soldier({2, -0.3f}), second = soldier({3, -0.3f});
  const ObjectRef shielded = soldier({0, 2}, "RaisedShield: {}");
  const ObjectRef covered = soldier({-3, -0.3f});
  wall({-2, -0.3f});
  // Four shots leave the origin: right to the two soldiers in line, up to the shield, left to the
  // wall, and down where nothing stands. The last one has to expire by itself within the two
  // seconds.
  for (const Vec2 aim : {Vec2{1, 0}, Vec2{0, 1}, Vec2{-1, 0}, Vec2{0, -1}}) fire("bullet").send("RunBullet", aim);
  advance(2s);
  EXPECT_THAT(heard(first), ElementsAre("dead"));
  EXPECT_THAT(heard(second), IsEmpty());
  EXPECT_THAT(heard(shielded), ElementsAre("clang"));
  EXPECT_THAT(heard(covered), IsEmpty());
  EXPECT_FALSE(findByTag(tag::Bullet)) << "the shot that missed must expire";

  // The wall at x -2 still stands, so the soldier at -3 can only be reached by a shot that ignores
  // it.
  fire("bullet_no_collision").send("RunBullet", Vec2{-1, 0});
  advance(1s);
  EXPECT_THAT(heard(covered), ElementsAre("dead"));
}

TEST_F(CombatTest, ThePowerShotFansOutTowardsItsTarget) {
  // The boxes are centred at y -0.8, 0 and 0.8, four units away, so a fan aimed along y 0 has to
  // spread about 11 degrees to each side. Each victim must be hit once, not more.
  const ObjectRef victims[] = {soldier({4, -1.1f}), soldier({4, -0.3f}), soldier({4, 0.5f})};
  const ObjectRef fan = fire("power_bullet");
  fan.send("RunBullet", Vec2{1, 0});
  advance(2.1s);
  for (const ObjectRef& victim : victims) EXPECT_THAT(heard(victim), ElementsAre("dead"));
  EXPECT_FALSE(fan);
}

TEST_F(CombatTest, ArcBandsAreHalfAUnitWide) {
  // The edges do not all fall the same way: 0.5 still belongs to arc 1, while 1 already belongs to
  // 3 and 6 to 13. Arc 13 is the last, so 40 gives it too.
  const std::pair<float, Name> bands[] = {{0.5f, "1"}, {0.51f, "2"}, {1, "3"}, {5.99f, "12"}, {6, "13"}, {40, "13"}};
  for (const auto& [length, arc] : bands) EXPECT_EQ(arcFor(length), arc) << length;
}

TEST_F(CombatTest, AGrenadeFliesOverWallsAndKillsWhereItLands) {
  wall({0, 1});
  const ObjectRef near = soldier({0.6f, 3}), far = soldier({1.5f, 3});
  // It has the Enemy layer but not the tag, and is checked by contact: the grenade has to enter
  // its collider under the Granada tag.
  const ObjectRef tank = dummy({-0.4f, 3}, "layer: Enemy");
  // It stands nearer than the soldier who dies and has the same tag, but must hear nothing. Its
  // name is what sets it apart.
  const ObjectRef pointerZone = dummy({0.5f, 3}, "name: Detector Puntero, tag: Enemy");
  WeaponState::mouseScreenPosition = {0, 3};
  const ObjectRef grenade = fire("grenade").childAt(0);
  advance(0.6s);
  // The grenade object travels along the ground while its Body child is lifted above it, so height
  // never shows in the object's own position.
  EXPECT_GT(grenade.descendant("Lift/Body").position().y, grenade.position().y + 0.6f);
  advance(3s);
  EXPECT_THAT(heard(near), ElementsAre("pushed", "dead"));
  EXPECT_THAT(heard(far), IsEmpty());
  EXPECT_THAT(heard(pointerZone), IsEmpty());
  EXPECT_THAT(touched(tank), Contains(tag::Granada));
  EXPECT_FALSE(findByName("Marker"));

  // His box covers the landing point at y 3, so an empty list means that no trigger is left there.
  const ObjectRef latecomer = soldier({0, 2.8f}, "RaisedShield: {}");
  advance(1s);
  EXPECT_THAT(touched(latecomer), IsEmpty()) << "the remains are harmless";
}

TEST_F(CombatTest, AGrenadeInWaterSplashesAndStillKills) {
  add("{at: [0, 2], tag: Water, layer: Water, CircleCollider: {radius: 1, trigger: true}}");
  const ObjectRef swimmer = soldier({0.5f, 2});
  WeaponState::mouseScreenPosition = {0, 2};
  const ObjectRef grenade = fire("grenade").childAt(0);
  advance(2s);
  EXPECT_EQ(grenade.get<Animator>().state(), "Splash");
  EXPECT_THAT(heard(swimmer), Contains("dead"));
}

TEST_F(CombatTest, GrenadesAndRocketsSplashOnlyWhereTheyComeDown) {
  struct Case {
    const char* weapon;
    Vec2 aim;
    const char* state;
  };
  // The water lies across the way, from 1.4 to 2.4 up the screen.
  for (const Case& shot : {Case{"grenade", {0, 1.9f}, "Splash"}, Case{"grenade", {0, 3}, "Explosion"},
                           Case{"rocket", {0, 1.9f}, "Splash"}, Case{"rocket", {0, 3.4f}, "Explosion"}}) {
    restart();
    add("{at: [0, 1.9], tag: Water, layer: Water, CircleCollider: {radius: 0.5, trigger: true}, WaterZone: {}}");
    WeaponState::mouseScreenPosition = shot.aim;
    const ObjectRef projectile = fire(shot.weapon).childAt(0);
    // The number says whose rocket it is: 1 goes with the aim in WeaponState, 2 with the one in
    // Weapon2State.
    if (std::string_view(shot.weapon) == "rocket") projectile.send("PlayerLanzamiento", 1);
    // Waits for either ending, so a wrong one shows up as a mismatch of state names and not as a
    // timeout.
    const auto landed = [&] { return projectile.get<Animator>().state().isOneOf("Splash", "Explosion"); };
    ASSERT_TRUE(advanceUntil(landed, 4s)) << shot.weapon << " at " << shot.aim.y;
    EXPECT_EQ(projectile.get<Animator>().state().str(), shot.state) << shot.weapon << " at " << shot.aim.y;
  }
}

TEST_F(CombatTest, ASwallowedGrenadeLeavesABangAndNoMarker) {
  WeaponState::mouseScreenPosition = {0, 3};
  const ObjectRef grenade = fire("grenade").childAt(0);
  advance(1s);
  // Removes the grenade before it has landed. One frame later its marker must be gone and an
  // explosion must stand in the scene, so both hang on the destruction and not on the landing.
  grenade.destroy();
  step();
  EXPECT_FALSE(findByName("Marker"));
  EXPECT_TRUE(findByName("Explosion(Clone)"));
}

TEST_F(CombatTest, AnArcadeGrenadeWaitsForItsLandingPoint) {
  RunState::recreativa = true;
  const ObjectRef thrower = hero({0, 0});
  const ObjectRef grenade = fire("grenade").childAt(0);
  advance(0.05s);
  // Until this message the grenade has no landing point and must wait. Had it gone off where it
  // was spawned, the thrower at the origin would have heard of it.
  grenade.send("GranadaRecreativas", add("{at: [2, 0]}"));
  advance(2s);
  EXPECT_THAT(grenade.position(), IsNear(Vec2(2, 0), 0.06f));
  EXPECT_THAT(heard(thrower), IsEmpty());
}

// How a TNT charge's or a rocket's blast treats Kordo, by his distance from it.
const std::pair<float, std::vector<std::string>> kBlastOnHero[] = {
    {0.99f, {"blown", "hurt"}}, {1, {}}, {1.5f, {"felled"}}, {2.5f, {}}};

TEST_F(CombatTest, TntKillsOrFellsTheHeroByDistance) {
  for (const auto& [gap, expected] : kBlastOnHero) {
    restart();
    // The gap is measured from the hero's position to the blast. At 0.99 he is killed, at exactly
    // 1 he gets neither message, at 1.5 he is only felled and at 2.5 nothing reaches him.
    const ObjectRef kordo = hero({0, gap});
    const ObjectRef bunker = dummy({-1, 0}, "tag: Objetivo Tnt, layer: Obstaculo");
    fire("tnt");
    // The fuse must not have run out at 4.9 seconds, but the bunker has to be hit, once, by 7.9.
    advance(4.9s);
    EXPECT_THAT(heard(bunker), IsEmpty());
    advance(3s);
    EXPECT_THAT(heard(bunker), ElementsAre("dead"));
    EXPECT_EQ(heard(kordo), expected) << gap;
  }
}

TEST_F(CombatTest, ARocketKillsOrFellsTheHeroByDistanceAndBreaksWhatStandsWithinThree) {
  constexpr Vec2 kMark{5, 0};
  for (const auto& [gap, expected] : kBlastOnHero) {
    restart();
    WeaponState::mouseScreenPosition = kMark;
    const ObjectRef kordo = hero(kMark + Vec2{0, gap});
    // The reach of three counts to the target's position, not to its collider. The far barrel's
    // box goes from y -3.1 up to -2.5, partly inside the circle, and must still be spared.
    const ObjectRef near = dummy(kMark - Vec2{0, 2.9f}, "tag: Barril, layer: Obstaculo");
    const ObjectRef far = dummy(kMark - Vec2{0, 3.1f}, "tag: Barril, layer: Obstaculo");
    fire("rocket");
    advance(3s);
    EXPECT_THAT(heard(near), ElementsAre("dead"));
    EXPECT_THAT(heard(far), IsEmpty());
    EXPECT_EQ(heard(kordo), expected) << gap;
  }
}

TEST_F(CombatTest, TheSecondHerosRocketFliesToHisOwnAim) {
  RunState::cooperativo = true;
  // The two aims lie on opposite sides, so a rocket that read the first hero's would fly away from
  // both dummies. At the right mark the partner is 1.2 away, where a blast fells, and the barrel 1
  // away, well within three.
  WeaponState::mouseScreenPosition = {-4, 0};
  Weapon2State::mouseScreenPosition2 = {4, 0};
  const ObjectRef partner = hero({4, 1.2f}, "2");
  const ObjectRef barrel = dummy({5, 0}, "tag: Barril, layer: Obstaculo");
  const ObjectRef rocket = fire("rocket");
  rocket.childAt(0).send("PlayerLanzamiento", 2);
  advance(6s);
  EXPECT_THAT(heard(barrel), ElementsAre("dead"));
  EXPECT_THAT(heard(partner), ElementsAre("felled"));
  EXPECT_FALSE(rocket);
}

TEST_F(CombatTest, ARocketTrailsSmokeUntilItBlowsUp) {
  WeaponState::mouseScreenPosition = {4, 0};
  const ObjectRef barrel = dummy({4, 0}, "tag: Barril, layer: Obstaculo");
  fire("rocket").childAt(0).send("PlayerLanzamiento", 1);
  // Puffs are counted among the root objects, as they are spawned loose and not as children of the
  // rocket.
  const auto puffs = [] {
    return std::ranges::count_if(rootObjects(),
                                 [](const ObjectRef& root) { return root.name() == "Humo Canion(Clone)"; });
  };
  advance(0.3s);
  EXPECT_GT(puffs(), 3);
  // The barrel's first message marks the moment of the blast. One second later the puffs already
  // in the air must be gone too.
  advanceUntil([&] { return !heard(barrel).empty(); }, 3s);
  advance(1s);
  EXPECT_EQ(puffs(), 0);
}

TEST_F(CombatTest, EveryEnemyShotHurtsAHeroWhoStandsStillAndMissesOneWhoLeaves) {
  for (const std::string name : {"enemy_bullet", "cannonball", "fireball", "enemy_grenade", "shell", "robot_shell"}) {
    for (const bool leaves : {false, true}) {
      restart();
      const ObjectRef kordo = hero({0, 0});
      const ObjectRef shot = fire(name, {1, 4});
      // Only the shell is told its target here; the other shots have to find the hero by
      // themselves.
      if (name == "shell") shot.childAt(0).send("TargetObjetivo", kordo);
      advance(0.3s);
      // By now the shot is on its way to where he stood, so a sidestep of 1.2 must be enough to
      // escape it.
      if (leaves) kordo.move({1.2f, 0});
      advance(3s);
      EXPECT_EQ(heard(kordo).empty(), leaves) << name;
      // The long wait lets remains run out. The hero has to be the only root object left, so
      // whatever a shot spawns must clean itself up.
      advance(32s);
      EXPECT_EQ(rootObjects().count(), 1) << name << " left something behind";
    }
  }
}

TEST_F(CombatTest, AShellAlwaysLandsAndKillsArmourButNotItsFirer) {
  // Twenty seeds vary the chance in a shell's flight, so the result may not hang on one lucky
  // path.
  for (int seed = 1; seed <= 20; ++seed) {
    restart(seed);
    const ObjectRef kordo = hero({0, 0});
    // At scale 4 the firer's box is 1.2 wide and 2.4 high, from y 3 to 5.4. The shell starts at y
    // 3.5, inside it, and must not touch it under its Bullet_Tanque tag.
    const ObjectRef firer = dummy({3, 3}, "layer: Enemy, scale: 4"), other = dummy({0.5f, 0.2f}, "layer: Enemy");
    const ObjectRef shell = fire("shell", {3, 3.5f});
    shell.childAt(0).send("TargetObjetivo", kordo);
    // The target leaves as soon as it is set; the shell must still come down near the old spot,
    // where the other dummy stands.
    kordo.move({-2, 0});
    ASSERT_TRUE(advanceUntil([&] { return !shell; }, 2.2s)) << seed;
    EXPECT_THAT(touched(firer), testing::Not(Contains(tag::Bullet_Tanque)));
    EXPECT_THAT(touched(other), Contains(tag::Bullet_Tanque));
  }
}

TEST_F(CombatTest, AWildShotChangesSides) {
  hero({0, -5});
  const ObjectRef shot = fire("gun_bullet");
  shot.send("ChangeTarget", add("{at: [50, 0]}"));
  // The shot counts as the enemy's at first and is back to Bullet by 0.35 seconds. Its place at x
  // 0.7 by then means two units a second along x, towards the new target and not down to the hero.
  advance(0.25s);
  EXPECT_EQ(shot.tag(), tag::BulletEnemy);
  advance(0.1s);
  EXPECT_EQ(shot.tag(), tag::Bullet);
  EXPECT_THAT(shot.position(), IsNear(Vec2(0.7f, 0), 0.05f));
}

TEST_F(CombatTest, WallsLetSomeShotsThroughByName) {
  const std::pair<std::string, bool> cases[] = {
      {"gun_bullet", false}, {"wall_cannon_bullet", true}, {"cannonball", true}};
  for (const auto& [name, passes] : cases) {
    restart();
    const ObjectRef kordo = hero({0, 0});
    wall({0, 1.5f});
    fire(name, {0, 3});
    advance(2s);
    EXPECT_EQ(!heard(kordo).empty(), passes) << name;
  }
}

TEST_F(CombatTest, ALingeringBlastSparesAHeroWhoGetsOutInTime) {
  for (const bool leaves : {false, true}) {
    restart();
    const ObjectRef kordo = hero({0, 0});
    const ObjectRef blast = add("{use: combat/blast, active: true, OndaExpansiva: remove, OndaExpansivaPP: {}}");
    // Nothing may have struck by 0.6 seconds, since a hero who leaves now has to come away with an
    // empty list. One who stays is hit before 0.9, when the blast has switched itself off.
    advance(0.6s);
    if (leaves) kordo.move({3, 0});
    advance(0.3s);
    EXPECT_EQ(heard(kordo).empty(), leaves);
    EXPECT_FALSE(blast.isActive());
  }
}

TEST_F(CombatTest, OnlyTheReusableBlastWorksTwice) {
  const ObjectRef victim = soldier({0, 0});
  const ObjectRef once = add("{use: combat/blast}");
  const ObjectRef again = add("{use: combat/blast, OndaExpansiva: remove, OndaExpansivaLevel3: {}}");
  // Each blast is switched on twice. The plain one may kill once and the reusable one both times,
  // so the victim hears "dead" 1 + 2 = 3 times.
  for (const ObjectRef& blast : {once, once, again, again}) {
    blast.setActive(true);
    advance(0.5s);
  }
  EXPECT_EQ(std::ranges::count(heard(victim), "dead"), 3);
}

TEST_F(CombatTest, TheSpecialMoveOnlyShieldsALoneHero) {
  for (const bool coop : {false, true}) {
    restart();
    RunState::cooperativo = coop;
    // The child named On is the special move's object and is active throughout. Alone, the hero
    // hears nothing; in coop the same shot hurts him. The shot is used up either way.
    const ObjectRef kordo =
        dummy({0, 0}, "tag: Player, DestroyPlayerBullet: {colisonSpecialMove: On}, children: [{name: On}]");
    const ObjectRef shot = fire("gun_bullet", {0, 1.5f});
    advance(1s);
    EXPECT_FALSE(shot);
    EXPECT_EQ(heard(kordo).size(), coop ? 1 : 0);
  }
}

TEST_F(CombatTest, ATunnelClosesTheFiringGateWhileTheHeroIsInIt) {
  add("{layer: Zone, BoxCollider: {size: [1, 1], trigger: true}, AudioSource: props/echo, DisparoInterruptor: {}}");
  // Opened by hand first, so that finding it shut can only be the zone's doing.
  WeaponState::_clickDisparoActive = true;
  const ObjectRef kordo = hero({0, 0});
  step(2);
  EXPECT_FALSE(WeaponState::_clickDisparoActive);
  kordo.move({2, 0});
  step(2);
  EXPECT_TRUE(WeaponState::_clickDisparoActive);
}

TEST_F(CombatTest, AGrenadeAlertExplodesAndLeavesAshes) {
  const ObjectRef kordo = hero({0.3f, 0});
  const ObjectRef alert = fire("grenade_alert");
  advance(2.5s);
  EXPECT_THAT(heard(kordo), ElementsAre("blown", "hurt"));
  // The alert's own renderer stays on after the blast and now shows the scorch mark, so the object
  // must not be destroyed with the explosion.
  EXPECT_TRUE(alert.get<SpriteRenderer>().isEnabled());
  EXPECT_EQ(alert.get<SpriteRenderer>().sprite().id(), "scorch_1");
}

TEST_F(CombatTest, ADamageBarsScaleFollowsItsOwnersName) {
  // The owner's name, and not just the bar's size, decides the picture: after 5 hits on a _20 bar
  // Puerta_Boss_A shows 4 and Bunker_Derecha shows 5. Hits beyond the scale stay on its last
  // picture, as 25 hits on Torreta show 9 and 41 on a _40 bar show 39.
  const std::tuple<const char*, const char*, int, const char*> cases[] = {
      {"Torreta", "", 3, "of10_3"},          {"Torreta", "", 25, "of10_9"},
      {"Cañon Boss", "_40", 1, "of40_0"},    {"Cañon Boss", "_40", 41, "of40_39"},
      {"Puerta_Boss_A", "_20", 5, "of20_4"}, {"Bunker_Derecha", "_20", 5, "of20_5"},
      {"Boss", "_50", 50, "of50_49"},        {"Torreta", "_20", 1, "of20_9"}};
  for (const auto& [owner, size, hits, picture] : cases) {
    const ObjectRef bar =
        add(fmt::format("{{name: {}, children: [{{use: combat/damage_bar{}}}]}}", owner, size)).childAt(0);
    bar.send("BarraDamageBullet", hits);
    EXPECT_EQ(bar.get<SpriteRenderer>().sprite().id(), picture) << owner;
  }
}

}  // namespace
}  // namespace kordo
