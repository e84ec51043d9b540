/*
 * Stops and resumes a level and carries the pause menu's input to the right receiver. PauseMenuV1
 * owns the state, and its setPaused() changes clock, sound, shooting and backdrop together.
 * BotonPauseMenu turns keys into messages to the canvas above it, while BotonCursor turns a
 * button's configured action into a call on the pause menu, the volume panel or the pointer. Frame
 * numbers kept in both PauseMenuV1 and BotonPauseMenu stop one key press from acting twice.
 */
#include "engine/audio/audio.h"
#include "engine/input/input.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "foundation/flow/scene_fade.h"
#include "foundation/scene_names.h"
#include "foundation/state/hero_state.h"
#include "foundation/state/pointer_state.h"
#include "foundation/state/run_state.h"
#include "foundation/state/weapon_state.h"
#include "foundation/tags.h"
#include "screens/pause/volume_panel.h"

namespace kordo {
namespace {

// A scene without an object of that tag is fine: the message is then dropped.
void sendToTagged(Name tag, Name message, const Value& argument = {}) {
  if (const ObjectRef receiver = findByTag(tag)) receiver.send(message, argument);
}

/// Stops a level, and from there resumes it or leaves it for the main menu.
class PauseMenuV1 : public Component {
public:
  static void describe(Type<PauseMenuV1>& type) {
    type.field("mainMenuSceneName", &PauseMenuV1::mainMenuSceneName);
    type.field("fondo", &PauseMenuV1::fondo);
    type.field("camaraPauseMenu", &PauseMenuV1::camaraPauseMenu);
    type.field("fondoImage", &PauseMenuV1::fondoImage);
    type.field("continuarImage", &PauseMenuV1::continuarImage);
    type.field("abandonarImage", &PauseMenuV1::abandonarImage);
    type.field("fondoSprite", &PauseMenuV1::fondoSprite);
    type.field("continuarSprite", &PauseMenuV1::continuarSprite);
    type.field("abandonarSprite", &PauseMenuV1::abandonarSprite);
    type.field("continuarPressed", &PauseMenuV1::continuarPressed);
    type.field("continuarButton", &PauseMenuV1::continuarButton);

    type.message("PauseMenuMovil", &PauseMenuV1::PauseMenuMovil);
    type.message("Continue", &PauseMenuV1::Continue);
    type.message("Continuar", &PauseMenuV1::Continuar);
    type.message("MenuPrincipal", &PauseMenuV1::MenuPrincipal);
    type.message("DebugModoDiosActivated", &PauseMenuV1::DebugModoDiosActivated);
  }

  void onCreate() override {
    if (mainMenuSceneName.empty()) logInfo("Debes de Añadir el nombre de la escena en el Inspector");
    // The time scale is put back to normal here, so that a level does not begin frozen if the
    // scale was left at 0.
    setTimeScale(1);
    fondoImage->setSprite(inCurrentLanguage(fondoSprite));
    continuarImage->setSprite(inCurrentLanguage(continuarSprite));
    abandonarImage->setSprite(inCurrentLanguage(abandonarSprite));
    continuarButton->setSprites({.pressed = inCurrentLanguage(continuarPressed)});
    // The fade may be absent, in which case the reference stays empty and PauseMenuMovil() skips
    // its fade check.
    if (const ObjectRef fade = findByTag(tag::SceneFade)) _sceneFade = fade.find<SceneFade>();
  }

  // Resumes the level and also takes away the pause camera and pointer. Continuar() alone does
  // just the resuming.
  void Continue() {
    Continuar();
    camaraPauseMenu.setActive(false);
    swapPointers(false);
  }

  void MenuPrincipal() {
    if (isLeaving()) return;
    // Queued before Continuar() closes the menu, so isLeaving() is already true for whatever that
    // sets off. If closing disables BotonPauseMenu while Escape is down, its repeated
    // MenuPrincipal message is then ignored.
    callLater(kLeaveDelay, &PauseMenuV1::Menu);
    Continuar();
    sendToTagged(tag::RipManager, "DestruirLapidas");
    sendToTagged(tag::Player, "LimpiarLapidas");
  }

private:
  static constexpr Seconds kLeaveDelay = 0.2s;

  /// Escape and P are both the Pause action and the open menu's shortcuts: one press must not count twice.
  bool changedThisFrame() const { return lastChange == frameCount(); }
  // The waiting call to Menu() is itself the mark of leaving, so there is no separate flag to keep
  // in step.
  bool isLeaving() const { return isPending(&PauseMenuV1::Menu); }

  // One action both opens and closes the menu. It is refused during a cinematic, a fade, or the
  // wait before leaving. The frame check matters when P has just closed the menu: pauseEnabled is
  // already false, and the same press would open it again.
  void PauseMenuMovil() {
    if (HeroState::showingCinematic || (_sceneFade && _sceneFade->Fading())) return;
    if (changedThisFrame() || isLeaving()) return;
    pauseEnabled ? Continue() : open();
  }

  void open() {
    sendToTagged(tag::MainCamera, "MostrarPuntero");
    swapPointers(true);
    camaraPauseMenu.setActive(true);
    setPaused(true);
  }

  void Continuar() { setPaused(false); }

