/*
 * Sets off barrels and other props that blow up, by shot, touch, push or direct call, and checks
 * what is left: tags, animation states, hidden pieces and whether a spot can be passed. Most tests
 * follow one pattern of placing a prop, triggering it, letting time pass and looking.
 */
#include "world/barrels/exploding_turret.h"
#include "world/prop_test.h"

namespace kordo {
namespace {

KORDO_COMPONENT(ExplodingTurret);

using Barrels = PropTest;

bool hasGoneOff(const ObjectRef& barrel) { return barrel.get<Animator>().getBool("explosion"); }

TEST_F(Barrels, AChainGoesOffOneAtATimeAndStopsAtAGap) {
  std::vector<ObjectRef> row;
  // The first three stand 0.95 apart, the fourth 1.6 from the third, which is too far for the
  // chain to jump.
  for (const float x : {-2.f, -1.05f, -0.1f, 1.5f}) row.push_back(place("world/barrel", {x, 3}));
  EXPECT_FALSE(shoot({-2, 3}));
  EXPECT_FALSE(hasGoneOff(row[1]));
  // Long enough for the second barrel to follow the first, too short for the third to follow the
  // second.
  advance(0.4s);
  EXPECT_TRUE(hasGoneOff(row[1]));
  EXPECT_FALSE(hasGoneOff(row[2]));
  advance(2s);
  EXPECT_EQ(row[2].tag(), tag::Finish);
  // The last barrel keeps its tag, so it is still a live barrel after the chain has ended.
  EXPECT_EQ(row[3].tag(), tag::Barril);
  EXPECT_TRUE(isOpen({-2, 3}));
}

TEST_F(Barrels, OnlySomeProjectilesSetOneOff) {
  const std::pair<Name, bool> cases[] = {{tag::Granada, true},     {tag::Bazoka, true}, {tag::BulletTanque, true},
                                         {tag::GranadaNew, false}, {tag::Tnt, false},   {tag::BulletEnemy, false}};
  Vec2 spot{0, 3};
  for (const auto& [projectile, explodes] : cases) {
    // The spot moves on before each barrel is placed, from x 2 to x 12. At 2 units apart, more
    // than the gap that stops a chain above, no barrel is set off by its neighbour.
    const ObjectRef barrel = place("world/barrel", spot += Vec2{2, 0});
    EXPECT_FALSE(touch(spot, projectile));
    EXPECT_EQ(hasGoneOff(barrel), explodes) << projectile;
  }
}

TEST_F(Barrels, ThePuzzleBarrelOpensThePipeOnlyWhenItRollsThere) {
  // Each round needs a new level, as the first one leaves the pipe open.
  for (const bool pushed : {true, false}) {
    startLevel({.objects = "- {use: world/pipe, at: [0, 4]}\n- {use: world/barrel_puzzle, at: [0, 1.2]}"});
    if (pushed) {
      walkUp(1.2s);
    } else {
      shoot({0, 1.2f});
    }
    advance(8s);
    // Pushed, the barrel is gone in the end and the pipe is open. Shot, an object of that name
    // remains and the pipe stays shut.
    EXPECT_EQ(static_cast<bool>(findByName("Barril Puzzle")), !pushed);
    EXPECT_EQ(isOpen({0, 4}), pushed);
  }
}

TEST_F(Barrels, OneShotClearsTheRockslide) {
  place("world/rockslide", {0, 3});
  // The spot tested is 0.9 to the side of the centre, where the shot lands, so a hit in the middle
  // has to clear the side too.
  EXPECT_FALSE(isOpen({0.9f, 3}));
  shoot({0, 3});
  advance(1s);
  EXPECT_TRUE(isOpen({0.9f, 3}));
}

TEST_F(Barrels, TheGiantRockCrushesWhatItListsWithoutABlast) {
  // "Beside" is 0.7 from the rock and "Under" 1.2, yet the farther one burns, because it is in the
  // list. A blast that went by distance would take the nearer one first.
  add(R"(
- {use: world/tall_grass, name: Under, at: [0, 2.8]}
- {use: world/tall_grass, name: Beside, at: [0.7, 4]}
- {use: world/giant_rock, at: [0, 4], BarrilGranRocaExplosion: {enemys: [Under]}})");
  shoot({0, 4});
  advance(1s);
  EXPECT_EQ(stateOf(findByName("Under")), "Burn");
  EXPECT_EQ(stateOf(findByName("Beside")), "Idle");
  EXPECT_TRUE(isOpen({0, 4}));
}

TEST_F(Barrels, AFallenBridgeSectionCannotBeCrossed) {
  const ObjectRef barrel = place("world/bridge_section", {0, 3});
  // The reverse of the rockslide: the way past the barrel is open until the shot brings the
  // section down.
  EXPECT_TRUE(isOpen({0.55f, 3}));
  shoot({0, 3});
  advance(2s);
  EXPECT_FALSE(isOpen({0.55f, 3}));
  std::vector<bool> shown;
  for (const ObjectRef& piece : barrel.descendant("Puente Tramo 5/Pieces").children())
    shown.push_back(piece.isActive());
  EXPECT_THAT(shown, testing::ElementsAre(false, false, false, true, true));
}

TEST_F(Barrels, ATurretTakesItsBarrelAlong) {
  const ObjectRef turret = add("[{name: Torreta Puente, ExplodingTurret: {}}, {use: world/barrel_turret, at: [0, 3]}]");
  step();
  turret.get<ExplodingTurret>().onTurretExplosion();
  // No frame passes after the call, so the barrel has to go off and lose its picture within it.
  EXPECT_TRUE(hasGoneOff(findByName("Barril")));
  EXPECT_FALSE(findByName("Barril").get<SpriteRenderer>().isEnabled());
}

}  // namespace
}  // namespace kordo
