/*
 * Runs four front-end components that hand the player over by switching game objects on and off.
 * UIGUIMenu goes from its main labels to a difficulty panel, and a choice there opens
 * UIGUISeleccionNiveles, whose Jugar() fades out and enters the mission; Tester does the same for
 * two practice levels. GUIStatic changes RunState::idioma, and the other three pick their sprites
 * through spanishOrEnglish(). JoystickState::mandoDetectado decides between pad and keyboard
 * pictures. While a scene change is waiting on its fade, the map and the tester zone refuse to go
 * back.
 */
#include "engine/audio/audio_source.h"
#include "engine/input/input.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "foundation/flow/links.h"
#include "foundation/flow/scene_fade.h"
#include "foundation/sound/volume_settings.h"
#include "foundation/state/pointer_state.h"
#include "foundation/switches.h"
#include "foundation/tags.h"
#include "screens/menu/mission_entry.h"

// The menus of an earlier version, in Spanish and English only. They are off the player's way.
namespace kordo {
namespace {

// The list is indexed directly, so it needs an entry for each value that spanishOrEnglish() can
// return, in that same order.
void translate(const Ref<Image>& image, const List<Sprite>& sprites) { image->setSprite(sprites[spanishOrEnglish()]); }

// Works on a copy of the button's current states and changes the highlighted one alone, so the
// sprites set for the other states survive.
void translateHighlight(const Ref<Button>& button, const List<Sprite>& sprites) {
  StateSprites states = button->sprites();
  states.highlighted = sprites[spanishOrEnglish()];
  button->setSprites(states);
}

// The camera is looked up by its tag at each call, so no reference to it has to be wired into the
// components.
void tellCamera(Name message) { findByTag(tag::MainCamera).send(message); }

/// The older main menu, with its difficulty panel.
class UIGUIMenu : public Component {
public:
  static void describe(Type<UIGUIMenu>& type) {
    type.field("easy", &UIGUIMenu::easy);
    type.field("easySprite", &UIGUIMenu::easySprite);
    type.field("easyButton", &UIGUIMenu::easyButton);
    type.field("easyHighlightedSprite", &UIGUIMenu::easyHighlightedSprite);
    type.field("hard", &UIGUIMenu::hard);
    type.field("hardSprite", &UIGUIMenu::hardSprite);
    type.field("hardButton", &UIGUIMenu::hardButton);
    type.field("hardHighlightedSprite", &UIGUIMenu::hardHighlightedSprite);
    type.field("DificultadImage", &UIGUIMenu::DificultadImage);
    type.field("DificultadSprite", &UIGUIMenu::DificultadSprite);
    type.field("controlesImage", &UIGUIMenu::controlesImage);
    type.field("controlesSprite", &UIGUIMenu::controlesSprite);
    type.field("newsImage", &UIGUIMenu::newsImage);
    type.field("newsSprite", &UIGUIMenu::newsSprite);
    type.field("canvasSeleccionNiveles", &UIGUIMenu::canvasSeleccionNiveles);
    type.field("canvasTesterZone", &UIGUIMenu::canvasTesterZone);
    type.field("botonAudio", &UIGUIMenu::botonAudio);
    type.message("Idioma", &UIGUIMenu::Idioma);
    type.message("Jugar", &UIGUIMenu::Jugar);
    type.message("Salir", &UIGUIMenu::salirJuego);
    type.message("Creditos", [](UIGUIMenu&) { logInfo("Creditos"); });
    // Each difficulty can be chosen through two messages, one named after the panel's button and
    // one after a pad button; both end in cargarNivel(), where true means easy.
    type.message("DificultadEasy", [](UIGUIMenu& menu) { menu.cargarNivel(true); });
    type.message("YButton", [](UIGUIMenu& menu) { menu.cargarNivel(true); });
    type.message("DificultadHard", [](UIGUIMenu& menu) { menu.cargarNivel(false); });
    type.message("XButton", [](UIGUIMenu& menu) { menu.cargarNivel(false); });
    type.message("TesterZone", [](UIGUIMenu& menu) { menu.giveWayTo(menu.canvasTesterZone); });
    type.message("BrevelGames", [](UIGUIMenu& menu) { openLinkSoon(menu, page::Website); });
    type.message("Sorela", [](UIGUIMenu& menu) { openLinkSoon(menu, page::ContributorBlog); });
    type.message("Twitter", [](UIGUIMenu& menu) { openLinkSoon(menu, page::Microblog); });
    type.message("Faceboock", [](UIGUIMenu& menu) { openLinkSoon(menu, page::SocialNetwork); });
  }

private:
  // controlesSprite holds the gamepad pictures first and the keyboard ones from index 2. With
  // spanishOrEnglish() at 1, a gamepad gives index 1 and no gamepad gives 1 + 2 = 3.
  static constexpr int kFirstKeyboardPicture = 2;
  static constexpr Seconds kQuitDelay = 0.2s;

