/*
 * Walks the hero into pits, wires, fire and mines and checks what each costs him in hearts,
 * control or life. The fixture has already started an ordinary level when a test begins; tests
 * that vary the difficulty start another one, and set hearts or shields after that. Several checks
 * come in pairs just before and just after a moment, which pins down a delay without depending on
 * the exact step.
 */
#include "world/prop_test.h"

namespace kordo {
namespace {

using Hazards = PropTest;

TEST_F(Hazards, WhoeverSurvivesThePitClimbsOut) {
  struct Case {
    bool nightmare;
    int hearts;
    bool* shield;  // What keeps him from harm, if anything does.
    bool survives;
  };
  // With 2 hearts he loses one and lives; with none left he dies. On nightmare even 6 do not save
  // him, but each of the three shields does, and then his hearts stay as they were.
  for (const Case each :
       {Case{false, 2, nullptr, true}, Case{false, 0, nullptr, false}, Case{true, 6, nullptr, false},
        Case{false, 0, &HeroState::inmortal, true}, Case{true, 6, &HeroState::inmortal, true},
        Case{true, 6, &HeroState::modoDios, true}, Case{false, 0, &HeroState::balasInvulnerable, true}}) {
    startLevel({.nightmare = each.nightmare});
    HeroState::corazonRoto = each.hearts;
    if (each.shield) *each.shield = true;
    place("world/spike_pit", {0, 0.5f});
    walkUp(0.6s);
    EXPECT_FALSE(HeroState::controlJugador);
    advance(2s);
    EXPECT_EQ(HeroState::_muerte, !each.survives);
    if (!each.survives) continue;
    EXPECT_TRUE(HeroState::controlJugador);
    EXPECT_TRUE(hero().get<SpriteRenderer>().isEnabled());
    // He comes out on the far side, 0.65 above the middle of the pit.
    EXPECT_THAT(hero().position(), IsNear(Vec2(0, 1.15f), 0.01f));
    EXPECT_EQ(HeroState::corazonRoto, each.shield ? each.hearts : each.hearts - 1);
  }
}

// Climbing out gives back only what the pit took: a complaint that began meanwhile holds him until it is over.
TEST_F(Hazards, ThePitLetsGoOfHimWithoutEndingWhatElseHoldsHim) {
  startLevel();
  place("world/spike_pit", {0, 0.5f});
  walkUp(0.6s);
  ASSERT_FALSE(HeroState::controlJugador);
  expectAComplaintToOutlast("the climb out of the pit");
}

TEST_F(Hazards, TheTripWireIsForNightmareAndRestsAfterwards) {
  // On ordinary difficulty the wire switches itself off when placed.
  EXPECT_FALSE(place("world/trip_wire", {0, 0.5f}).isActive());
  startLevel({.nightmare = true});
  const ObjectRef wire = place("world/trip_wire", {0, 0.5f});
  walkUp(0.6s);
  EXPECT_FALSE(HeroState::controlJugador);
  // Out of the way, so that he does not trip again as soon as the wire is back.
  moveHero({3, 0});
  advance(29s);
  EXPECT_FALSE(wire.get<Collider>().isEnabled());
  advance(1s);
  EXPECT_TRUE(wire.get<Collider>().isEnabled());
}

TEST_F(Hazards, FireBurnsAndGoesOut) {
  const ObjectRef fire = place("world/fire", {0, 0.6f});
  walkUp(0.5s);
  EXPECT_EQ(HeroState::corazonRoto, 5);
  advance(10s);
  // The reference turns false once its object is destroyed.
  EXPECT_FALSE(fire);
}

TEST_F(Hazards, AJetAlwaysShowsItsWarningAndBurnsOnlyInABurst) {
  const ObjectRef flames = place("world/flame_jet", {-1, 0}).child("Flames");
  // Pins the first burst to between 2.4s and 2.9s after the jet is placed.
  advance(2.4s);
  EXPECT_EQ(HeroState::corazonRoto, 6);
  advance(0.5s);
  EXPECT_EQ(HeroState::corazonRoto, 5);
  moveHero({0, 2});
  // Samples 40s in tenths and looks only at the moments of warning: flames visible, but with no
  // collider to burn him.
  for (int tenth = 0; tenth < 400; ++tenth) {
    advance(0.1s);
    if (stateOf(flames) != "Warning") continue;
    ASSERT_TRUE(flames.get<SpriteRenderer>().isEnabled());
    ASSERT_FALSE(flames.get<Collider>().isEnabled());
  }
}

TEST_F(Hazards, AMineWaitsForTheFeetAndThenForItsFuse) {
  for (const bool nightmare : {false, true}) {
    startLevel({.nightmare = nightmare, .coop = true});
    // About 0.55 from the hero, near enough for his outer colliders but not for his feet.
    const ObjectRef mine = place("world/mine_hidden", {0.35f, 0.42f});
    advance(2s);
    EXPECT_FALSE(mine.get<Animator>().isEnabled()) << "None of a hero's feelers may set it off.";
    EXPECT_FLOAT_EQ(mine.get<SpriteRenderer>().alpha(), 0.5f);
    moveHero(mine.position());
    // The fuse is shorter on nightmare: it ends between 1.1s and 1.4s there, and between 1.3s and
    // 1.6s otherwise.
    advance(nightmare ? 1.1s : 1.3s);
    EXPECT_EQ(stateOf(mine), "Ticking");
    advance(0.3s);
    EXPECT_EQ(HeroState::_muerte, nightmare);
    if (!nightmare) {
      EXPECT_EQ(HeroState::corazonRoto, 5);
    }
  }
}

TEST_F(Hazards, AHeroWhoKeepsWalkingOutrunsAMineThatSetsOffTheNext) {
  place("world/mine", {0, 0.5f});
  const ObjectRef next = place("world/mine", {0.85f, 0.5f});
  walkUp(4s);
  EXPECT_EQ(stateOf(next), "Spent");
  // Both mines have gone off by now, so full hearts mean that he was clear of each blast.
  EXPECT_EQ(HeroState::corazonRoto, 6);
}

TEST_F(Hazards, MudSwallowsASoldiersGrenadeThatComesDownOnKordo) {
  for (const bool inMud : {false, true}) {
    startLevel();
    if (inMud) place("scenery/swamp/mud", {0, 0});
    // Two grenades in a row: the mud takes one at a time, and is ready again for the next.
    for (int thrown = 0; thrown < 2; ++thrown) {
      const ObjectRef grenade = place("combat/enemy_grenade", {0, 2.2f});
      advance(2.5s);
      // Swallowed means destroyed. Without mud the grenade object is still there after 2.5s,
      // though it has hurt him.
      EXPECT_EQ(!grenade, inMud) << inMud << thrown;
    }
    EXPECT_EQ(HeroState::corazonRoto < 6, !inMud) << inMud;
  }
}

}  // namespace
}  // namespace kordo
