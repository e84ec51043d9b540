/*
 * Leads the player through the tutorial and keeps its panels fitted to language and device.
 * TutorialManager looks up the stored steps to pick the first panel, then checks every 0.4 seconds
 * whether the open panel's action is being done; enough such checks store the step and open the
 * next panel. The other components work on their own, choosing words, hints or pictures from
 * RunState and the input, or making text wobble.
 */
#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/storage/storage.h"
#include "engine/ui/image.h"
#include "foundation/input/device_hints.h"
#include "foundation/input/input_interpreter.h"
#include "foundation/scene_names.h"
#include "foundation/state/run_state.h"
#include "foundation/switches.h"
#include "foundation/tags.h"

namespace kordo {
namespace {

/// Teaches moving, aiming and firing, one panel at a time, and remembers how far the player got.
class TutorialManager : public Component {
public:
  static void describe(Type<TutorialManager>& type) {
    using Self = TutorialManager;
    type.field("playerMoveTutorial", &Self::playerMoveTutorial);
    type.field("targetMoveTutorial", &Self::targetMoveTutorial);
    type.field("fireTutorial", &Self::fireTutorial);
    type.field("rotateTutorial", &Self::rotateTutorial);
    type.field("playerPcAnimationManager", &Self::playerPcAnimationManager);
    type.field("sitemaControlMovilMovement", &Self::sitemaControlMovilMovement);
    type.field("sitemaControlMovilTarget", &Self::sitemaControlMovilTarget);
    type.field("counterTimesToContinue", &Self::counterTimesToContinue);
    type.field("sonidoTutorialCompletado", &Self::sonidoTutorialCompletado, optional);
  }

private:
  static constexpr std::string_view kMoved = "MoveTutorialCompleted";
  static constexpr std::string_view kAimed = "TargetMoveTutorialCompleted";
  static constexpr std::string_view kFired = "FireTutorialCompleted";
  static constexpr std::string_view kRolled = "RotateTutorialCompleted";
  static constexpr Seconds updateTime = 0.4s;
  static constexpr Seconds kRemovalDelay = 3s;
  static constexpr float kHeldDeflection = 0.5f;
  static constexpr float kCoopShift = 50;  // Canvas pixels to the left.

  static bool isDone(std::string_view step) { return store().getString(step) == "true"; }
  // A slight touch does not count: the direction must be longer than half a unit.
  static bool isHeld(const SistemaControlMovil& zone) {
    return length(zone.movementDirectionNormalized) > kHeldDeflection;
  }

  void onCreate() override {
    // Firing is the last step of the chain, so its flag alone ends the tutorial, whatever the
    // others say. Elsewhere than in Nivel1 it is put away too.
    if (isDone(kFired) || sceneName() != scene::Nivel1) return dismiss();
    if (RunState::cooperativo) makeRoomForThePartner();
    // With neither step stored, the panels stay as the scene has them.
    if (!isDone(kAimed) && !isDone(kMoved)) return;
    // The furthest step decides: with aiming stored the firing panel opens, and with only moving
    // stored the aiming panel does.
    playerMoveTutorial.setActive(false);
    (isDone(kAimed) ? fireTutorial : targetMoveTutorial).setActive(true);
  }

  void onFirstFrame() override {
    if (!sonidoTutorialCompletado) logError("No se ha asignado un AudioClip. Arrastra uno en el Inspector.");
  }

  void onFrame() override {
    // Putting the tutorial away like this stores no step, so a later visit resumes from the last
    // one finished.
    if (isStickPushedSideways()) return dismiss();
    // Checks come only every 0.4 seconds, so a movement in any frame between them is remembered
    // here, or it would be missed.
    mouseMoved = mouseMoved || input().mouseDelta() != Vec2{0, 0};
    if (timer.tick()) checkSteps();
  }