  void onCreate() override { input().showSystemPointer(true); }

  // The menu once faded the sound out after a difficulty was chosen. It switches itself off in that same step, so the
  // fade only ever ran when the map's way back showed it again, and silenced the menu for good: it is left out.
  void onFrame() override {
    const bool gamepad = JoystickState::mandoDetectado;
    controlesImage->setSprite(controlesSprite[spanishOrEnglish() + (gamepad ? 0 : kFirstKeyboardPicture)]);
    translate(newsImage, newsSprite);
    // Without a gamepad the labels are refreshed in every frame, so a language switch shows at
    // once. With one, they change when Idioma() is called, by message or from Jugar().
    if (!gamepad) {
      translate(easy, easySprite);
      translate(hard, hardSprite);
      Idioma();
    }
    followPadButtons();
  }

  void followPadButtons() {
    // The flag decides which pad buttons count: Y and X pick a difficulty once the panel is open,
    // and before that Button7 opens it and B quits. Nothing here sets the flag back, so after a
    // return from the map Y and X still apply.
    if (dificultad) {
      if (input().button("360_YButton").down) cargarNivel(true);
      if (input().button("360_XButton").down) cargarNivel(false);
    } else {
      if (input().button("360_Button7").down) Jugar();
      if (input().button("360_BButton").down) salirJuego();
    }
  }

  // Brings the visible texts in line with the language. Before the difficulty panel opens these
  // are child objects to switch on or off; afterwards they are sprites to swap. For French it
  // returns early and leaves everything as it was.
  void Idioma() {
    if (RunState::idioma == kFrench) return;
    if (dificultad) {
      translate(easy, easySprite);
      translate(hard, hardSprite);
      translate(DificultadImage, DificultadSprite);
      translateHighlight(easyButton, easyHighlightedSprite);
      translateHighlight(hardButton, hardHighlightedSprite);
      return;
    }
    // Both sets are handled on each call, so that the other language's labels go off as this one's
    // come on: with Spanish, the first call shows its three children and the second hides the
    // English three.
    showLabels({"Jugar (SP)", "Creditos (SP)", "Salir (SP)"}, RunState::idioma == kSpanish);
    showLabels({"Jugar (EN)", "Creditos (EN)", "Salir (EN)"}, RunState::idioma == kEnglish);
  }

  // The names are those of child objects of this menu, so they must match the scene's hierarchy
  // exactly, down to the "(SP)" or "(EN)" ending.
  void showLabels(std::initializer_list<Name> names, bool shown) const {
    for (const Name name : names) object().child(name).setActive(shown);
  }

  // Opens the difficulty panel inside the same menu object. Both play labels are hidden, whichever
  // language is showing, because Idioma() no longer touches them from here on.
  void Jugar() {
    showLabels({"Jugar (SP)", "Jugar (EN)"}, false);
    // Set before Idioma() is called below, which then takes its difficulty branch and translates
    // the panel. Set later, that call would switch the play label back on.
    dificultad = true;
    tellCamera("MenuDificultad");
    object().child("Panel Dificultad").setActive(true);
    Idioma();
  }

  // Records the difficulty before the map opens. RunState::easy outlives this menu, and the top
  // three reads it too when it picks which table to use.
  void cargarNivel(bool onEasy) {
    RunState::easy = onEasy;
    botonAudio->play();
    giveWayTo(canvasSeleccionNiveles);
  }

  // The next screen is switched on before this one goes off, so there is no moment between the two
  // calls with neither of them active.
  void giveWayTo(const ObjectRef& screen) {
    screen.setActive(true);
    object().setActive(false);
  }

  void salirJuego() {
    botonAudio->play();
    // The short wait leaves time for the click to be heard before the application closes.
    callLater(kQuitDelay, [] { quitApplication(); });
  }

