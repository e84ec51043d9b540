/*
 * Checks how touches, keys, mouse and gamepad turn into the hero's movement, aim and action flags.
 * Two interpreters split the screen at x = 640: legs takes the left half, and aim the right half
 * with the cursor. Tests call begin() to build the pair afresh for one kind of input, feed a
 * device, step, and read the public fields of the two.
 */
#include "foundation/input/input_interpreter.h"
#include "foundation/state/hero_state.h"
#include "foundation/state/run_state.h"
#include "support/game_test.h"

namespace kordo {
namespace {

using Interpreter = SistemaControlMovil;

/// The left half of the screen steers and the right half aims.
class InputInterpreterTest : public GameTest {
protected:
  // Can be called many times in one test, as restart() clears the scene and legs and aim are then
  // pointed at the new pair. The input kind and the hero's control are set before the objects are
  // added, so that they start under them.
  void begin(Name inputKind) {
    restart();
    RunState::tipoEntrada = inputKind;
    HeroState::controlJugador = true;
    legs = add(R"([{name: Legs, SistemaControlMovil: {otherSistemaControlMovil: Rifle, xEnd: 0.5}},
                   {name: Rifle, FronterasMovimientoPuntero: {}, SistemaControlMovil:
                     {isCursor: true, otherSistemaControlMovil: Legs, fronterasMovimientoPuntero: ., xInit: 0.5}}])")
               .find<Interpreter>();
    aim = Interpreter::findAimInstance();
    aim->speed = 200;
    step();
  }

  void touch(Vec2 position, int frames = 1) {
    feed("<Touch>/0", position);
    step(frames);
  }

  Ref<Interpreter> legs;
  Ref<Interpreter> aim;
};

TEST_F(InputInterpreterTest, AQuickTouchIsATapOrASwipe) {
  // The longer axis decides the direction: (-70, 20) is a left swipe and (20, -70) a down swipe. A
  // move of (10, 10) is too short and stays a tap.
  const std::pair<Vec2, bool Interpreter::*> gestures[] = {{{10, 10}, &Interpreter::centerTapActionState},
                                                           {{70, 0}, &Interpreter::rightActionState},
                                                           {{-70, 20}, &Interpreter::leftActionState},
                                                           {{0, 70}, &Interpreter::upActionState},
                                                           {{20, -70}, &Interpreter::downActionState}};
  for (const auto& [swipe, expected] : gestures) {
    begin(input_kind::Touchscreen);
    touch({900, 300});
    touch(Vec2{900, 300} + swipe);
    release("<Touch>/0");
    step();
    // Looks at all five flags, so a gesture that raises a second one fails too.
    for (const auto& [other, flag] : gestures) EXPECT_EQ((*aim).*flag, flag == expected);
    // A swipe leaves the cursor at (640, 540), and a tap moves it.
    EXPECT_EQ(aim->mobileCursorPosition == Vec2(640, 540), expected != &Interpreter::centerTapActionState);
  }
}

TEST_F(InputInterpreterTest, AFingerBelongsToTheZoneWhereItBegan) {
  begin(input_kind::Touchscreen);
  touch({600, 300});
  // The finger has crossed x = 640 into the aiming half, but it began at 600 and goes on steering.
  touch({1000, 300}, 20);
  EXPECT_EQ(legs->movementDirectionNormalized, Vec2(1, 0));
  EXPECT_FALSE(aim->autoFireActive);

  feed("<Touch>/1", {700, 100});
  step();
  feed("<Touch>/1", {1270, 700});
  step(20);
  EXPECT_TRUE(aim->autoFireActive);
  // The finger is at (1270, 700), but the cursor stops at 95 percent of each side: 0.95 * 1280 =
  // 1216 and 0.95 * 720 = 684.
  EXPECT_THAT(aim->mobileCursorPosition, IsNear(Vec2(1216, 684), 0.01f));
}

TEST_F(InputInterpreterTest, EveryBindingWorksBeforeAnyDeviceHasBeenNoticed) {
  const struct {
    const char* control;
    bool Interpreter::*flag;
    // Buttons need no more than this default. The wheel rows give their own value because the
    // wheel turns along y, and both directions raise the same flag.
    Vec2 value{1, 0};
  } bindings[] = {{"<Keyboard>/shift", &Interpreter::downActionState},
                  {"<Gamepad>/leftShoulder", &Interpreter::downActionState},
                  {"<Mouse>/leftButton", &Interpreter::centerTapActionState},
                  {"<Gamepad>/rightShoulder", &Interpreter::centerTapActionState},
                  {"<Keyboard>/space", &Interpreter::rightActionState},
                  {"<Mouse>/rightButton", &Interpreter::rightActionState},
                  {"<Gamepad>/rightTrigger", &Interpreter::rightActionState},
                  {"<Mouse>/middleButton", &Interpreter::upActionState},
                  {"<Gamepad>/leftTrigger", &Interpreter::upActionState},
                  {"<Gamepad>/buttonSouth", &Interpreter::leftActionState},
                  {"<Mouse>/scroll", &Interpreter::leftActionState, {0, 1}},
                  {"<Mouse>/scroll", &Interpreter::leftActionState, {0, -1}}};
  for (const auto& each : bindings) {
    begin({});
    feed(each.control, each.value);
    step();
    EXPECT_TRUE((*aim).*each.flag) << each.control;
    // The first input also settles the input kind: gamepad controls must set it to Gamepad, and
    // the keyboard and mouse must not.
    EXPECT_EQ(RunState::tipoEntrada == input_kind::Gamepad, std::string_view(each.control).starts_with("<Gamepad>"));
  }
}

TEST_F(InputInterpreterTest, AStickStrugglesOnlyWhileItIsPushed) {
  begin(input_kind::Gamepad);
  // Without control of the hero, input counts as struggling. A stick at rest for a whole second
  // must not.
  HeroState::controlJugador = false;
  advance(1s);
  EXPECT_FALSE(aim->intentandoEscapar);
  feed("<Gamepad>/rightStick", {0, 1});
  advance(0.3s);
  EXPECT_TRUE(aim->intentandoEscapar);
}

/// A trap counts a tap or a struggle, whichever comes, as the hero's press.
TEST_F(InputInterpreterTest, OneFirePressIsOneStruggleOnEveryDevice) {
  const std::pair<Name, const char*> devices[] = {{input_kind::Pc, "<Mouse>/leftButton"},
                                                  {input_kind::Gamepad, "<Gamepad>/rightShoulder"},
                                                  {input_kind::Touchscreen, "<Touch>/0"}};
  for (const auto& [kind, control] : devices) {
    begin(kind);
    HeroState::controlJugador = false;
    int presses = 0;
    for (int frame = 0; frame < 60; ++frame) {
      // The touch lands in the right half, so that it belongs to aim.
      if (frame == 0) feed(control, kind == input_kind::Touchscreen ? Vec2{900, 300} : Vec2{1, 0});
      if (frame == 6) release(control);
      step();
      // Taking a flag also clears it, so one left raised is not counted again in the next frame.
      // This one is taken in a statement of its own, because inside the || below it would be
      // skipped whenever the other is raised.
      const bool tapped = std::exchange(aim->centerTapActionState, false);
      if (std::exchange(aim->intentandoEscapar, false) || tapped) ++presses;
    }
    // The control is held for six frames and let go for the rest. A device that reported both the
    // press and the release would give 2.
    EXPECT_EQ(presses, 1) << control;
  }
}

}  // namespace

}  // namespace kordo
