/*
 * Paints small scenes and reads single points of the picture, or counts the sprites left after
 * culling. Where nothing is drawn, the fixture's camera leaves blue. The test squares are one unit
 * wide, so one at the origin reaches 0.5 each way. Most tests change one thing between two
 * readings, so the order of the lines matters.
 */
#include "engine/graphics/art.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/sprite_renderer.h"
#include "support/picture_test.h"

namespace kordo {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class DrawingTest : public PictureTest {
protected:
  // Composes a fresh list at each call, so a change shows without a step. Masks, shapes and the
  // like are not counted.
  static int spritesDrawn() {
    const DrawList list = service<Drawing>().compose();
    return static_cast<int>(std::ranges::count_if(
        list.commands(), [](const DrawCommand& command) { return std::holds_alternative<SpriteCommand>(command); }));
  }
};

TEST_F(DrawingTest, SortsByOrderThenLowerInFront) {
  const ObjectRef red = add("{name: Red, SpriteRenderer: test/red/square}");
  add("{name: Green, SpriteRenderer: test/green/square}");
  EXPECT_EQ(colorAt({0, 0}), kGreen) << "the later of two equals";
  red.setPosition({0, -0.1f});
  EXPECT_EQ(colorAt({0, 0}), kRed);
  // The default order is above 99, so red now goes behind although it is lower. Order is compared
  // before height.
  red.get<SpriteRenderer>().setOrder(99);
  EXPECT_EQ(colorAt({0, 0}), kGreen);
}

// Alone, both parts stand above the bush at y 0.2 and 0.1 and are hidden by it. As a group they
// sort by the figure's own y of -1 and come in front. Inside the group, rank puts the hat over the
// head, though the head is lower.
TEST_F(DrawingTest, AGroupSortsAsOneByItsFeet) {
  const ObjectRef figure = add(R"(
    name: Figure
    at: [0, -1]
    SortingGroup: {}
    children:
      - {name: Hat, at: [0, 1.2], SpriteRenderer: {sprite: test/red/square, rank: 1}}
      - {name: Head, at: [0, 1.1], SpriteRenderer: test/white/square})");
  add("{name: Bush, SpriteRenderer: test/green/square}");
  EXPECT_EQ(colorAt({0, 0}), kRed);
  figure.get<SortingGroup>().setEnabled(false);
  EXPECT_EQ(colorAt({0, 0}), kGreen);
}

TEST_F(DrawingTest, CullingFollowsParentsSpritesAndSwitches) {
  const ObjectRef doomed = add("{name: Doomed, at: [40, 0], SpriteRenderer: test/red/square}");
  const ObjectRef cart = add("{name: Cart, at: [20, 0], children: [{name: Load, SpriteRenderer: test/red/square}]}");
  auto& load = cart.child("Load").get<SpriteRenderer>();
  EXPECT_EQ(spritesDrawn(), 0);
  // Something that was culled must also leave cleanly when it is destroyed.
  doomed.destroy();
  step();
  cart.setPosition({0, 0});
  EXPECT_EQ(spritesDrawn(), 1);
  load.setEnabled(false);
  EXPECT_EQ(spritesDrawn(), 0);
  // The view ends at x 5. At 6 the unit square begins at 5.5 and is left out; four units wide it
  // begins at 4 and covers 4.5.
  cart.setPosition({6, 0});
  load.setEnabled(true);
  EXPECT_EQ(spritesDrawn(), 0);
  load.setSize({4, 1});
  EXPECT_EQ(colorAt({4.5f, 0}), kRed);
}

TEST_F(DrawingTest, CamerasDrawTheirLayersByDepthAndConvertPoints) {
  add("{name: Near, layer: 5, at: [100, 0], SpriteRenderer: {sprite: test/green/square, order: 0}}");
  add("{name: Unseen, at: [100, 0], SpriteRenderer: test/white/square}");
  add("{name: World, SpriteRenderer: test/red/square}");
  const ObjectRef second = add("{name: Second, at: [100, 0], Camera: {depth: 1, size: 10, layers: [5]}}");
  // The second camera has the greater depth and paints over the first. It shows twice as much
  // world, so its green square reaches only 0.25 on the first camera's scale and leaves red at
  // 0.4. The white square is not on layer 5 and stays out.
  EXPECT_EQ(colorAt({0, 0}), kGreen);
  EXPECT_EQ(colorAt({0.4f, 0}), kRed);
  EXPECT_THAT(second.get<Camera>().screenToWorld({200, 0}), IsNear(Vec2(110, -10), 1e-4f));
}

TEST_F(DrawingTest, AViewTakesTheBackdropOnlyWhereItsCameraPaintsNothing) {
  add("{name: World, SpriteRenderer: test/red/square}");
  const auto view = [&] {
    renderer->keepSheets(service<Art>().sheetsInUse());
    return renderer->paint(service<Drawing>().composeView({{-1, -1}, {1, 1}}, 10, Color{0, 1, 0}));
  };
  // The fixture's camera paints its own blue, so the green backdrop is not seen. A camera without
  // a colour lets it through.
  EXPECT_EQ(view().row(0)[0], kBlue);
  findByName("Camera").destroy();
  add("{name: Open, tag: MainCamera, Camera: {size: 5}}");
  step();
  const Bitmap open = view();
  EXPECT_EQ(open.row(0)[0], kGreen);
  // Two units at 10 pixels each make a picture 20 wide, so pixel 10 is at the middle, on the red
  // square.
  EXPECT_EQ(open.row(10)[10], kRed);
}

TEST_F(DrawingTest, AMaskedSpriteShowsOnlyInsideMasks) {
  add("{name: Wreck, scale: 4, SpriteRenderer: {sprite: test/red/square, masked: true}}");
  // With no mask in the scene a masked sprite is not seen at all. The window then opens it from x
  // 0.5 to 1.5 only.
  EXPECT_EQ(colorAt({1, 0}), kBlue);
  add("{name: Window, at: [1, 0], SpriteMask: {size: [1, 1]}}");
  EXPECT_EQ(colorAt({1, 0}), kRed);
  EXPECT_EQ(colorAt({-1, 0}), kBlue);
}

TEST_F(DrawingTest, TheImmediatePassLastsOneFrame) {
  // The rectangle is in pixels of a picture 200 wide, so it lies around the middle.
  drawImmediate(service<Art>().find("test/red/square"), {{90, 90}, {110, 110}});
  EXPECT_EQ(colorAt({0, 0}), kRed);
  step();
  EXPECT_EQ(colorAt({0, 0}), kBlue);
}

TEST_F(DrawingTest, OutlineAndAfterimageAnswerTheirMessages) {
  const ObjectRef hero = add(
      "{name: Hero, SpriteRenderer: test/red/square, SpriteOutline: {color: '#00ff00', width: 0.3}, Afterimage: {}}");
  hero.send("SetLineActive", true);
  // The square ends at 0.5 and its outline at 0.8, so 0.65 is in the green.
  EXPECT_EQ(colorAt({0.65f, 0}), kGreen);
  EXPECT_EQ(colorAt({0, 0}), kRed);
  hero.send("SetLineActive", false);
  EXPECT_EQ(colorAt({0.65f, 0}), kBlue);

  hero.send("Play");
  step();
  hero.move({3, 0});
  EXPECT_NE(colorAt({0, 0}), kBlue);
  hero.send("Stop");
  advance(1s);
  // The ghosts have faded and only the hero is left.
  EXPECT_EQ(spritesDrawn(), 1);
}

TEST_F(DrawingTest, ParticlesComeAndGoWithoutTouchingTheRun) {
  add("{name: Sparks, Particles: {sprites: test/red/square, burst: 7, life: [0.3, 0.5]}}");
  // Particles are for show: neither their birth nor their end may change the state hash.
  const auto before = world().stateHash();
  step();
  EXPECT_EQ(spritesDrawn(), 7);
  advance(0.6s);
  EXPECT_EQ(spritesDrawn(), 0);
  EXPECT_EQ(world().stateHash(), before);
}

// The same L is listed in both directions. The point at 1.15 lies in its notch, within the band of
// 0.3, while 1.5 is beyond it.
TEST_F(DrawingTest, AShapeFillsEitherWindingWithBandsAround) {
  for (const char* points :
       {"[[0,0], [2,0], [2,1], [1,1], [1,2], [0,2]]", "[[0,2], [1,2], [1,1], [2,1], [2,0], [0,0]]"}) {
    const ObjectRef shape = add(fmt::format("{{name: Field, Outline: {}, Shape: {}}}", points,
                                            "{sprite: test/red/square, bands: [{width: 0.3, color: '#00ff00'}]}"));
    EXPECT_EQ(colorAt({0.5f, 1.5f}), kRed);
    EXPECT_EQ(colorAt({1.15f, 1.15f}), kGreen);
    EXPECT_EQ(colorAt({1.5f, 1.5f}), kBlue);
    shape.move({-3, 0});
    EXPECT_EQ(colorAt({-2.5f, 1.5f}), kRed);
    // Clears the view for the other winding.
    shape.setActive(false);
  }
}

TEST_F(DrawingTest, AClosedStrokeLeavesItsInsideAloneAndNeverDoublesItsPaint) {
  add("{name: Ring, Outline: [[-2,-2], [2,-2], [2,2], [-2,2]], Shape: {width: 1, color: '#ff000080'}}");
  EXPECT_EQ(colorAt({0, 0}), kBlue);
  EXPECT_NE(colorAt({2, 0}), kBlue);
  // The stroke is half transparent, so where two sides meet at a corner a second coat would give
  // another colour.
  EXPECT_EQ(colorAt({1.8f, 1.8f}), colorAt({2, 0}));
}

TEST_F(DrawingTest, AnUnknownSpriteIsAFaultAndSheetsBelongToTheirScene) {
  add("[{name: A, SpriteRenderer: test/red/square}, {name: B, SpriteRenderer: test/red/circle}]");
  // The unknown sprite costs one fault and leaves its neighbour in the list drawn from its sheet.
  EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr("no sprite \"test/red/circle\"")));
  EXPECT_EQ(service<Art>().sheetsInUse().size(), 1u);
  nameScene("Next");
  EXPECT_TRUE(service<Art>().sheetsInUse().empty());
}

}  // namespace
}  // namespace kordo