  Ref<Image> easy, hard, DificultadImage, controlesImage, newsImage;
  List<Sprite> easySprite, hardSprite, DificultadSprite, controlesSprite, newsSprite;
  Ref<Button> easyButton, hardButton;
  List<Sprite> easyHighlightedSprite, hardHighlightedSprite;
  ObjectRef canvasSeleccionNiveles, canvasTesterZone;
  Ref<AudioSource> botonAudio;
  // Tells whether the difficulty panel is open. It steers both the pad buttons and Idioma().
  bool dificultad = false;
};

/// The older map, from which the first mission starts.
class UIGUISeleccionNiveles : public Component {
public:
  static void describe(Type<UIGUISeleccionNiveles>& type) {
    using Self = UIGUISeleccionNiveles;
    type.field("definicionZonas", &Self::definicionZonas);
    type.field("spriteDZ", &Self::spriteDZ);
    type.field("tituloMapa", &Self::tituloMapa);
    type.field("spriteTM", &Self::spriteTM);
    type.field("mapaDesarrollo", &Self::mapaDesarrollo);
    type.field("spriteMD", &Self::spriteMD);
    type.field("volverImage", &Self::volverImage);
    type.field("spriteV", &Self::spriteV);
    type.field("volver", &Self::volver);
    type.field("spriteVPressed", &Self::spriteVPressed);
    type.field("jugarImage", &Self::jugarImage);
    type.field("spriteJ", &Self::spriteJ);
    type.field("jugar", &Self::jugar);
    type.field("spriteJPressed", &Self::spriteJPressed);
    type.field("gamepadButton", &Self::gamepadButton);
    type.field("sceneFade", &Self::sceneFade);
    type.field("canvasFondoManager", &Self::canvasFondoManager);
    type.message("Volver", &Self::Volver);
    type.message("Jugar", &Self::Jugar);
  }

private:
  // The map picks its sprites once each time it is enabled, unlike UIGUIMenu and Tester, which
  // keep refreshing theirs while they are shown.
  void onEnable() override {
    translate(definicionZonas, spriteDZ);
    translate(tituloMapa, spriteTM);
    translate(mapaDesarrollo, spriteMD);
    translate(volverImage, spriteV);
    translate(jugarImage, spriteJ);
    translateHighlight(volver, spriteVPressed);
    translateHighlight(jugar, spriteJPressed);
  }

  // The pad hints follow the gamepad's presence while the map is open. With a gamepad, the camera
  // is told at each step to take its own pad buttons away; Volver() sends the opposite message.
  void onPhysicsStep() override {
    setAllActive(gamepadButton, JoystickState::mandoDetectado);
    if (JoystickState::mandoDetectado) tellCamera("BotonesXboxOff");
  }

  void onFrame() override {
    if (input().button("360_Button7").down) Jugar();
    if (input().button("360_BButton").down) Volver();
  }

  // Undoes what opening the map did: the background canvas comes back, the camera's pad buttons
  // return, and the map goes off last.
  void Volver() {
    if (hasPendingCalls()) return;  // Switching off now would leave the screen black.
    canvasFondoManager.setActive(true);
    tellCamera("BotonesXboxOn");
    object().setActive(false);
  }

  // Starts the fade and enters the mission once it has run its length. A second press during the
  // fade does not queue a second JugarOn(), and the waiting call is also what makes Volver()
  // refuse.
  void Jugar() {
    sceneFade.send("FadeOut", SceneFade::kWithLoadingPicture);
    callLaterUnlessPending(SceneFade::kDuration, &UIGUISeleccionNiveles::JugarOn);
  }

  // The scene to enter is looked up when the fade has ended, not when the button was pressed.
  void JugarOn() { enterOrFadeBack(latestEntryScene(1)); }

  Ref<Image> definicionZonas, tituloMapa, mapaDesarrollo, volverImage, jugarImage;
  List<Sprite> spriteDZ, spriteTM, spriteMD, spriteV, spriteJ, spriteVPressed, spriteJPressed;
  Ref<Button> volver, jugar;
  List<ObjectRef> gamepadButton;
  ObjectRef sceneFade, canvasFondoManager;
};

/// The tester zone, which leads to the two practice levels.
class Tester : public Component {
public:
  static void describe(Type<Tester>& type) {
    type.field("canvasFondoManager", &Tester::canvasFondoManager);
    type.field("turretImage", &Tester::turretImage);
    type.field("turretSprite", &Tester::turretSprite);
    type.field("granadaTntImage", &Tester::granadaTntImage);
    type.field("granadaTntSprite", &Tester::granadaTntSprite);
    type.field("volverImage", &Tester::volverImage);
    type.field("volverSprite", &Tester::volverSprite);
    type.message("Turret", [](Tester& zone) { zone.practise("Mini Nivel Turret"); });
    type.message("GranadaTnt", [](Tester& zone) { zone.practise("Mini Nivel Granada TnT"); });
    type.message("Volver", &Tester::Volver);
  }

private:
  // Repeated at each physics step, so a language switched on the static layer shows here without
  // reopening the zone.
  void onPhysicsStep() override {
    translate(turretImage, turretSprite);
    translate(granadaTntImage, granadaTntSprite);
    translate(volverImage, volverSprite);
  }

