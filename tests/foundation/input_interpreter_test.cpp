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
    for (const auto& [other, flag] : gestures) EXPECT_EQ((*aim).*flag, flag == expected);
    EXPECT_EQ(aim->mobileCursorPosition == Vec2(640, 540), expected != &Interpreter::centerTapActionState);
  }
}

TEST_F(InputInterpreterTest, AFingerBelongsToTheZoneWhereItBegan) {
  begin(input_kind::Touchscreen);
  touch({600, 300});
  touch({1000, 300}, 20);
  EXPECT_EQ(legs->movementDirectionNormalized, Vec2(1, 0));
  EXPECT_FALSE(aim->autoFireActive);

  feed("<Touch>/1", {700, 100});
  step();
  feed("<Touch>/1", {1270, 700});
  step(20);
  EXPECT_TRUE(aim->autoFireActive);
  EXPECT_THAT(aim->mobileCursorPosition, IsNear(Vec2(1216, 684), 0.01f));
}

TEST_F(InputInterpreterTest, EveryBindingWorksBeforeAnyDeviceHasBeenNoticed) {
  const std::pair<const char*, bool Interpreter::*> bindings[] = {
      {"<Keyboard>/shift", &Interpreter::downActionState},
      {"<Keyboard>/space", &Interpreter::rightActionState},
      {"<Mouse>/leftButton", &Interpreter::centerTapActionState},
      {"<Mouse>/middleButton", &Interpreter::upActionState},
      {"<Gamepad>/buttonSouth", &Interpreter::leftActionState},
      {"<Gamepad>/leftTrigger", &Interpreter::upActionState}};
  for (const auto& [control, flag] : bindings) {
    begin({});
    press(control);
    step();
    EXPECT_TRUE((*aim).*flag) << control;
    EXPECT_EQ(RunState::tipoEntrada == input_kind::Gamepad, std::string_view(control).starts_with("<Gamepad>"));
  }
}

TEST_F(InputInterpreterTest, AGamepadStrugglesOnlyWhenItIsWorked) {
  begin(input_kind::Gamepad);
  HeroState::controlJugador = false;
  advance(1s);
  EXPECT_FALSE(aim->intentandoEscapar);
  feed("<Gamepad>/rightStick", {0, 1});
  advance(0.3s);
  EXPECT_TRUE(aim->intentandoEscapar);
}

}  // namespace

}  // namespace kordo