  void checkSteps() {
    // The exchange stands first so that it runs at each check. After the || it would be skipped
    // while the touch zone is held, and an old mouse movement would count later.
    const bool aiming = std::exchange(mouseMoved, false) || isHeld(*sitemaControlMovilTarget);
    if (hasPractised(playerMoveTutorial, isHeld(*sitemaControlMovilMovement))) {
      finish(playerMoveTutorial, kMoved, targetMoveTutorial);
    }
    if (hasPractised(targetMoveTutorial, aiming)) finish(targetMoveTutorial, kAimed, fireTutorial);
    if (hasPractised(fireTutorial, bool(findByTag(tag::Bullet)))) finish(fireTutorial, kFired, {});
    // Rolling needs no repeated practice: one check that finds "rotar" set is enough.
    if (rotateTutorial.isActive() && playerPcAnimationManager->getBool("rotar")) finish(rotateTutorial, kRolled, {});
  }

  bool hasPractised(ObjectRef panel, bool doingIt) {
    // The order matters, because the counter goes up only if the panel is open and the action is
    // under way. With counterTimesToContinue at 3, the fourth such check passes; they need not
    // follow one another, as a check without the action does not reset the count.
    if (!panel.isActive() || !doingIt || ++counter <= counterTimesToContinue) return false;
    // The panels share one counter, so the next one has to start from zero.
    counter = 0;
    return true;
  }

  void finish(ObjectRef panel, std::string_view step, ObjectRef nextPanel) {
    if (sonidoTutorialCompletado) get<AudioSource>().play(sonidoTutorialCompletado);
    panel.setActive(false);
    store().setString(step, "true");
    // An empty nextPanel means that the lessons are over. The object goes three seconds later,
    // since its own AudioSource is playing the completion sound.
    nextPanel ? nextPanel.setActive(true) : object().destroy(kRemovalDelay);
  }

  /// His weapon bar stands at the bottom right, just where a panel would cover its first slot.
  void makeRoomForThePartner() const {
    for (const ObjectRef& panel : {playerMoveTutorial, targetMoveTutorial, fireTutorial, rotateTutorial}) {
      panel.setLocalPosition(panel.localPosition() - Vec2{kCoopShift, 0});
    }
  }

  void dismiss() {
    // The manager's own object is in the list, so it goes away with its panels.
    setAllActive({playerMoveTutorial, targetMoveTutorial, fireTutorial, rotateTutorial, object()}, false);
  }

  ObjectRef playerMoveTutorial, targetMoveTutorial, fireTutorial, rotateTutorial;
  Ref<Animator> playerPcAnimationManager;
  Ref<SistemaControlMovil> sitemaControlMovilMovement, sitemaControlMovilTarget;
  int counterTimesToContinue = 0;
  Sound sonidoTutorialCompletado;
  Ticker timer{updateTime};
  int counter = 0;
  bool mouseMoved = false;  // Since the last check.
};

/// Shows a panel's Spanish or its English words.
class TutorialManagerLanguage : public Component {
public:
  static void describe(Type<TutorialManagerLanguage>& type) {
    type.field("textoEnEspañol", &TutorialManagerLanguage::textoEnEspañol);
    type.field("textoEnIngles", &TutorialManagerLanguage::textoEnIngles);
  }

private:
  void onEnable() override {
    textoEnEspañol.setActive(RunState::idioma == kSpanish);
    // Any language other than Spanish gets the English words.
    textoEnIngles.setActive(RunState::idioma != kSpanish);
  }

  ObjectRef textoEnEspañol, textoEnIngles;
};

/// Shows only what is meant for the device in use.
class ShownByDevice : public Component {
public:
  static void describe(Type<ShownByDevice>& type) {
    type.field("keys", &ShownByDevice::keys);
    type.field("gamepad", &ShownByDevice::gamepad);
    type.field("touch", &ShownByDevice::touch, optional);
  }

private:
  // Chooses at once, so the wrong hint does not stay up until the next frame.
  void onEnable() override { onFrame(); }

