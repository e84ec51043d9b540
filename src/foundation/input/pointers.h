#pragma once

#include "engine/scene/component.h"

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
class DetectJoystickPC : public Component {
public:
  /// Stays false: its readers would hand the aim to a pointer object that nothing moves.
  static inline bool& mandoDetectado = shared(false);

  static void describe(Type<DetectJoystickPC>& type);

private:
  void onCreate() override;
  void onFirstFrame() override;

  ObjectRef puntero;
  ObjectRef puntero2;
  List<ObjectRef> coliderAlturaCamara;
};

}  // namespace kordo
