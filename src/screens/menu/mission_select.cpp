/*
 * Runs the mission select: cards choose a mission, and the map shows its picture and records and
 * starts it. The two share the choice through RunState::nombreNivel, which a pressed card writes
 * before it sends RefrescarUI to its grandparent. Which cards are open and which missions carry a
 * mark comes from the store and the mission records. Both ways out, Jugar and Menu, start a
 * fade-out and do their real work when its time is up.
 */
#include "engine/animation/animator.h"
#include "engine/audio/audio.h"
#include "engine/audio/audio_source.h"
#include "engine/storage/storage.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/flow/scene_fade.h"
#include "foundation/scene_names.h"
#include "foundation/state/run_state.h"
#include "foundation/switches.h"
#include "screens/menu/menu_sounds.h"
#include "screens/menu/mission_entry.h"
#include "screens/results/mission_record.h"

namespace kordo {
namespace {

// In mission order, since the index plus 1 is the mission's number. A name here need not have a
// scene in the build: the lock check also accepts the level scene, and Jugar then falls back on
// latestEntryScene.
constexpr Name kCardScenes[] = {scene::Nivel1Intro2, scene::Nivel2Intro, scene::Nivel3Intro, scene::Nivel4Intro};
constexpr int kCards = std::size(kCardScenes);

/// From 1; 0 if no card is chosen.
int chosenMission() {
  // Nivel3Intro, at index 2, gives 3.
  const Name* entry = std::ranges::find(kCardScenes, RunState::nombreNivel);
  return entry == std::end(kCardScenes) ? 0 : static_cast<int>(entry - kCardScenes) + 1;
}

/// 0 if none has been.
int lastMissionFinished() {
  // The whole text has to match, so "nivel3" gives 3 and anything unknown gives 0. The search
  // covers all levels, so the result can exceed kCards.
  const std::string stored = store().getString("mision");
  for (int mission = 1; mission <= std::ssize(scene::kLevels); ++mission) {
    if (stored == fmt::format("nivel{}", mission)) return mission;
  }
  return 0;
}

/// The map on which a mission is chosen, with its picture and its records.
class CanvasNiveles : public Component {
public:
  static void describe(Type<CanvasNiveles>& type) {
    describePictures(type);
    type.field("canvasMenu", &CanvasNiveles::canvasMenu);
    type.field("textScoreNivel", &CanvasNiveles::textScoreNivel);
    type.field("fondo", &CanvasNiveles::fondo);
    type.field("misionAudio", &CanvasNiveles::misionAudio);
    type.field("objetosEasy", &CanvasNiveles::objetosEasy);
    type.field("objetosHard", &CanvasNiveles::objetosHard);
    type.field("completaadoMisionObject", &CanvasNiveles::completaadoMisionObject);
    type.message("RefrescarUI", &CanvasNiveles::RefrescarUI);
    type.message("Jugar", &CanvasNiveles::Jugar);
    type.message("Menu", &CanvasNiveles::Menu);
  }

private:
  static constexpr Seconds kPictureSwap = 1.5s;
  static constexpr Seconds kPictureReturn = 0.2s;
  static constexpr Seconds kPictureSound = 0.5s;
  static constexpr Seconds kRecordsDelay = 2s;

  static void describePictures(Type<CanvasNiveles>& type) {
    type.field("mapaImage", &CanvasNiveles::mapaImage);
    type.field("mapaSprite", &CanvasNiveles::mapaSprite);
    type.field("cabeceraImage", &CanvasNiveles::cabeceraImage);
    type.field("cabeceraSprite", &CanvasNiveles::cabeceraSprite);
    type.field("misionImage", &CanvasNiveles::misionImage);
    type.field("mision1Sprite", &CanvasNiveles::mision1Sprite);
    type.field("mision2Sprite", &CanvasNiveles::mision2Sprite);
    type.field("mision3Sprite", &CanvasNiveles::mision3Sprite);
    type.field("mision4Sprite", &CanvasNiveles::mision4Sprite);
    type.field("seleccionImage", &CanvasNiveles::seleccionImage);
    type.field("seleccionButton", &CanvasNiveles::seleccionButton);
    type.field("seleccionSprite", &CanvasNiveles::seleccionSprite);
    type.field("seleccionPressedSprite", &CanvasNiveles::seleccionPressedSprite);
    type.field("volverImage", &CanvasNiveles::volverImage);
    type.field("volverSprite", &CanvasNiveles::volverSprite);
    type.field("completadoSprite", &CanvasNiveles::completadoSprite);
    type.field("completado1Image", &CanvasNiveles::completado1Image);
    type.field("completado2Image", &CanvasNiveles::completado2Image);
    type.field("completado3Image", &CanvasNiveles::completado3Image);
    type.field("completado4Image", &CanvasNiveles::completado4Image);
  }

