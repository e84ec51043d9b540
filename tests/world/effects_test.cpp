/*
 * Checks effects that change with time or with the hero's place: footprints, blood, smoke, signs,
 * flashes, gates, passing land and water. The tests let set times pass and compare colours,
 * positions and visibility at moments on both sides of a change. Several first see an effect
 * present, so that its later absence means it ended and not that it never began.
 */
#include "engine/graphics/camera.h"
#include "foundation/state/hero_side.h"
#include "foundation/tags.h"
#include "world/prop_test.h"

namespace kordo {
namespace {

class SceneryEffects : public PropTest {
protected:
  // Takes the last print in the list of root objects, so it relies on newer ones standing later.
  // With no print at all it returns black, which matches none of the colours expected below.
  static Color newestPrint() {
    Color color = kBlack;
    for (const ObjectRef& root : rootObjects()) {
      if (root.name() == "Pisada(Clone)") color = root.get<SpriteRenderer>().color();
    }
    return color;
  }
};

TEST_F(SceneryEffects, BloodyFootprintsPaleWithRunningTimeAndStopOnHardGround) {
  place("world/effects/blood_pool", {0, 0.4f});
  place("world/effects/footprints_off", {0, 12});
  walkUp(3s);
  // Standing still must not pale the prints: after these ten seconds and one more of walking they
  // are still full red.
  advance(10s);
  walkUp(1s);
  EXPECT_EQ(newestPrint(), (Color{1, 0, 0, 1}));
  walkUp(2.8s);
  // Prints pale from red to white as green rises from 0 to 1. After 6.8 s of walking in all, it
  // has reached 0.4.
  EXPECT_FLOAT_EQ(newestPrint().g, 0.4f);
  walkUp(3s);
  EXPECT_EQ(newestPrint(), kWhite);
  walkUp(5s);
  // This covers old prints as well as new ones: the trail has stopped and what was left of it has
  // gone.
  EXPECT_FALSE(findByName("Pisada(Clone)"));
}

TEST_F(SceneryEffects, ASplashLingersThenFadesAndGoes) {
  const ObjectRef splash = place("world/effects/soldier_blood", {0, 2});
  advance(10s);
  EXPECT_EQ(splash.get<SpriteRenderer>().alpha(), 1);
  // The splash is still opaque at 10 s, half faded at 11.6 s and switched off by 13.2 s.
  advance(1.6s);
  EXPECT_NEAR(splash.get<SpriteRenderer>().alpha(), 0.5f, 0.02f);
  advance(1.6s);
  EXPECT_FALSE(splash.isActive());
}

TEST_F(SceneryEffects, TrailsAndWavesClearUpAfterThemselves) {
  add("{name: Shell, HumoCanion: {humoCanionPrefabs: world/effects/trail_puff}}");
  place("world/effects/boat_wave");
  advance(1s);
  // Both must be seen once, or their absence at the end would prove nothing.
  EXPECT_TRUE(findByName("Puff"));
  EXPECT_TRUE(findByName("Ola"));
  advance(10s);
  for (const Name left : {Name("Puff"), Name("Ola"), Name("Olas")}) EXPECT_FALSE(findByName(left)) << left;
}

TEST_F(SceneryEffects, TheBlinkingSignOffersHeartsOnEasyOnly) {
  for (const bool nightmare : {false, true}) {
    startLevel({.nightmare = nightmare});
    const ObjectRef sign =
        add("{SpriteRenderer: {}, Parpadeo: {anuncioCorazon: scenery/marks/leaf, anuncioVida: scenery/marks/puff}}");
    // The leaf is the heart's picture. On nightmare `advanceUntil` has to run through its full 4 s
    // without seeing it.
    EXPECT_EQ(advanceUntil([&] { return pictureOf(sign) == "scenery/marks/leaf"; }, 4s), !nightmare);
  }
}

TEST_F(SceneryEffects, AGunsFireballShowsOnlyWhileItBursts) {
  const ObjectRef blast = place("heavy/parts/turret_blast", {0, 2});
  auto& picture = blast.get<SpriteRenderer>();
  advance(1s);
  EXPECT_FALSE(picture.isEnabled());
  // Activating the object starts the burst. It shows 0.3 s later and is over by 1.1 s.
  blast.setActive(true);
  advance(0.3s);
  EXPECT_TRUE(picture.isEnabled());
  advance(0.8s);
  EXPECT_FALSE(picture.isEnabled());
}

TEST_F(SceneryEffects, TheGuideWaitsOverItsPlaceAndFliesOffOnceTheHeroLeaves) {
  const ObjectRef arrow = place("world/effects/guide_arrow", {0, 0}).child("Flecha");
  // Half a unit away still counts as being at the place, so the arrow stays where it is.
  moveHero({0.5f, 0});
  advance(1s);
  EXPECT_EQ(arrow.position(), (Vec2{0, 0}));
  moveHero({0, 3});
  advance(1s);
  EXPECT_NEAR(arrow.position().y, 5, 0.1f);  // At five units a second.
  EXPECT_NEAR(arrow.position().x, 0, 0.01f);
  // Once he is near again the arrow is back at its place within two frames, one of them inside
  // `moveHero`. It does not fly back, which at its speed would take a second.
  moveHero({0, 0.5f});
  step();
  EXPECT_EQ(arrow.position(), (Vec2{0, 0}));
}

TEST_F(SceneryEffects, TheBoomGateShutsWhenItsTimeIsUp) {
  const ObjectRef arm = place("world/effects/boom_gate", {0, 2}).child("Arm");
  advance(2s);
  // The arm is raised at -84 degrees and level at 0, so the gate is still open after 2 s and shut
  // after 4.
  EXPECT_NEAR(arm.rotation(), -84, 1);
  advance(2s);
  EXPECT_NEAR(arm.rotation(), 0, 1);
}

TEST_F(SceneryEffects, AWhiteFlashFillsTheViewsWidthAndFadesAway) {
  const ObjectRef flash = place("world/effects/white_flash", {0, 0});
  const ObjectRef sheet = flash.child("Blanco");
  step(2);
  const Camera& camera = findByTag(tag::MainCamera).get<Camera>();
  // Compared with the camera's own view instead of a fixed number, so the check follows the
  // camera's size.
  EXPECT_NEAR(sheet.get<SpriteRenderer>().bounds().size().x, camera.view().size().x, 0.05f);
  advance(0.6s);
  EXPECT_NEAR(sheet.get<SpriteRenderer>().alpha(), 0.425f, 0.05f);
  advance(0.7s);
  EXPECT_FALSE(sheet.isActive());
}

TEST_F(SceneryEffects, ThePassingLandGoesRoundWithoutGaps) {
  const ObjectRef land = place("world/effects/passing_land", {30, 0});
  advance(60s);
  std::vector<float> heights;
  for (const ObjectRef& stretch : land.child("Stretches").children()) heights.push_back(stretch.position().y);
  // Stretches that have gone round no longer stand in the order of the children. Sorted by height,
  // neighbours must be 8 apart; a larger step would be a gap and a smaller one an overlap.
  std::ranges::sort(heights);
  for (std::size_t i = 1; i < heights.size(); ++i) EXPECT_NEAR(heights[i] - heights[i - 1], 8, 0.05f);
}

TEST_F(SceneryEffects, ThePassingLandShowsEachOfItsStretchesInTurn) {
  const ObjectRef land =
      add("{use: world/effects/passing_land, at: [30, 0], with: {stretches: [world/effects/verge_stretch, "
          "world/effects/verge_farm, world/effects/verge_stretch, world/effects/verge_camp]}}");
  std::vector<std::string> shown;
  for (const ObjectRef& stretch : land.child("Stretches").children()) shown.push_back(stretch.childAt(0).name().str());
  // The same stretch is listed twice, and both entries must keep their place in the order.
  EXPECT_THAT(shown, testing::ElementsAre("Verge Stretch", "Verge Farm", "Verge Stretch", "Verge Camp"));
}

TEST_F(SceneryEffects, RocketsSplashOnlyIfTheyComeDownInAPondAndTheHeroKnowsWhenHisFeetAreInOne) {
  place("scenery/ground/pond", {0, 4});
  // Both rockets are at the same height and differ in x alone, so the pond has to be what makes
  // one of them splash.
  const ObjectRef wet = place("combat/rocket", {0, 3.65f}).child("Bazoka Misil");
  const ObjectRef dry = place("combat/rocket", {3, 3.65f}).child("Bazoka Misil");
  step(2);
  EXPECT_TRUE(wet.get<Animator>().getBool("water"));
  EXPECT_FALSE(dry.get<Animator>().getBool("water"));
  wet.setPosition({3, 4});  // Over the far bank.
  step(2);
  EXPECT_FALSE(wet.get<Animator>().getBool("water"));

  // The hero's flag must be off before he enters, on while he stands in the pond and off again
  // after he leaves, which shows that it follows him both ways.
  EXPECT_FALSE(HeroState::water);
  moveHero({0, 4});
  step(2);
  EXPECT_TRUE(HeroState::water);
  moveHero({0, 0});
  step(2);
  EXPECT_FALSE(HeroState::water);
}

}  // namespace
}  // namespace kordo
