/*
 * Polls touches, sticks, keys and mouse once a frame and leaves the outcome in public fields for
 * other code to act on. The instance with isCursor reads the aim stick, its finger and then the
 * actions, while the other one turns its finger and the Move action into a direction. Each follows
 * one finger at a time and checks its partner's touchId so that they never claim the same one.
 * RunState::tipoEntrada decides which device's rules apply, and a pause holds back taps and most
 * actions.
 */
#include "foundation/input/input_interpreter.h"

#include "engine/ui/ui.h"
#include "foundation/input/pointers.h"
#include "foundation/scene_names.h"
#include "foundation/state/hero_state.h"
#include "foundation/state/run_state.h"

namespace kordo {
namespace {

constexpr Seconds kAutoFireHold = 0.16s;
constexpr float kStickThreshold = 0.2f;
constexpr Seconds kStickFireDelay = 0.04s;  // Lets the arm swing round before the first shot.
constexpr Seconds kStruggleDelay = 0.2s;
constexpr Seconds kTapBlockTime = 0.1s;

// A stick counts at the slightest deflection here, without the threshold used for aiming.
bool isGamepadInUse() {
  for (int button = 0; button < static_cast<int>(PadButton::Count); ++button) {
    if (input().padButton(static_cast<PadButton>(button)).held) return true;
  }
  return length(input().stick(Stick::Left)) > 0 || length(input().stick(Stick::Right)) > 0;
}

}  // namespace

void SistemaControlMovil::describe(Type<SistemaControlMovil>& type) {
  using Self = SistemaControlMovil;
  type.field("isCursor", &Self::isCursor);
  type.field("otherSistemaControlMovil", &Self::otherSistemaControlMovil);
  type.field("fronterasMovimientoPuntero", &Self::fronterasMovimientoPuntero, optional);
  type.field("xInit", &Self::xInit);
  type.field("xEnd", &Self::xEnd);
  type.field("YInit", &Self::YInit);
  type.field("YEnd", &Self::YEnd);
  type.field("actionDragTimeThreshold", &Self::actionDragTimeThreshold);
  type.field("actionDragDistanceThreshold", &Self::actionDragDistanceThreshold);
  type.message("centerTapNoAbailable", &Self::centerTapNoAbailable);
  type.message("UpActionStateTrue", [](Self& self) { self.upActionState = true; });
  type.message("RightActionStateTrue", [](Self& self) { self.rightActionState = true; });
  type.message("DownActionStateTrue", [](Self& self) { self.downActionState = true; });
  type.message("TargetSpeedUp", [](Self& self) { ++self.speed; });
  type.message("TargetSpeedDown", [](Self& self) { --self.speed; });
}

Ref<SistemaControlMovil> SistemaControlMovil::findAimInstance() {
  const ObjectRef rifle = findByName("Rifle");
  return rifle ? rifle.find<SistemaControlMovil>() : nullptr;
}

void SistemaControlMovil::onCreate() { pauseMenu = findByName("Canvas Pause Menu"); }
void SistemaControlMovil::onEnable() { kordoController.Enable(); }
void SistemaControlMovil::onDisable() { kordoController.Disable(); }

void SistemaControlMovil::onFirstFrame() {
  // The cursor starts at mid-width and three quarters of the height, so a 1920 by 1080 screen
  // gives (960, 810).
  mobileCursorPosition = glm::floor(screenSize() * Vec2{0.5f, 0.75f});
  if (RunState::cooperativo) kordoController.setDevices(Devices::gamepads());  // The rest is the second hero's.
}

// Only the tap judged in judgeGesture looks at this block. Fire from a pad or mouse goes through
// readActions and is not held back.
void SistemaControlMovil::centerTapNoAbailable() {
  centerTapActionStateAvailable = false;
  callLater(kTapBlockTime, [this] { centerTapActionStateAvailable = true; });
}

bool SistemaControlMovil::claimButtonPress() {
  // The tap is blocked even when the answer is false.
  centerTapNoAbailable();
  return !RunState::cooperativo || RunState::tipoEntrada == input_kind::Touchscreen;
}

void SistemaControlMovil::onFrame() {
  // Drags and the Move action add to this direction, so it has to start from zero in each frame.
  movementDirectionNormalized = {0, 0};
  // Read before the touches, so a finger that moves the cursor in the same frame switches
  // gamepadActive off again and wins over the stick.
  if (isCursor) readAimStick();
  for (const Touch& touch : input().touches()) readTouch(touch);
  if (isCursor) {
    // The device is noticed first, so the press that reveals it is also acted on in this frame.
    noticeDevice();
    readActions();
  } else {
    movementDirectionNormalized += unit(kordoController.KordoController().Move().value());
  }
  // Set last, because the steps above need the value from the frame before.
  pausedLastFrame = RunState::pausa;
}

/// The menu's resume button has already ended the pause by the time its own press gets here.
bool SistemaControlMovil::pauseMenuHasInput() const { return RunState::pausa || pausedLastFrame; }

void SistemaControlMovil::readAimStick() {
  const Vec2 stick = kordoController.KordoController().Point().value();
  // Letting go of the stick stops the fire but leaves the direction and gamepadActive as they
  // were, so the aim stays put.
  if (length(stick) <= kStickThreshold) {
    centerTapGamepadState = false;
    return;
  }
  autofireGamepadDirectionNormalized = unit(stick);
  gamepadActive = true;
  if (timeScale() > 0) start(TapActionAfterOneFrame());
}

Routine SistemaControlMovil::TapActionAfterOneFrame() {
  if (sceneName() != scene::Nivel3) co_await wait(kStickFireDelay);
  centerTapGamepadState = true;
}

bool SistemaControlMovil::inZone(Vec2 point) const {
  // xEnd and YEnd are added to the corner, so xInit 0.5 with xEnd 0.5 covers the right half. On a
  // PC the whole screen counts.
  const Vec2 corner{xInit, YInit};
  return RunState::tipoEntrada == input_kind::Pc ||
         Rect{corner, corner + Vec2{xEnd, YEnd}}.contains(point / screenSize());
}

void SistemaControlMovil::readTouch(const Touch& touch) {
  if (touch.id != touchId) {
    // A finger is taken only as it lands, inside the zone and not held by the partner. Once taken,
    // it is followed wherever it goes.
    const bool isFree = touchId == kNoFinger && touch.id != otherSistemaControlMovil->touchId;
    if (!isFree || touch.phase != TouchPhase::Began || !inZone(touch.position)) return;
    touchId = touch.id;
    dragStartPosition = touchLastPosition = touch.position;
    mobileCursorStartPosition = mobileCursorPosition;
  }
  touch.phase == TouchPhase::Ended ? lift(touch.position) : drag(touch.position);
}

void SistemaControlMovil::drag(Vec2 position) {
  // The direction runs from where the finger landed, but the cursor moves by this frame's step
  // alone. A finger that landed at x 100 and goes from 150 to 160 steers right and moves the
  // cursor by a step of 10. If it then rests, the steering goes on and the cursor stops.
  movementDirectionNormalized += unit(position - dragStartPosition);
  const Vec2 moved = position - std::exchange(touchLastPosition, position);
  timeDragging += frameTime();
  if (isCursor && HeroState::controlJugador) {
    gamepadActive = false;
    moveCursor(moved * speed * frameSeconds());
  }
  if (isCursor) struggle();
  // With the default tap limit of 0.2 seconds, a touch of 0.18 seconds has already begun automatic
  // fire and is still judged as a tap or swipe when it lifts.
  if (timeDragging > kAutoFireHold) autoFireActive = true;
}

void SistemaControlMovil::lift(Vec2 position) {
  // Cleared before the gesture is judged, since a tap sets centerTapActionState again.
  centerTapActionState = autoFireActive = false;
  // Taps on the pause menu are not meant for the hero.
  if (timeDragging < actionDragTimeThreshold && !pauseMenuHasInput())
    judgeGesture((position - dragStartPosition) / screenSize().y);
  touchId = kNoFinger;
  movementDirectionNormalized = {0, 0};
  timeDragging = 0s;
}

// Both axes come in screen heights, so a distance counts the same either way. At 1080 pixels the
// default threshold of 0.08 is about 86 pixels: 80 is a tap, while 120 right and 40 up is a swipe
// to the right.
void SistemaControlMovil::judgeGesture(Vec2 swipe) {
  const Vec2 reach = glm::abs(swipe);
  if (std::max(reach.x, reach.y) <= actionDragDistanceThreshold) {
    centerTapActionState = centerTapActionStateAvailable;
    // A trap takes the tap as the struggle: the finger that made it must not struggle once more after it has lifted.
    if (centerTapActionState) cancelCall(&SistemaControlMovil::IntentadoEscapar);
    return;
  }
  // An exact diagonal has no stronger axis and sets no action.
  if (reach.x == reach.y) return;
  if (reach.x > reach.y) {
    (swipe.x > 0 ? rightActionState : leftActionState) = true;
  } else {
    (swipe.y > 0 ? upActionState : downActionState) = true;
  }
  // The swipe has dragged the cursor along, so it goes back to where it was when the finger
  // landed.
  mobileCursorPosition = mobileCursorStartPosition;
}

/// The weapon arm only notices a mouse that moves or a stick pushed sideways. Any other control must work as well.
void SistemaControlMovil::noticeDevice() {
  // Once the input kind is PC or gamepad, this method no longer changes it.
  if (!input().touches().empty() || RunState::tipoEntrada.isOneOf(input_kind::Pc, input_kind::Gamepad)) return;
  if (std::ranges::none_of(kordoController, &Action::triggered)) return;
  RunState::tipoEntrada = isGamepadInUse() ? input_kind::Gamepad : input_kind::Pc;
}

void SistemaControlMovil::readActions() {
  const KordoControllerActions actions = kordoController.KordoController();
  // In co-op this controller listens to gamepads only, so the keyboard's pause keys are read
  // directly.
  const bool pausedByPartner = RunState::cooperativo && (input().key(Key::Escape).down || input().key(Key::P).down);
  // Taken before the message below, which may change the pause state.
  const bool wasPaused = pauseMenuHasInput();
  if ((actions.Pause().triggered() || pausedByPartner) && pauseMenu) pauseMenu.send("PauseMenuMovil");
  // The buttons that work the pause menu must not roll or change weapon once it closes.
  if (wasPaused || !RunState::tipoEntrada.isOneOf(input_kind::Pc, input_kind::Gamepad)) return;

  if (RunState::tipoEntrada == input_kind::Gamepad) {
    moveCursor(actions.Point().value() * speedGamepadStick * frameSeconds());
    if (length(actions.Point().value()) > kStickThreshold) struggle();  // Fire struggles as a tap does, below.
  }
  if (actions.Rotate().triggered()) downActionState = true;
  if (actions.Fire().triggered()) {
    // Fire wins over a roll that is still waiting or was asked for in this same frame.
    downActionState = false;
    centerTapActionState = RunState::tipoEntrada != input_kind::Pc || !ui().isAnyHovered();  // Not a click on the HUD.
  }
  // While a finger is down, timeDragging belongs to it. An idle Fire action would set it back to
  // zero and make a long drag look like a tap.
  if (touchId == kNoFinger) {
    timeDragging = actions.Fire().inProgress() ? timeDragging + frameTime() : 0s;
    autoFireActive = timeDragging > kAutoFireHold;
  }
  if (actions.WeaponChange().triggered()) rightActionState = true;
  if (actions.PowerUpOn().triggered()) upActionState = true;
  if (actions.ChangePowerUp().triggered() || actions.SlidePowerUp().triggered()) leftActionState = true;
}

void SistemaControlMovil::moveCursor(Vec2 pixels) {
  // Only the isCursor instance gets here, so it needs fronterasMovimientoPuntero and the other can
  // do without.
  mobileCursorPosition = fronterasMovimientoPuntero->ClampCursor(mobileCursorPosition + pixels);
}

void SistemaControlMovil::struggle() {
  // Drags and sticks call this frame after frame. A pending call is left to run, so the flag comes
  // 0.2 seconds after the first of them and is not put off.
  if (!HeroState::controlJugador) callLaterUnlessPending(kStruggleDelay, &SistemaControlMovil::IntentadoEscapar);
}

KORDO_COMPONENT(SistemaControlMovil);

}  // namespace kordo
