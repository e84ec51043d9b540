/*
 * Drives buttons, text fields and scroll views through simulated devices, as a player would.
 * addCanvas() hooks every button it finds so that a click adds the button's name to clicks_, and
 * takeClicks() hands that list over and empties it. Where the keys or the gamepad stand is read
 * through selection(). Positions are in pixels of a 1280x720 screen, whose middle (640, 360) is
 * the origin of a canvas.
 */
#include "engine/input/input.h"
#include "engine/ui/button.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text_field.h"
#include "engine/ui/ui.h"
#include "support/game_test.h"

namespace kordo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class WidgetTest : public GameTest {
protected:
  /// Adds a canvas, and notes the name of each of its buttons that is clicked.
  ObjectRef addCanvas(const std::string& yaml) {
    const ObjectRef canvas = add(yaml);
    // Buttons added to the canvas after this loop are not noted.
    for (const Ref<Button>& button : canvas.findAllInChildren<Button>()) {
      button->clicked.add(button.get(), [this, button] { clicks_.push_back(button->object().name().str()); });
    }
    return canvas;
  }

  /// Play at (640, 460), with Less and More side by side at (540, 360) and (740, 360), and Quit at (640, 260).
  ObjectRef addMenu() {
    return addCanvas(R"(
      Canvas: {}
      children:
        - UiRect: {size: [120, 60]}
          Button: {}
          each:
            - {name: Play, at: [0, 100]}
            - {name: Less, at: [-100, 0]}
            - {name: More, at: [100, 0]}
            - {name: Quit, at: [0, -100]})");
  }

  // Leaves the list empty, so each check sees just the clicks made since the one before.
  std::vector<std::string> takeClicks() { return std::exchange(clicks_, {}); }
  static Name selection() { return ui().selected() ? ui().selected()->object().name() : Name(); }

  // Uses finger 1, which leaves finger 0 free to be held down meanwhile. The step after each place
  // lets the press and the move arrive in separate frames, and the finger lifts at the second
  // place.
  void slideFinger(Vec2 from, Vec2 to) {
    for (const Vec2 place : {from, to}) {
      feed("<Touch>/1", place);
      step();
    }
    release("<Touch>/1");
    step();
  }

private:
  std::vector<std::string> clicks_;
};

TEST_F(WidgetTest, EveryDevicePressesButtonsWhileTimeStandsStill) {
  addMenu();
  setTimeScale(0);
  tap("<Keyboard>/enter");
  click({540, 360});
  feed("<Touch>/0", {10, 10});  // Another finger is already down.
  // More covers 680 to 800 across and 330 to 390 up, so the finger slides but never leaves it.
  slideFinger({740, 360}, {770, 370});
  tap("<Gamepad>/dpad/down");
  tap("<Gamepad>/buttonSouth");
  EXPECT_THAT(takeClicks(), ElementsAre("Play", "Less", "More", "Quit"));
}

TEST_F(WidgetTest, APressCountsOnlyOnOneLiveButtonFromStartToEnd) {
  const ObjectRef menu = addMenu();
  // The first slide leaves Less for More, and the second begins on empty canvas. Neither has one
  // button at both ends.
  slideFinger({540, 360}, {740, 360});
  slideFinger({10, 10}, {740, 360});
  menu.child("Less").get<Button>().setInteractable(false);
  click({540, 360});
  feed("<Touch>/0", {640, 460});
  step();
  // Play goes while the finger is still on it, so the release has nothing left to click.
  menu.child("Play").destroy();
  step();
  release("<Touch>/0");
  step();
  EXPECT_THAT(takeClicks(), IsEmpty());
}

TEST_F(WidgetTest, ArrowsMoveToTheNearestButtonThatWay) {
  const ObjectRef menu = addMenu();
  EXPECT_EQ(selection(), "Play");
  // Each row starts from where the last one ended. With no button further that way, the selection
  // stays, as with the first up and the second left.
  const std::pair<const char*, Name> walk[] = {
      {"upArrow", "Play"}, {"leftArrow", "Less"}, {"leftArrow", "Less"}, {"downArrow", "Quit"}, {"rightArrow", "More"}};
  for (const auto& [key, reached] : walk) {
    tap(std::string("<Keyboard>/") + key);
    EXPECT_EQ(selection(), reached) << key;
  }
  menu.child("More").setActive(false);
  // Quit was selected just before More.
  EXPECT_EQ(selection(), "Quit");
}