  // Every change between paused and running passes through here. Pausing sets the time scale and
  // listener volume to 0, and resuming sets both to 1; the frame is noted for changedThisFrame().
  void setPaused(bool paused) {
    lastChange = frameCount();
    // The private flag and the global one are written together, so the rest of the game sees the
    // same state as this menu.
    pauseEnabled = RunState::pausa = paused;
    setTimeScale(paused ? 0 : 1);
    audio().setListenerVolume(paused ? 0 : 1);
    input().showSystemPointer(false);
    // Pausing stops the first player's shooting in any level, but resuming in Nivel3 does not
    // switch it back on. The second player's weapon has no such exception and is touched only in
    // cooperative play.
    if (paused || sceneName() != scene::Nivel3) WeaponState::_clickDisparoActive = !paused;
    if (RunState::cooperativo) Weapon2State::_clickDisparoActive = !paused;
    fondo.setActive(paused);
  }

  static void swapPointers(bool paused) {
    // The pause pointer belongs to the gamepad, so without one the camera is told nothing.
    if (!JoystickState::mandoDetectado) return;
    logWarning("Mando detectado");
    sendToTagged(tag::MainCamera, "PunteroPausa", paused ? 1 : 0);
  }

  void Menu() {
    // Looked for only now: on a level's first load the hero makes the clock after this menu is created.
    if (const ObjectRef counterTime = findByTag(tag::CounterTime)) counterTime.destroy();
    loadScene(mainMenuSceneName);
  }

  // modoDios is flipped first and its new value copied to inmortal, so the two agree afterwards
  // whatever inmortal held before.
  void DebugModoDiosActivated() { HeroState::inmortal = HeroState::modoDios = !HeroState::modoDios; }

  SceneName mainMenuSceneName;
  ObjectRef fondo;
  ObjectRef camaraPauseMenu;
  Ref<Image> fondoImage;
  Ref<Image> continuarImage;
  Ref<Image> abandonarImage;
  List<Sprite> fondoSprite;
  List<Sprite> continuarSprite;
  List<Sprite> abandonarSprite;
  List<Sprite> continuarPressed;
  Ref<Button> continuarButton;

  Ref<SceneFade> _sceneFade;
  bool pauseEnabled = false;
  // Starts at -1, which matches no frame counted from 0, so the first frame does not look like a
  // change.
  std::int64_t lastChange = -1;  ///< A frame.
};

/// The open pause menu's keyboard shortcuts, and its gamepad hint.
class BotonPauseMenu : public Component {
public:
  // The canvas is exactly three levels up. Moving this object within the hierarchy would send its
  // messages to the wrong receiver.
  void onCreate() override { canvasPauseMenu = object().parent().parent().parent(); }

  // Noted at each opening, so pressed() can ignore the key press that is still down from opening
  // the menu.
  void onEnable() override { openedInFrame = frameCount(); }

  void onFrame() override {
    get<Image>().setEnabled(JoystickState::mandoDetectado);
    if (pressed(Key::P)) canvasPauseMenu.send("Continuar");
    if (pressed(Key::O)) canvasPauseMenu.send("VerificarAudio");
    leaveOnEscape();
  }

  /// The Pause action may get to Escape first, and close the menu before this has had its frame.
  void onDisable() override { leaveOnEscape(); }

private:
  /// The press that opened the menu is not one of its shortcuts.
  bool pressed(Key key) const { return frameCount() != openedInFrame && input().key(key).down; }

  // Reached from both onFrame() and onDisable(), so one press may send the message twice;
  // MenuPrincipal() ignores the second while it is leaving.
  void leaveOnEscape() const {
    if (pressed(Key::Escape)) canvasPauseMenu.send("MenuPrincipal");
  }

  ObjectRef canvasPauseMenu;
  std::int64_t openedInFrame = 0;
};

/// What one of the pause menu's buttons does.
class BotonCursor : public Component {
public:
  static void describe(Type<BotonCursor>& type) {
    type.field("game", &BotonCursor::game);
    type.field("sound", &BotonCursor::sound);
    type.field("puntero", &BotonCursor::puntero);
    // The action is stored as a word in the scene's data, so it goes through readAction() rather
    // than being bound as a plain field.
    type.field("buttonAction", &BotonCursor::readAction);
    type.message("ButtonPressed", &BotonCursor::ButtonPressed);
  }

private:
  enum class Actions { Play, Quit, MusicDown, MusicUp, FxDown, FxUp, TargetSpeedUp, TargetSpeedDown };

  void readAction(const Data& data, Loader&) {
    using enum Actions;
    // These words must match the scene data, while the order of the enumerators is free to change.
    buttonAction = choice<Actions>(data, {{"Play", Play},
                                          {"Quit", Quit},
                                          {"MusicDown", MusicDown},
                                          {"MusicUp", MusicUp},
                                          {"FxDown", FxDown},
                                          {"FxUp", FxUp},
                                          {"TargetSpeedUp", TargetSpeedUp},
                                          {"TargetSpeedDown", TargetSpeedDown}});
  }

  void ButtonPressed() {
    switch (buttonAction) {
      // Uses Continue(), not Continuar(), so that the pause camera and pointer go away as well.
      case Actions::Play: return game->Continue();
      case Actions::Quit: return game->MenuPrincipal();
      case Actions::MusicDown: return sound->MusicMinus();
      case Actions::MusicUp: return sound->MusicPlus();
      case Actions::FxDown: return sound->FxMinus();
      case Actions::FxUp: return sound->FxPlus();
      case Actions::TargetSpeedUp: return puntero.send("TargetSpeedPlus");
      case Actions::TargetSpeedDown: return puntero.send("TargetSpeedMinus");
    }
  }

  Ref<PauseMenuV1> game;
  Ref<CanvasAudio> sound;
  ObjectRef puntero;
  Actions buttonAction = Actions::Play;
};

KORDO_COMPONENT(PauseMenuV1);
KORDO_COMPONENT(BotonPauseMenu);
KORDO_COMPONENT(BotonCursor);

}  // namespace
}  // namespace kordo