  void onFrame() override {
    const Name device = RunState::tipoEntrada;
    // Whatever is neither touch nor gamepad counts as keys.
    const ObjectRef shown = device == input_kind::Touchscreen ? touch : device == input_kind::Gamepad ? gamepad : keys;
    for (const ObjectRef& each : {keys, gamepad, touch}) {
      // If touch is in use but no touch object is assigned, shown is empty and matches nothing, so
      // the other two are hidden.
      if (each) each.setActive(each == shown);
    }
  }

  ObjectRef keys, gamepad, touch;
};

/// Makes lettering wobble.
class TutorialTextAnimator : public Component {
public:
  static void describe(Type<TutorialTextAnimator>& type) {
    type.field("minScaleX", &TutorialTextAnimator::minScaleX);
    type.field("maxScaleX", &TutorialTextAnimator::maxScaleX);
    type.field("minScaleY", &TutorialTextAnimator::minScaleY);
    type.field("maxScaleY", &TutorialTextAnimator::maxScaleY);
    type.field("interval", &TutorialTextAnimator::interval);
  }

private:
  void onFrame() override {
    timer += frameTime();
    if (timer < interval) return;
    // The excess over the interval is dropped, so a slow frame causes one change and no burst to
    // catch up.
    timer = 0s;
    // Width and height are drawn separately, so the letters stretch and squash as well as grow.
    object().setLocalScale({visualRandom().real(minScaleX, maxScaleX), visualRandom().real(minScaleY, maxScaleY)});
  }

  float minScaleX = 0.5f, maxScaleX = 2, minScaleY = 0.5f, maxScaleY = 2;
  Seconds interval = 0.2s;
  Seconds timer{};
};

/// A picture of the controls that follows the player from gamepad to mouse and back.
class ImagenControlesToggle : public Component {
public:
  static void describe(Type<ImagenControlesToggle>& type) {
    type.field("controlesSprite", &ImagenControlesToggle::controlesSprite);
    type.field("imagenControles", &ImagenControlesToggle::imagenControles);
  }

private:
  // The values are positions in controlesSprite: the gamepad pair takes entries 2 and 3 and the
  // other pair 4 and 5, so the list needs six.
  enum Picture { Gamepad = 2, KeysAndMouse = 4 };  // Where each pair, Spanish and English, starts.

  static bool isFaceButtonHeld() {
    return std::ranges::any_of(std::array{PadButton::South, PadButton::East, PadButton::West, PadButton::North},
                               [](PadButton button) { return input().padButton(button).held; });
  }

  void onCreate() override { isStorePC = isStorePcEdition(); }

  // The controller is enabled and disabled together with this component, as onFrame reads the
  // mouse through it.
  void onEnable() override { kordoController.Enable(); }
  void onDisable() override { kordoController.Disable(); }
  // The store's PC edition starts with keys and mouse even if a gamepad is connected.
  void onFirstFrame() override { show(isStorePC || input().gamepadCount() == 0 ? KeysAndMouse : Gamepad); }

  void onFrame() override {
    // In that edition each frame ends here, so the gamepad picture does not appear. Otherwise the
    // mouse wins over a button held in the same frame.
    if (isStorePC || kordoController.KordoController().MouseMove().value().x != 0) return show(KeysAndMouse);
    // With no input from either device, the last picture stays.
    if (isFaceButtonHeld() || isStickPushedSideways()) show(Gamepad);
  }

  void show(Picture picture) { imagenControles->setSprite(controlesSprite[picture + spanishOrEnglish()]); }

  List<Sprite> controlesSprite;
  Ref<Image> imagenControles;
  KordoUniversalController kordoController;
  bool isStorePC = false;
};

KORDO_COMPONENT(TutorialManager);
KORDO_COMPONENT(TutorialManagerLanguage);
KORDO_COMPONENT(ShownByDevice);
KORDO_COMPONENT(TutorialTextAnimator);
KORDO_COMPONENT(ImagenControlesToggle);

}  // namespace
}  // namespace kordo