TEST_F(WidgetTest, AModalCanvasTakesAllInputAndGivesTheSelectionBack) {
  addMenu().child("More").get<Button>().select();
  const ObjectRef dialog = addCanvas(R"(
    Canvas: {order: 1, modal: true}
    children: [{name: Fine, at: [0, 300], UiRect: {size: [80, 40]}, Button: {}}])");
  // This is where Play lies, under the modal canvas.
  click({640, 460});
  tap("<Keyboard>/downArrow");
  tap("<Keyboard>/enter");
  EXPECT_THAT(takeClicks(), ElementsAre("Fine"));
  dialog.setActive(false);
  EXPECT_EQ(selection(), "More");
}

TEST_F(WidgetTest, KeysMeantForTheHeroNeverReachButtons) {
  addCanvas("{Canvas: {navigable: false}, children: [{name: Roll, UiRect: {size: [80, 80]}, Button: {}}]}");
  tap("<Keyboard>/space");
  EXPECT_THAT(takeClicks(), IsEmpty());

  // The key goes down before the menu exists and stays down for two seconds, yet it must not move
  // the selection off Play.
  press("<Keyboard>/s");
  step();
  addMenu();
  advance(2s);
  EXPECT_EQ(selection(), "Play");
}

TEST_F(WidgetTest, ATextFieldTakesWholeCharactersUntilEnter) {
  TextField& field = add(R"(
    Canvas: {}
    children: [{UiRect: {size: [200, 40]}, Text: "4", TextField: {label: ., limit: 4}}])")
                         .childAt(0)
                         .get<TextField>();
  click({640, 360});
  input().devices().type("2añ7");
  step();
  // The limit counts characters and not bytes: ñ takes two bytes in UTF-8, yet it still fits as
  // the fourth character, and the 7 is dropped.
  EXPECT_EQ(field.text(), "42añ");
  tap("<Keyboard>/backspace");
  tap("<Keyboard>/enter");
  input().devices().type("9");
  step();
  // Backspace took the whole ñ, and Enter ended the typing before the 9.
  EXPECT_EQ(field.text(), "42a");
}

TEST_F(WidgetTest, DraggingPastTheThresholdScrollsInsteadOfClicking) {
  const ObjectRef view = addCanvas(R"(
    Canvas: {}
    children:
      - UiRect: {size: [200, 200]}
        ScrollBar: {}
        ScrollView: {content: List, bar: .}
        children:
          - name: List
            UiRect: {anchor: top, pivot: top, size: [200, 600]}
            children:
              - {name: First, at: [0, -100], UiRect: {anchor: top, size: [200, 100]}, Button: {}}
              - {name: Clipped, at: [0, -300], UiRect: {anchor: top, size: [200, 100]}, Button: {}})")
                             .childAt(0);
  ui().setDragThreshold(12);
  // A move of 10 is under the threshold of 12, so it is still a click on First and scrolls
  // nothing.
  slideFinger({640, 360}, {640, 370});
  // Clipped would be here, but the view ends at y = 260.
  click({640, 160});
  slideFinger({640, 360}, {640, 400});
  EXPECT_THAT(takeClicks(), ElementsAre("First"));
  // The list can travel 600 - 200 = 400, and the bar reads 1 at the top. The drag of 40 counts in
  // full, threshold included: 1 - 40 / 400 = 0.9.
  EXPECT_NEAR(view.get<ScrollBar>().value(), 0.9f, 0.001f);

  // A value below 0 is held at 0, the bottom, where the list has moved up by its full 400.
  view.get<ScrollBar>().setValue(-1);
  step();
  EXPECT_EQ(view.child("List").localPosition().y, 400);
}

}  // namespace
}  // namespace kordo
