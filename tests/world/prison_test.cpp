#include "engine/animation/animator.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/physics/collider.h"
#include "engine/ui/image.h"
#include "foundation/state/run_state.h"
#include "support/level_test.h"

namespace kordo {
namespace {

class Prison : public LevelTest {};

// The line carries him over the wall beneath it, kicks the sleepers off it, and gives him back at its far end.
TEST_F(Prison, TheZipLineCarriesKordoOverAWallAndSetsHimDown) {
  startLevel({.name = "Nivel 3", .objects = R"(
- {use: prison/block, with: {points: [[-3, 2], [3, 2], [3, 3.5], [-3, 3.5]]}}
- {name: Sleepers, children: [{use: troops/sleeper, at: [0.8, 2.8]}]}
- {use: prison/zip_line, at: [0, 0.6], with: {to: [0, 4.4], time: 2, sleepers: [Sleepers/*]}})"});
  const ObjectRef sleeper = findByName("Sleeper");
  moveHero({0, 0.6f});
  EXPECT_FALSE(HeroState::controlJugador);
  EXPECT_FALSE(hero().get<SpriteRenderer>().isEnabled());
  advance(1s);
  EXPECT_GT(hero().position().y, 2);  // Where he would stand inside the wall, were he walking.
  advance(1.2s);
  EXPECT_THAT(hero().position(), IsNear(Vec2(0, 5), 0.05f));
  EXPECT_TRUE(HeroState::controlJugador);
  EXPECT_TRUE(hero().get<SpriteRenderer>().isEnabled());
  EXPECT_FALSE(findByName("Rider"));
  EXPECT_TRUE(sleeper.get<Animator>().getBool("dead"));

  // On his own feet again, the wall stops him.
  feed("<Keyboard>/s", {1, 0});
  advance(1s);
  release("<Keyboard>/s");
  EXPECT_GT(hero().position().y, 3.4f);
}

// Setting him down gives back only what the ride took: a complaint that began on the way holds him until it is over.
TEST_F(Prison, TheZipLineLetsGoOfHimWithoutEndingWhatElseHoldsHim) {
  startLevel({.objects = "- {use: prison/zip_line, at: [0, 0.6], with: {to: [0, 4.4], time: 2}}"});
  moveHero({0, 0.6f});
  expectAComplaintToOutlast("the ride");
}

// Kordo fights the prison with his fists, so that is what his weapon slot shows there; the partner keeps his rifle.
TEST_F(Prison, TheWeaponBarShowsFistsInThePrisonAndTheRifleElsewhere) {
  struct Case {
    Name scene;
    std::string_view kordo;
  };
  for (const auto& [scene, kordo] : {Case{"Nivel 1", "rifle"}, Case{"Nivel 3", "fists"}}) {
    skipToPlay({.coop = true});
    openScene(scene);
    advance(1s);
    const ObjectRef first = findByName("CanvasArmas").descendant("Bar/Slots").childAt(0);
    const ObjectRef second = findByName("CanvasArmas2").descendant("Bar/Slots").childAt(0);
    ASSERT_TRUE(first.isActive()) << scene.str();
    EXPECT_EQ(first.get<Image>().sprite().id(), kordo) << scene.str();
    EXPECT_EQ(second.get<Image>().sprite().id(), "rifle") << scene.str();
  }
}

// The partner cannot ride it himself: he goes over with Kordo out of sight, and lands beside him, on the far side.
TEST_F(Prison, InCoopTheZipLineTakesThePartnerOverTheWallWithKordo) {
  startLevel({.coop = true, .name = "Nivel 3", .objects = R"(
- {use: prison/block, with: {points: [[-3, 2], [3, 2], [3, 3.5], [-3, 3.5]]}}
- {use: prison/zip_line, at: [0, 0.6], with: {to: [0, 4.4], time: 2}})"});
  advance(2.5s);
  const ObjectRef rider = partner();
  moveHero({0, 0.6f});
  advance(1s);
  EXPECT_FALSE(rider.get<SpriteRenderer>().isEnabled() || secondHero().inControl);
  EXPECT_GT(rider.position().y, 2);
  advance(1.2s);
  EXPECT_THAT(rider.position(), IsNear(hero().position() + Vec2{0.6f, 0}, 0.05f));
  EXPECT_TRUE(rider.get<SpriteRenderer>().isEnabled() && secondHero().inControl);
  EXPECT_FALSE(secondHero().godMode);

  press("<Keyboard>/s");
  advance(1s);
  release("<Keyboard>/s");
  EXPECT_GT(rider.position().y, 3.4f);
}

// Without Kordo's fists his partner would be shut in for good: once Kordo is out, a door gives way as he walks up.
TEST_F(Prison, InCoopACellDoorGivesWayToThePartnerOnlyOnceKordoIsOut) {
  for (const bool kordoIsOut : {false, true}) {
    SCOPED_TRACE(kordoIsOut);
    startLevel({.coop = true, .name = "Nivel 3", .objects = "- {use: prison/cell_door, at: [0.7, 1]}"});
    const ObjectRef door = findByName("Puerta Celda");
    if (kordoIsOut) {
      RunState::vidas = RunState::vidas2 = HeroState::corazonRoto = 0;
      hero().send("muertePlayer");
    }
    advance(10s);
    ASSERT_EQ(HeroState::finPartidaCoop1, kordoIsOut);
    press("<Keyboard>/w");
    advance(2.5s);
    release("<Keyboard>/w");
    EXPECT_EQ(door.get<Collider>().isEnabled(), !kordoIsOut);
    EXPECT_EQ(partner().position().y > 1.2f, kordoIsOut);
  }
}

TEST_F(Prison, TheSeaGateBlowsAgainForEveryBarrel) {
  startLevel({.name = "Nivel 3"});
  HeroState::inmortal = true;
  add(R"([{name: Result, active: false}, {name: Postcard, active: false},
          {use: prison/exit_gate, at: [0, 3], with: {result: Result, postcard: Postcard}}])");
  const ObjectRef gate = findByName("Puerta Nivel 3");
  ASSERT_TRUE(gate);
  const ObjectRef blast = gate.child("Blast");
  for (int barrel = 1; barrel <= 2; ++barrel) {
    gate.send("ExplosionPuerta");
    advance(0.55s);
    EXPECT_TRUE(blast.isActive()) << barrel;
    advance(0.3s);
    EXPECT_FALSE(blast.isActive()) << barrel;
    advance(1s);
  }
}

}  // namespace
}  // namespace kordo