  void onCreate() override {
    if (!findByTag(tag::SceneFade)) logInfo("Añade Scene Fade a Canvas Niveles");
  }

  // The difficulty is read on enabling, so a later change shows in these objects when the screen
  // is next enabled.
  void onEnable() override {
    setAllActive(objetosEasy, RunState::easy);
    setAllActive(objetosHard, !RunState::easy);
  }

  void onFrame() override {
    // Takes off the frame's share of the fade, so that a volume of 1 reaches 0 in about the time
    // the picture takes to go dark.
    if (audioOut) audio().setListenerVolume(audio().listenerVolume() - frameTime() / SceneFade::kDuration);
  }

  void RefrescarUI() {
    mapaImage->setSprite(inCurrentLanguage(mapaSprite));
    cabeceraImage->setSprite(inCurrentLanguage(cabeceraSprite));
    logWarning("{}", store().getString("mision"));
    showCompletedMarks();
    seleccionImage->setSprite(inCurrentLanguage(seleccionSprite));
    volverImage->setSprite(inCurrentLanguage(volverSprite));
    StateSprites states;
    states.pressed = inCurrentLanguage(seleccionPressedSprite);
    seleccionButton->setSprites(states);
    // With no card chosen, the old picture still leaves but none is scheduled to replace it.
    if (const int mission = chosenMission()) {
      // A swap still waiting from an earlier card would otherwise go on and put its own picture up
      // as well.
      stopRoutines();
      start(changePicture(mission));
      showBestScore(mission);
    }
    showPicture(false);
    // At 2 s the records follow the new picture, which is called back at 1.5 + 0.2 = 1.7 s, and
    // come before its sound at 2.2 s.
    callLater(kRecordsDelay, &CanvasNiveles::RefrescarImageCompletado);
  }

  /// On easy, completing a mission also marks those before it.
  void showCompletedMarks() {
    // The cap keeps a later mission within the cards: a stored "nivel5" counts as 4.
    const int last = std::min(lastMissionFinished(), kCards);
    // On easy, with "nivel3" stored and mission 3 completed, marks 1 to 3 show and 4 depends on
    // its own record. On hard this is 0, so each mark follows its own record.
    const int markedUpTo = RunState::easy && last > 0 && MissionRecord(last).isCompleted() ? last : 0;
    int mission = 0;
    for (const Ref<Image>& mark : {completado1Image, completado2Image, completado3Image, completado4Image}) {
      ++mission;
      mark->object().setActive(mission <= markedUpTo || MissionRecord(mission).isCompleted());
      mark->setSprite(inCurrentLanguage(completadoSprite));
    }
  }

  void showBestScore(int mission) {
    // The key has a space before the number and none after it, as in "Nivel 2score" followed by
    // the difficulty, and must match what is stored.
    const int best = store().getInt(fmt::format("Nivel {}score{}", mission, MissionRecord::difficulty()));
    // Without a best score the text's whole parent is hidden, not just the number.
    textScoreNivel->object().parent().setActive(best > 0);
    textScoreNivel->setNumber(best);
  }

  // The first wait gives the old picture time to leave before its sprite is replaced. The mission
  // must be from 1 to 4, as it indexes the pictures; the caller has already ruled out 0.
  Routine changePicture(int mission) {
    co_await wait(kPictureSwap);
    const List<Sprite>* pictures[] = {&mision1Sprite, &mision2Sprite, &mision3Sprite, &mision4Sprite};
    misionImage->setSprite(inCurrentLanguage(*pictures[mission - 1]));
    co_await wait(kPictureReturn);
    showPicture(true);
    co_await wait(kPictureSound);
    misionAudio->play();
  }

  void showPicture(bool shown) {
    // The two flags are always set as opposites, so the animator is never told to bring the
    // picture in and take it out at once.
    Animator& motion = misionImage->object().get<Animator>();
    motion.setBool("saliendo", !shown);
    motion.setBool("entrando", shown);
  }

  void RefrescarImageCompletado() {
    object().send("ComprobarPuntuacion");
    completaadoMisionObject.send("ComprobarSiCompletado");
  }

