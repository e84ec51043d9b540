/*
 * Paints a small scene of layered ground shapes, changes it step by step, and after each change
 * compares the running renderer's picture with one from a renderer made on the spot. Changes build
 * on one another, because one scene and one camera live through a whole test. Each state is drawn
 * twice in a row, so both the frame that handles a change and the one that follows it are checked.
 */
#include "engine/graphics/art.h"
#include "engine/graphics/camera.h"
#include "support/picture_test.h"

namespace kordo {
namespace {

/// The renderer keeps the ground from frame to frame; whatever happens, its pictures must be those of a renderer
/// that paints each frame from nothing.
class StillGroundTest : public PictureTest {
protected:
  StillGroundTest() {
    add("{name: Field, Outline: [[-30,-30], [30,-30], [30,30], [-30,30]],"
        " Shape: {color: '#40a040', sprite: test/white/dot, scale: 0.7, tint: '#ffffff80'}}");
    add("{name: Road, Outline: {points: [[-3,-30], [-1,0], [-2.5,30]], smooth: true, closed: false},"
        " Shape: {width: 1.3, color: '#d9b671', bands: [{width: 0.3, color: '#00000040', shift: [0.1, -0.2]}],"
        " lines: [{width: 0.2, color: '#ffffff', dash: [0.5, 0.7]}]}}");
    add("{name: River, Outline: [[1,-30], [2.6,-30], [3.3,30], [1.8,30]],"
        " Shape: {color: '#3070c0', sprite: test/white/dot, scale: 1.3, tint: '#ffffff60', scroll: [0.13, 0.4]}}");
    beach = add("{name: Beach, Outline: [[2.37,-30], [30,-30], [30,-1.21], [2.1,-0.7]], Shape: {color: '#e0d090'}}");
    pond = add("{name: Pond, at: [-4.5, 1], Outline: [[0,0], [3,0], [3.3,2.2], [0,2]], Shape: {color: '#2050a080'}}");
  }

  /// Paints a frame both ways. Edges may come out a step apart where the ground is painted in pieces.
  void expectSameAsFresh(const std::string& after) {
    // The step draws the frame with the running renderer, and `compose()` below describes the same
    // moment, so nothing may advance between the two.
    step();
    const Bitmap kept = picture();
    Renderer fresh(assets);
    // The new renderer is handed the sheets already in use, so that both paint from the same
    // sprites.
    fresh.keepSheets(service<Art>().sheetsInUse());
    const Bitmap painted = fresh.paint(service<Drawing>().compose());
    // A fatal failure here leaves just this helper, so the test goes on with its next change.
    ASSERT_EQ(kept.size(), painted.size()) << after;
    const PictureDifference apart = difference(kept, painted);
    EXPECT_LE(apart.most, 1) << apart.pixels << " pixels differ after " << after;
  }

  // Offsets are relative and add up: after `{0, 0.35}` and `{0.15, -0.6}` the view stands `{0.15,
  // -0.25}` from its start.
  void moveView(Vec2 offset) { mainCamera().object().move(offset); }

  ObjectRef beach;
  ObjectRef pond;
  // Empty until the step that puts an object beneath the ground fills it; the step that hides that
  // object must come later.
  ObjectRef below;
};

TEST_F(StillGroundTest, KeptGroundFollowsTheViewAndEveryChange) {
  const std::vector<std::pair<std::string, std::function<void()>>> happenings{
      {"a still view", [] {}},
      {"another still frame", [] {}},
      {"a step up",
       [&] {
         moveView({0, 0.35f});
       }},
      {"a step down and to the right",
       [&] {
         moveView({0.15f, -0.6f});
       }},
      {"a step to the left",
       [&] {
         moveView({-0.4f, 0});
       }},
      {"half a pixel",
       [&] {
         moveView({0.025f, 0.025f});
       }},
      {"a jump past the screen",
       [&] {
         moveView({3, 14});
       }},
      {"a frame after the jump",
       [&] {
         moveView({0, 0.05f});
       }},
      {"the pond moving",
       [&] {
         pond.move({0.5f, 0.1f});
       }},
      {"the pond hidden", [&] { pond.setActive(false); }},
      {"the pond back", [&] { pond.setActive(true); }},
      {"a patch appearing on the road",
       [&] { add("{name: Patch, at: [-1.5, 0], Outline: [[0,0], [1,0], [1,1], [0,1]], Shape: {color: '#ff00ff'}}"); }},
      {"the beach going", [&] { beach.setActive(false); }},
      {"something beneath the ground",
       [&] { below = add("{name: Below, at: [1, 1], SpriteRenderer: {sprite: test/red/square, order: -100}}"); }},
      {"nothing beneath it again", [&] { below.setActive(false); }},
      {"a zoom", [&] { mainCamera().setSize(4.3f); }},
      {"a step at that zoom",
       [&] {
         moveView({0, 0.3f});
       }},
      {"a smaller window",
       [&] {
         world().setScreenSize({160, 120});
       }},
      {"a step in it",
       [&] {
         moveView({0.1f, 0.2f});
       }},
  };
  for (const auto& [what, happen] : happenings) {
    happen();
    expectSameAsFresh(what);
    // Nothing has changed since the last comparison, so this catches ground that was stored
    // wrongly while the change was handled.
    expectSameAsFresh("a frame of " + what);
  }
}

TEST_F(StillGroundTest, AWindowThatChangesSizeBeforeTheViewMoves) {
  // Two still frames come first, so that there is ground from the old size to keep when the window
  // changes.
  expectSameAsFresh("a still view");
  expectSameAsFresh("another still frame");
  for (const glm::ivec2 size : {glm::ivec2(160, 120), glm::ivec2(240, 180)}) {
    world().setScreenSize(size);
    expectSameAsFresh(fmt::format("a window of {}x{}", size.x, size.y));
    expectSameAsFresh("a frame in it");
  }
}

}  // namespace
}  // namespace kordo
