/*
 * Feeds raw control events and reads them back a step at a time as buttons, axes, touches and a
 * pointer. Events wait until the next step, and a press and its release are never merged into one.
 */
#include "engine/input/input.h"

#include "support/game_test.h"

namespace kordo {
namespace {

using InputTest = GameTest;

// Writes down, held and up as D, H and U, with a dash for what is not so.
std::string spelt(ButtonState state) {
  return std::string(state.down ? "D" : "-") + (state.held ? "H" : "-") + (state.up ? "U" : "-");
}

TEST_F(InputTest, TapsWithinOneFrameAreEachSeen) {
  for (int i = 0; i < 2; ++i) {
    press("<Keyboard>/o");
    release("<Keyboard>/o");
  }
  // Both taps arrive before the first step and are spread over four, so that neither is lost.
  for (const char* expected : {"DH-", "--U", "DH-", "--U", "---"}) {
    step();
    EXPECT_EQ(spelt(input().key(Key::O)), expected);
  }
}

TEST_F(InputTest, ANamedButtonIsHeldWhileAnyOfItsControlsIs) {
  press("<Mouse>/leftButton");
  press("<Gamepad2>/rightShoulder");
  step();
  release("<Mouse>/leftButton");
  step();
  // The shoulder button still holds Fire, while a reader of keyboard and mouse alone sees it let
  // go.
  EXPECT_EQ(spelt(input().button("Fire")), "-H-");
  EXPECT_EQ(spelt(input().button("Fire", Devices::keyboardAndMouse())), "--U");

  // Gamepads count from 0 here, so this is Gamepad2. Pulling it out releases what it held.
  input().devices().plugGamepad(1, false);
  step();
  EXPECT_EQ(spelt(input().button("Fire")), "--U");
  EXPECT_EQ(input().gamepadCount(), 0);
}

TEST_F(InputTest, AxesFollowKeysAndSticks) {
  press("<Keyboard>/a");
  feed("<Gamepad>/leftStick", {0, 0.6F});
  step();
  EXPECT_EQ(input().axis("Horizontal"), -1);
  EXPECT_EQ(input().axis("Vertical"), 0) << "The first gamepad is the first hero's.";
  EXPECT_EQ(input().axis("MenuVertical"), 0.6F);

  // An unknown axis reads as 0 and is reported.
  EXPECT_EQ(input().axis("Sideways"), 0);
  EXPECT_THAT(takeErrors(), testing::SizeIs(1));
}

TEST_F(InputTest, AFlickKeepsItsStartAndEndAndWorksThePointerButNotTheMouse) {
  feed("<Touch>/3", {100, 100});
  feed("<Touch>/3", {300, 100});
  release("<Touch>/3");

  // The move and the release share the second step, so the touch ends where the finger left. The
  // pointer follows it, but the mouse button and movement stay untouched.
  step();
  EXPECT_THAT(input().touches(), testing::ElementsAre(testing::FieldsAre(3, Vec2(100, 100), TouchPhase::Began)));
  EXPECT_EQ(spelt(input().pointer()), "DH-");
  EXPECT_EQ(spelt(input().mouseButton(MouseButton::Left)), "---");
  step();
  EXPECT_THAT(input().touches(), testing::ElementsAre(testing::FieldsAre(3, Vec2(300, 100), TouchPhase::Ended)));
  EXPECT_EQ(spelt(input().pointer()), "--U");
  EXPECT_EQ(input().pointerPosition(), Vec2(300, 100));
  EXPECT_EQ(input().mouseDelta(), Vec2(0, 0));
  step();
  EXPECT_THAT(input().touches(), testing::IsEmpty());
}

// Names are matched by case, so the key is w and not W, and numbers beyond the supported devices
// and fingers are refused.
TEST(ControlTest, RefusesWhatIsNoControl) {
  for (const char* path :
       {"", "w", "<Keyboard>/", "<Keyboard>/W", "<Mouse>/scrolls", "<Gamepad5>/start", "<Touch>/10"}) {
    EXPECT_FALSE(Control::parse(path)) << path;
  }
}

}  // namespace
}  // namespace kordo
