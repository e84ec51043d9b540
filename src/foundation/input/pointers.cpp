#include "foundation/input/pointers.h"

#include "engine/graphics/sprite_renderer.h"
#include "engine/storage/storage.h"
#include "engine/ui/text.h"
#include "engine/ui/ui.h"
#include "foundation/input/input_interpreter.h"
#include "foundation/scene_names.h"
#include "foundation/state/run_state.h"
#include "foundation/switches.h"

namespace kordo {

void FronterasMovimientoPuntero::describe(Type<FronterasMovimientoPuntero>& type) {
  type.field("margen", &FronterasMovimientoPuntero::margen);
}

void DetectJoystickPC::describe(Type<DetectJoystickPC>& type) {
  type.field("puntero", &DetectJoystickPC::puntero, optional);
  type.field("puntero2", &DetectJoystickPC::puntero2, optional);
  type.field("coliderAlturaCamara", &DetectJoystickPC::coliderAlturaCamara);
}

void DetectJoystickPC::onCreate() {
  const bool inMenu = sceneName() == scene::Menu;
  mandoDetectado = false;
  if (!inMenu && puntero2 && puntero2.isActiveSelf()) setAllActive(coliderAlturaCamara, false);
  setAllActive({puntero, puntero2}, false);
  input().showSystemPointer(inMenu);
}

void DetectJoystickPC::onFirstFrame() {
  if (!puntero) logInfo("Añade Puntero a la Main Camera");
  if (sceneName() != scene::Menu && coliderAlturaCamara.empty()) {
    logInfo("Añade ColiderAlturaCamara de Kordo al DetectJoustickPC en la camara");
  }
}

namespace {

/// The setting for how fast the touch and gamepad cursor moves.
class CanvasPuntero : public Component {
public:
  static void describe(Type<CanvasPuntero>& type) {
    type.field("sistemaControlMovilTarget", &CanvasPuntero::sistemaControlMovilTarget);
    type.field("textoPuntero", &CanvasPuntero::textoPuntero);
    type.message("RefrescarUI", &CanvasPuntero::RefrescarUI);
    type.message("TargetSpeedPlus", [](CanvasPuntero& self) { self.change(+1); });
    type.message("TargetSpeedMinus", [](CanvasPuntero& self) { self.change(-1); });
  }

private:
  static constexpr int kSlowest = 1;
  static constexpr int kUsual = 5;
  static constexpr int kFastest = 10;
  static constexpr float mobileCursorSpeedAmplifier = 40;
  static constexpr float gamepadCursorSpeedAmplifier = 140;

  void onFirstFrame() override { RefrescarUI(); }
  void RefrescarUI() { apply(store().getInt("targetSpeedUI", kUsual)); }

  void change(int steps) {
    apply(targetSpeedUI + steps);
    store().setInt("targetSpeedUI", targetSpeedUI);
  }

  void apply(int setting) {
    targetSpeedUI = std::clamp(setting, kSlowest, kFastest);
    textoPuntero->setText(std::to_string(targetSpeedUI));
    sistemaControlMovilTarget->speed = mobileCursorSpeedAmplifier * static_cast<float>(targetSpeedUI);
    sistemaControlMovilTarget->speedGamepadStick = gamepadCursorSpeedAmplifier * static_cast<float>(targetSpeedUI);
  }

  Ref<SistemaControlMovil> sistemaControlMovilTarget;
  Ref<Text> textoPuntero;
  int targetSpeedUI = kUsual;
};

/// Swaps the free pointer for the short one on the weapon arm.
class ControlPunteros : public Component {
public:
  static void describe(Type<ControlPunteros>& type) {
    type.field("punteroCamara", &ControlPunteros::punteroCamara);
    type.field("punteroRifle", &ControlPunteros::punteroRifle);
    type.message("PunteroCortoOn", [](ControlPunteros& self) { self.useShortPointer(true); });
    type.message("PunteroCortoOff", [](ControlPunteros& self) { self.useShortPointer(false); });
  }

private:
  void useShortPointer(bool isShort) {
    punteroCamara.get<SpriteRenderer>().setEnabled(!isShort);
    punteroRifle.setActive(isShort);
  }

  ObjectRef punteroCamara;
  ObjectRef punteroRifle;
};

/// Says whether a scene shows the system's pointer.
class CursorManager : public Component {
public:
  static void describe(Type<CursorManager>& type) { type.field("cursorOn", &CursorManager::cursorOn); }

private:
  void onCreate() override { input().showSystemPointer(cursorOn && isEnabled()); }

  bool cursorOn = false;
};

/// On an enemy's aiming aid, which must neither flee nor die with him.
class DetectorPuntero : public Component {
public:
  static void describe(Type<DetectorPuntero>& type) {
    type.ignore("Huir");
    type.ignore("enemyDead");
  }
};

/// Keeps a shaky click from turning into a drag. The interface already has one pointer for mouse and touch, and only
/// canvases take clicks.
class StorePC_UIClickFix : public Component {
public:
  static void describe(Type<StorePC_UIClickFix>& type) {
    type.field("dragThreshold", &StorePC_UIClickFix::dragThreshold);
  }

private:
  void onCreate() override { service<Ui>().setDragThreshold(static_cast<float>(dragThreshold)); }

  int dragThreshold = 12;  // Pixels.
};

/// These two ask for 60 frames a second, which is the only rate that the engine has.
class FPStargetMobilePlatform : public Component {};
class FpsManager : public Component {};

/// Squeezes its object by the screen's proportions.
class ResolutionAdapter : public Component {
  void onEnable() override { object().setLocalScale({screenSize().y / screenSize().x, 1}); }
};

KORDO_COMPONENT(FronterasMovimientoPuntero);
KORDO_COMPONENT(DetectJoystickPC);
KORDO_COMPONENT(CanvasPuntero);
KORDO_COMPONENT(ControlPunteros);
KORDO_COMPONENT(CursorManager);
KORDO_COMPONENT(DetectorPuntero);
KORDO_COMPONENT(StorePC_UIClickFix);
KORDO_COMPONENT(FPStargetMobilePlatform);
KORDO_COMPONENT(FpsManager);
KORDO_COMPONENT(ResolutionAdapter);

}  // namespace

}  // namespace kordo
