/*
 * Checks which actions the controls trigger, how Move picks among its sources, and what enabling
 * and callbacks do. The fixture enables one controller, and the tests feed devices, step a frame
 * and then read the actions. A fed value stays until it is changed or released, so later checks in
 * a test build on earlier input.
 */
#include "foundation/input/kordo_universal_controller.h"

#include "support/game_test.h"

namespace kordo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class ControllerTest : public GameTest {
protected:
  ControllerTest() { controller.Enable(); }

  // Names all the actions triggered in the current frame, so that a check with ElementsAre also
  // fails when a control sets off a second action.
  std::vector<std::string> triggered() const {
    std::vector<std::string> names;
    for (const Action& action : controller) {
      if (action.triggered()) names.push_back(action.name());
    }
    return names;
  }

  // Must be declared before actions, whose initializer calls it.
  KordoUniversalController controller;
  KordoControllerActions actions = controller.KordoController();
};

TEST_F(ControllerTest, EachControlTriggersItsActionOnce) {
  const std::pair<const char*, const char*> cases[] = {{"<Keyboard>/shift", "Rotate"},
                                                       {"<Keyboard>/space", "WeaponChange"},
                                                       {"<Keyboard>/escape", "Pause"},
                                                       {"<Mouse>/leftButton", "Fire"},
                                                       {"<Mouse>/middleButton", "PowerUpOn"},
                                                       {"<Mouse>/scroll/up", "SlidePowerUp"},
                                                       {"<Mouse>/scroll/down", "SlidePowerUp"},
                                                       {"<Gamepad>/rightTrigger", "WeaponChange"},
                                                       {"<Gamepad3>/buttonSouth", "ChangePowerUp"}};
  for (const auto& [control, action] : cases) {
    press(control);
    step();
    EXPECT_THAT(triggered(), ElementsAre(action)) << control;
    // The control is still held in this second frame, and holding must not trigger again.
    step();
    EXPECT_THAT(triggered(), IsEmpty()) << control;
    // No step follows, so the release reaches the controller in the same frame as the next
    // control's press.
    release(control);
  }
}

TEST_F(ControllerTest, MoveTakesTheStrongestOfKeysStickAndDpad) {
  feed("<Gamepad>/leftStick", {0.3F, 0});
  step();
  EXPECT_EQ(actions.Move().value(), Vec2(0.3F, 0));
  // The stick still reads 0.3, and the D-pad wins with a length of 1.
  feed("<Gamepad>/dpad", {0, -1});
  step();
  EXPECT_EQ(actions.Move().value(), Vec2(0, -1));
  press("<Keyboard>/w");
  press("<Keyboard>/a");
  step();
  // Two keys together give (-1, 1), which is not scaled down to length 1 and so outdoes the D-pad.
  EXPECT_EQ(actions.Move().value(), Vec2(-1, 1));

  // The keys are still held but no longer heard, so the D-pad is the strongest again. The mask
  // below then leaves just the stick.
  controller.setDevices(Devices::gamepad(0));
  step();
  EXPECT_EQ(actions.Move().value(), Vec2(0, -1));
  controller.setBindingMask(ActionBinding{.path = "<Gamepad>/leftStick"});
  step();
  EXPECT_EQ(actions.Move().value(), Vec2(0.3F, 0));
}

TEST_F(ControllerTest, AButtonHeldSinceBeforeItWasEnabledDoesNotCount) {
  press("<Mouse>/leftButton");
  press("<Keyboard>/d");
  step(2);
  EXPECT_TRUE(actions.Fire().inProgress());

  controller.Disable();
  step();
  EXPECT_EQ(actions.Move().value(), Vec2(0, 0));
  controller.Enable();
  step();
  // Fire needs a fresh press after Enable(), while Move takes the key that is still down at its
  // present value.
  EXPECT_FALSE(actions.Fire().inProgress());
  EXPECT_EQ(actions.Move().value(), Vec2(1, 0));
}

TEST_F(ControllerTest, AReceiverHearsEachPhaseOnceUntilItIsRemoved) {
  // Only OnFire records, so heard holds nothing from the other actions.
  struct Receiver : IKordoControllerActions {
    void OnFire(const ActionContext& context) override { heard.push_back(context.phase); }
    void OnMove(const ActionContext&) override {}
    void OnPoint(const ActionContext&) override {}
    void OnRotate(const ActionContext&) override {}
    void OnWeaponChange(const ActionContext&) override {}
    void OnPowerUpOn(const ActionContext&) override {}
    void OnChangePowerUp(const ActionContext&) override {}
    void OnSlidePowerUp(const ActionContext&) override {}
    void OnPause(const ActionContext&) override {}
    void OnMouseMove(const ActionContext&) override {}
    std::vector<ActionPhase> heard;
  } receiver;

  actions.AddCallbacks(&receiver);
  // Adding the same receiver twice must not make it hear each phase twice.
  actions.AddCallbacks(&receiver);
  tap("<Mouse>/leftButton");
  // The receiver is a local that dies before the fixture's controller, so it is taken off here.
  // The second tap shows that it hears no more.
  actions.RemoveCallbacks(&receiver);
  tap("<Mouse>/leftButton");
  EXPECT_THAT(receiver.heard, ElementsAre(ActionPhase::Started, ActionPhase::Performed, ActionPhase::Canceled));
}

}  // namespace
}  // namespace kordo
