/*
 * Feeds SDL events through the feeder and checks what the game's input reports after one step.
 * Pointer events go straight into SDL's queue, while gamepad input comes from a virtual joystick
 * whose state SDL turns into events when polled. Both take effect in nextFrame, so a change has to
 * come before that call and its check after it.
 */
#include "platform/input_feeder.h"

#include "engine/input/input.h"
#include "support/game_test.h"

namespace kordo {
namespace {

/// The feeder on a window that shows nothing, half the size of the game's screen, as on a high-DPI display.
class InputFeederTest : public GameTest {
protected:
  void SetUp() override {
    // Override priority beats a video driver set in the environment, which a plain hint would not.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "dummy", SDL_HINT_OVERRIDE);
    // SDL otherwise drops joystick input while none of the program's windows has the keyboard
    // focus.
    SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
    ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO | SDL_INIT_GAMECONTROLLER), 0) << SDL_GetError();
    feeder_.emplace(*SDL_CreateWindow("", 0, 0, 640, 360, 0), input().devices());
    // Takes in the events that start-up queued, such as those of gamepads already connected.
    nextFrame();
  }

  void TearDown() override {
    // The feeder was built on a window that SDL_Quit destroys, so it has to go first.
    feeder_.reset();
    SDL_Quit();
  }

  void nextFrame() {
    for (SDL_Event event; SDL_PollEvent(&event);) feeder_->handle(event, screenSize());
    step();
  }

private:
  std::optional<InputFeeder> feeder_;
};

TEST_F(InputFeederTest, AClickLandsInScreenPixelsFromTheBottomLeft) {
  SDL_Event click{
      .button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_LEFT, .state = SDL_PRESSED, .x = 100, .y = 60}};
  SDL_PushEvent(&click);
  nextFrame();
  EXPECT_TRUE(input().pointer().down);
  // The window is doubled to the screen: x is 100 * 2 = 200, and y, counted from the bottom, is
  // 720 - 60 * 2 = 600.
  EXPECT_EQ(input().pointerPosition(), Vec2(200, 600));
}

TEST_F(InputFeederTest, AGamepadCanBePluggedInAndPulledOutMidStride) {
  // Gamepads connected to the machine count too, so the test compares against this number and not
  // against zero.
  const int others = input().gamepadCount();
  const int device = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                               SDL_CONTROLLER_BUTTON_MAX, 0);
  nextFrame();
  ASSERT_EQ(input().gamepadCount(), others + 1);

  // SDL finds a joystick by instance ID once it has been opened, so this relies on the feeder
  // having opened it in the frame before.
  SDL_Joystick* pad = SDL_JoystickFromInstanceID(SDL_JoystickGetDeviceInstanceID(device));
  // SDL's vertical axis grows downwards, so its minimum is the stick pushed fully up, (0, 1) in
  // the game.
  SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_LEFTY, SDL_JOYSTICK_AXIS_MIN);
  SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_RIGHTX, SDL_JOYSTICK_AXIS_MAX / 10);
  SDL_JoystickSetVirtualButton(pad, SDL_CONTROLLER_BUTTON_A, SDL_PRESSED);
  nextFrame();
  EXPECT_EQ(input().stick(Stick::Left), Vec2(0, 1));
  EXPECT_EQ(input().stick(Stick::Right), Vec2(0, 0)) << "A little drift is no movement.";
  EXPECT_TRUE(input().padButton(PadButton::South).down);

  // The stick is still pushed and the button still held here, so the checks below show that
  // unplugging lets go of both.
  SDL_JoystickDetachVirtual(device);
  nextFrame();
  EXPECT_EQ(input().gamepadCount(), others);
  EXPECT_EQ(input().stick(Stick::Left), Vec2(0, 0));
  EXPECT_FALSE(input().padButton(PadButton::South).held);
}

}  // namespace
}  // namespace kordo
