/*
 * Checks how canvases place, order, draw and fade what they hold. A test builds its scene from
 * YAML with add(), changes the screen, a camera, the language or the time scale, and reads the
 * outcome. Places are read as pixels through pixelOf(), and texts through wordsDrawn(), which
 * composes a fresh picture at each call and keeps the drawing order.
 */
#include "engine/ui/canvas.h"

#include "engine/graphics/camera.h"
#include "engine/physics/collider.h"
#include "engine/physics/line_cast.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "support/game_test.h"

namespace kordo {
namespace {

using CanvasTest = GameTest;

Vec2 pixelOf(ObjectRef object) { return Canvas::toScreen().point(object.position()); }

std::vector<std::string> wordsDrawn() {
  std::vector<std::string> words;
  // The list is held in a local so that it outlives the loop, since get_if points into its
  // commands.
  const DrawList picture = service<Drawing>().compose();
  for (const DrawCommand& command : picture.commands()) {
    if (const auto* text = std::get_if<TextCommand>(&command)) words.push_back(text->lettering.text);
  }
  return words;
}

TEST_F(CanvasTest, AnchorsHoldAtEveryShapeOfScreen) {
  const ObjectRef canvas = add(R"(
    Canvas: {}
    children:
      - name: Group
        children: [{name: Corner, active: false, at: [-40, -20], UiRect: top_right}]
      - {name: Middle, at: [100, 0]})");
  struct Case {
    Vec2 screen, corner, middle;
  };
  // Canvas units grow by the smaller of width / 1280 and height / 720. At 640x480 that is 0.5, so
  // Corner's offset of (-40, -20) shrinks to (-20, -10) and lands on (620, 470). At 3360x1440 it
  // is 2, and Middle lands on 1680 + 200 = 1880.
  for (const Case& each : {Case{{1280, 720}, {1240, 700}, {740, 360}}, Case{{640, 480}, {620, 470}, {370, 240}},
                           Case{{3360, 1440}, {3280, 1400}, {1880, 720}}}) {
    world().setScreenSize(each.screen);
    step();
    EXPECT_THAT(pixelOf(canvas.descendant("Group/Corner")), IsNear(each.corner, 0.01f));
    EXPECT_THAT(pixelOf(canvas.child("Middle")), IsNear(each.middle, 0.01f));
  }
}

TEST_F(CanvasTest, ItsObjectsMoveByPositionAndIgnoreTheWorld) {
  const ObjectRef carrier = add(R"(
    children:
      - name: Canvas
        at: [0, 12]
        Canvas: {}
        children:
          - {name: Slot, at: [50, -50], UiRect: top_left}
          - {name: Frame, UiRect: bottom, BoxCollider: {size: [4000, 80]}})");
  const ObjectRef slot = carrier.descendant("Canvas/Slot");
  const ObjectRef frame = carrier.descendant("Canvas/Frame");
  carrier.setPosition({3, 70});
  frame.setPosition(slot.position());
  step();
  // Slot is 50 in from the left and 50 down from the top, so 720 - 50 = 670, wherever the carrier
  // has gone.
  EXPECT_THAT(pixelOf(frame), IsNear(Vec2(50, 670), 0.01f));
  // The box is 4000 wide and would cross this line if canvas colliders took part in world casts.
  EXPECT_FALSE(lineCast({0, -500}, {0, 500}));
}

TEST_F(CanvasTest, DrawsInOrderAndOnlyWhileItsCameraIsOn) {
  const ObjectRef camera = add(R"(
    - {name: Eye, Camera: {depth: 1}}
    - {Canvas: {order: 2}, Text: front}
    - Canvas: {order: 1}
      children: [{Text: parent, children: [{Text: child}]}, {Text: hidden, active: false}, {Text: sibling}]
    - {Canvas: {order: 9, camera: Eye}, Text: seen})");
  // The canvas with a camera comes first in spite of its order of 9. The others follow by order,
  // and a child is drawn before its parent's next sibling.
  EXPECT_THAT(wordsDrawn(), testing::ElementsAre("seen", "parent", "child", "sibling", "front"));
  camera.get<Camera>().setEnabled(false);
  EXPECT_THAT(wordsDrawn(), testing::ElementsAre("parent", "child", "sibling", "front"));
}

TEST_F(CanvasTest, TextsAndPicturesFollowTheLanguage) {
  const ObjectRef sign = add("{Canvas: {}, Text: {key: hud.music}, Image: {translated: 'hud/pause/title_{es,en}'}}");
  Texts::language = Texts::kSpanish;
  EXPECT_THAT(wordsDrawn(), testing::ElementsAre("Música"));
  EXPECT_EQ(sign.get<Image>().sprite().id(), "title_es");
  Texts::language = Texts::kFrench;
  EXPECT_THAT(wordsDrawn(), testing::ElementsAre("Musique"));
  // There is no French picture among {es,en}, so the English one is shown.
  EXPECT_EQ(sign.get<Image>().sprite().id(), "title_en");

  add("Text: {key: hud.no_such_line}");
  EXPECT_THAT(takeErrors(), testing::ElementsAre(testing::HasSubstr("hud.no_such_line")));
}

TEST_F(CanvasTest, OnlyRealTimeFadesRunWhilePaused) {
  const ObjectRef both = add("{Image: {}, Text: a}");
  Graphic& inGameTime = both.get<Image>();
  Graphic& inRealTime = both.get<Text>();
  inGameTime.fadeTo(0, 2s);
  inRealTime.fadeTo(0, 2s, Timing::Real);
  advance(0.5s);
  setTimeScale(0);
  step(60);
  // Half a second of a two second fade leaves 0.75. The 60 paused steps add one real second, so
  // the real-time fade alone goes on to 1 - 1.5 / 2 = 0.25.
  EXPECT_NEAR(inGameTime.opacity(), 0.75f, 0.01f);
  EXPECT_NEAR(inRealTime.opacity(), 0.25f, 0.01f);
  // Setting the opacity ends the fade. If it ran on, the next second would bring it to 0.
  inRealTime.setOpacity(1);
  step(60);
  EXPECT_EQ(inRealTime.opacity(), 1);
}

}  // namespace
}  // namespace kordo