  // Jugar leaves audioOut set and Menu leaves MenuOn pending. Checking both keeps a second press
  // during the fade from starting another exit; once MenuOn has run, the screen can be used again.
  bool isLeaving() const { return audioOut || isPending(&CanvasNiveles::MenuOn); }

  void Jugar() {
    // If the chosen card's scene is not in the build, the nearest entry at or before that mission
    // is taken. With no card chosen either, there is no entry and the press does nothing.
    const std::optional<Name> entry =
        sceneExists(RunState::nombreNivel) ? RunState::nombreNivel : latestEntryScene(chosenMission());
    if (isLeaving() || !entry) return;
    seleccionImage->setSprite(inCurrentLanguage(seleccionPressedSprite));
    audioOut = true;
    playMenuExplosion();
    SceneFade::find().FadeOut();
    // The entry is captured by value, so a change of nombreNivel during the fade cannot alter
    // where it leads.
    callLater(SceneFade::kDuration, [entry] { enterOrFadeBack(entry); });
  }

  void Menu() {
    if (isLeaving()) return;
    playMenuClick();
    SceneFade::find().FadeOut();
    callLater(SceneFade::kDuration, &CanvasNiveles::MenuOn);
  }

  // Swaps the canvases at the end of the fade-out. MoveFalse resets the backdrop's zoom, and this
  // object switches itself off last, once the rest is done.
  void MenuOn() {
    SceneFade::find().FadeIn();
    canvasMenu.setActive(true);
    fondo.send("MoveFalse");
    object().setActive(false);
  }

  Ref<Image> mapaImage, cabeceraImage, misionImage, seleccionImage, volverImage;
  List<Sprite> mapaSprite, cabeceraSprite, seleccionSprite, seleccionPressedSprite, volverSprite, completadoSprite;
  List<Sprite> mision1Sprite, mision2Sprite, mision3Sprite, mision4Sprite;
  Ref<Image> completado1Image, completado2Image, completado3Image, completado4Image;
  Ref<Button> seleccionButton;
  Ref<Text> textScoreNivel;
  Ref<AudioSource> misionAudio;
  List<ObjectRef> objetosEasy, objetosHard;
  ObjectRef canvasMenu, fondo, completaadoMisionObject;
  bool audioOut = false;
};

/// A mission's card, "Kordo Ficha 1" to 4. Its first child marks it as chosen and its second is its lock.
class KordoFichaManager : public Component {
public:
  static void describe(Type<KordoFichaManager>& type) {
    type.field("otrasFichas", &KordoFichaManager::otrasFichas);
    type.message("Boton", &KordoFichaManager::Boton);
  }

private:
  void onCreate() override {
    // "Kordo Ficha 3" ends in '3' and gives 3. The clamp keeps any other ending within 1 to 4, so
    // that kCardScenes[mission - 1] stays in range.
    mission = std::clamp(object().name().str().back() - '0', 1, kCards);
    // Gives the screen a default choice, as the first card picks itself on creation.
    if (mission == 1) choose();
  }

  void onEnable() override { candado().setActive(!isOpen()); }

  /// Replaying a mission makes it the last one finished, which must not lock the later ones again.
  bool isOpen() const {
    if (mission == 1) return true;
    // Card 3 opens once "nivel2" is stored. If mission 1 is then replayed and "nivel1" stored, 1
    // >= 2 fails, but the record of mission 2 keeps the card open.
    const bool reached = lastMissionFinished() >= mission - 1 || MissionRecord(mission - 1).wasEverCompleted();
    return reached && (sceneExists(kCardScenes[mission - 1]) || sceneExists(scene::kLevels[mission - 1]));
  }

  void Boton() {
    // The lock's own state decides, as last set by onEnable, so a press agrees with what the card
    // shows.
    if (candado().isActiveSelf()) return;
    playMenuClick();
    choose();
    // Comes after choose(), because RefrescarUI reads the mission from nombreNivel.
    object().parent().parent().send("RefrescarUI");
  }

  void choose() {
    // The others go off before this card's mark goes on, so the mark ends up lit even if the list
    // should contain it.
    setAllActive(otrasFichas, false);
    ficha().setActive(true);
    RunState::nombreNivel = kCardScenes[mission - 1];
  }

  ObjectRef ficha() const { return object().childAt(0); }
  ObjectRef candado() const { return object().childAt(1); }

  List<ObjectRef> otrasFichas;
  int mission = 1;
};

KORDO_COMPONENT(CanvasNiveles);
KORDO_COMPONENT(KordoFichaManager);

}  // namespace
}  // namespace kordo
