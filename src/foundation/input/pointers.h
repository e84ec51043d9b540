#pragma once

#include "engine/scene/component.h"

#include "foundation/state/pointer_state.h"

namespace kordo {

/// The part of the screen that the touch and gamepad cursor stays in.
class FronterasMovimientoPuntero : public Component {
public:
  static void describe(Type<FronterasMovimientoPuntero>& type);

  /// In pixels. It follows the window's size.
  Rect confinementRect() const { return {screenSize() * margen, screenSize() * (1 - margen)}; }
  Vec2 ClampCursor(Vec2 position) const { return confinementRect().clamp(position); }

private:
  float margen = 0.05f;
};

/// Hides the pointers that a scene does not start with.
class DetectJoystickPC : public Component, public JoystickState {
public:
  static void describe(Type<DetectJoystickPC>& type);

private:
  void onCreate() override;
  void onFirstFrame() override;

  ObjectRef puntero;
  ObjectRef puntero2;
  List<ObjectRef> coliderAlturaCamara;
};

}  // namespace kordo