  // Shared by both practice buttons. The waiting call serves as the lock: until the fade is over,
  // another choice is ignored, and so is Volver().
  void practise(Name level) {
    if (hasPendingCalls()) return;
    get<AudioSource>().play();
    SceneFade::find().FadeOut();
    // The level is captured by value because the lambda runs after practise() has returned.
    callLater(SceneFade::kDuration, [level] { enterOrFadeBack(level); });
  }

  void Volver() {
    // Leaving is refused during the fade to a practice level, since this object holds the call
    // that will enter it.
    if (hasPendingCalls()) return;
    canvasFondoManager.setActive(true);
    object().setActive(false);
  }

  ObjectRef canvasFondoManager;
  Ref<Image> turretImage, granadaTntImage, volverImage;
  List<Sprite> turretSprite, granadaTntSprite, volverSprite;
};

/// What stays on screen over all of them: two flags, the sound switch and Kordo's blinking head.
class GUIStatic : public Component {
public:
  static void describe(Type<GUIStatic>& type) {
    type.field("spriteAudio", &GUIStatic::spriteAudio);
    type.field("kordoImage", &GUIStatic::kordoImage);
    type.field("kordoSprite", &GUIStatic::kordoSprite);
    type.field("botonAudio", &GUIStatic::botonAudio);
    type.field("canvasFondoManager", &GUIStatic::canvasFondoManager);
    // Passes the request on to the background canvas. The switch itself is made by the two
    // messages below, one for each direction.
    type.message("Idioma", [](GUIStatic& self) { self.canvasFondoManager.send("Idioma"); });
    type.message("Idioma0", [](GUIStatic& self) { self.switchLanguage(kSpanish, kEnglish); });
    type.message("Idioma1", [](GUIStatic& self) { self.switchLanguage(kEnglish, kSpanish); });
    type.message("Audio", &GUIStatic::Audio);
  }

private:
  static constexpr Seconds kFirstBlink = 0.1s;
  static constexpr Seconds kBlinkPeriod = 0.6s;
  static constexpr Seconds kSwitchDelay = 0.2s;

  void onCreate() override {
    InicioBanderas();
    input().showSystemPointer(true);
    callRepeating(kFirstBlink, kBlinkPeriod, &GUIStatic::AnimationLogoKordo);
  }

  // Each flag has an "On" and an "Off" child, and the four are shown in pairs. In Spanish,
  // "Bandera (SP) On" and "Bandera (EN) Off" are visible; any other language value gives the
  // English pair.
  void InicioBanderas() {
    const bool spanish = RunState::idioma == kSpanish;
    setAllActive({object().child("Bandera (SP) On"), object().child("Bandera (EN) Off")}, spanish);
    setAllActive({object().child("Bandera (SP) Off"), object().child("Bandera (EN) On")}, !spanish);
  }

  // Shows the picture for the current flag and then turns the flag over. The first call, at 0.1 s,
  // shows sprite 0, the next, at 0.7 s, sprite 1, so a full blink takes 1.2 s.
  void AnimationLogoKordo() {
    kordoImage->setSprite(kordoSprite[logoKordo ? 1 : 0]);
    logoKordo = !logoKordo;
  }

  // Acts only when the current language is the one being left. Pressing Idioma0 twice in Spanish
  // switches to English once; the second press finds kEnglish, not kSpanish, and does nothing.
  void switchLanguage(int from, int to) {
    if (RunState::idioma != from) return;
    RunState::idioma = to;
    InicioBanderas();
  }

  // Changes the picture at once but the sound 0.2 s later, so that the click is still audible when
  // sound is being switched off. When it is being switched on, the first click falls in the muted
  // time, so it is played again after the volume is restored.
  void Audio() {
    const bool on = !RunState::audioIn;
    findByName("Audio").get<Image>().setSprite(spriteAudio[on ? 0 : 1]);
    botonAudio->play();
    // The new state is worked out at the press and captured, so the value stored later matches the
    // picture already shown. It is stored before restoreMasterVolume() runs.
    callLater(kSwitchDelay, [this, on] {
      RunState::audioIn = on;
      restoreMasterVolume();
      if (on) botonAudio->play();
    });
  }

  List<Sprite> spriteAudio, kordoSprite;
  Ref<Image> kordoImage;
  Ref<AudioSource> botonAudio;
  ObjectRef canvasFondoManager;
  bool logoKordo = false;
};

KORDO_COMPONENT(UIGUIMenu);
KORDO_COMPONENT(UIGUISeleccionNiveles);
KORDO_COMPONENT(Tester);
KORDO_COMPONENT(GUIStatic);

}  // namespace
}  // namespace kordo
