#pragma once

#include "engine/input/input.h"
#include "engine/scene/component.h"
#include "foundation/input/kordo_universal_controller.h"

namespace kordo {

class FronterasMovimientoPuntero;

/// Turns touches, gamepad, keyboard and mouse into a few plain fields. It sets a flag; whoever acts on it clears it.
/// A level has two: one that steers the hero, and one on "Rifle" that aims and carries all of the actions.
class SistemaControlMovil : public Component {
public:
  static void describe(Type<SistemaControlMovil>& type);
  /// The instance on "Rifle", or an empty link.
  static Ref<SistemaControlMovil> findAimInstance();

  /// Keeps the tap that has just pressed a button on the screen from also firing.
  void centerTapNoAbailable();
  /// The same for a button of the first hero's. False for a click in co-op, where the mouse is not his.
  bool claimButtonPress();

  Vec2 movementDirectionNormalized{0, 0};
  Vec2 mobileCursorPosition{0, 0};  ///< The touch and gamepad cursor, in screen pixels.
  Vec2 autofireGamepadDirectionNormalized{0, 0};
  bool centerTapActionState = false;   ///< Fire, throw or punch.
  bool autoFireActive = false;         ///< Fire is being held.
  bool downActionState = false;        ///< Roll.
  bool upActionState = false;          ///< Use the power-up.
  bool leftActionState = false;        ///< Next power-up.
  bool rightActionState = false;       ///< Next weapon.
  bool gamepadActive = false;          ///< The right stick aims.
  bool centerTapGamepadState = false;  ///< The right stick fires.
  bool intentandoEscapar = false;      ///< The player struggles against a trap.

  float speed = 0;              ///< How far the cursor moves for a finger's movement, per second.
  float speedGamepadStick = 0;  ///< Pixels a second at full deflection.

private:
  static constexpr int kNoFinger = 99;

  void onCreate() override;
  void onEnable() override;
  void onDisable() override;
  void onFirstFrame() override;
  void onFrame() override;

  bool pauseMenuHasInput() const;
  void readAimStick();
  Routine TapActionAfterOneFrame();
  void readTouch(const Touch& touch);
  bool inZone(Vec2 point) const;
  void drag(Vec2 position);
  void lift(Vec2 position);
  void judgeGesture(Vec2 swipe);
  void noticeDevice();
  void readActions();
  void moveCursor(Vec2 pixels);
  void struggle();
  void IntentadoEscapar() { intentandoEscapar = true; }

  bool isCursor = false;
  Ref<SistemaControlMovil> otherSistemaControlMovil;
  Ref<FronterasMovimientoPuntero> fronterasMovimientoPuntero;
  // The touch zone's left edge, width, bottom edge and height, as shares of the screen.
  float xInit = 0, xEnd = 1, YInit = 0, YEnd = 1;
  Seconds actionDragTimeThreshold = 0.2s;     // A touch shorter than this is a tap or a swipe.
  float actionDragDistanceThreshold = 0.08f;  // Screen heights: what tells the two apart.

  KordoUniversalController kordoController;
  ObjectRef pauseMenu;
  int touchId = kNoFinger;
  Vec2 dragStartPosition{0, 0};
  Vec2 touchLastPosition{0, 0};
  Vec2 mobileCursorStartPosition{0, 0};
  Seconds timeDragging{};
  bool centerTapActionStateAvailable = true;
  bool pausedLastFrame = false;
};

}  // namespace kordo
