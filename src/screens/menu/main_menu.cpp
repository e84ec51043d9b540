/*
 * Answers the main menu's buttons, which arrive as messages. Creation restores the saved language,
 * and that repaints the translated pictures. Panels open and close by flipping lists of objects.
 * Starting a solo run fades the screen and schedules a loader, and while that loader is pending,
 * isLeaving() blocks changes to the difficulty and other starts. The loader then reads the stored
 * completion flags to choose the mission.
 */
#include "engine/audio/audio.h"
#include "engine/input/input.h"
#include "engine/ui/image.h"
#include "foundation/flow/links.h"
#include "foundation/flow/mission_progress.h"
#include "foundation/flow/scene_fade.h"
#include "foundation/run/global_state.h"
#include "foundation/scene_names.h"
#include "foundation/switches.h"
#include "screens/menu/menu_sounds.h"
#include "screens/menu/mission_entry.h"
#include "services/achievement_manager.h"

namespace kordo {
namespace {

/// The main menu: its panels, the language flags and the ways into a run.
class CanvasMenu : public Component {
public:
  static void describe(Type<CanvasMenu>& type) {
    describePictures(type);
    describePanels(type);
    type.message("Idioma", &CanvasMenu::Idioma, kEnglish);
    type.message("RefrescarUI", &CanvasMenu::RefrescarUI);
    type.message("AudioGlobal", &CanvasMenu::AudioGlobal);
    type.message("Easy", [](CanvasMenu& menu) { menu.startRun(true); });
    type.message("Hard", [](CanvasMenu& menu) { menu.startRun(false); });
    type.message("LoadLastEasyMissionPlayed", &CanvasMenu::LoadLastEasyMissionPlayed);
    type.message("LoadLastHardMissionPlayed", &CanvasMenu::LoadLastHardMissionPlayed);
    type.message("SetEasy", &CanvasMenu::SetEasy);
    type.message("JugarOn", &CanvasMenu::JugarOn);
    type.message("PlayersCoop", &CanvasMenu::PlayersCoop);
    type.message("HighScores", &CanvasMenu::HighScores);
    type.message("AchievementBoard", &CanvasMenu::AchievementBoard);
    type.message("Twitter", [](CanvasMenu& menu) { menu.followLink(page::Microblog); });
    type.message("Facebook", [](CanvasMenu& menu) { menu.followLink(page::SocialNetwork); });
    type.message("BrevelGames", [](CanvasMenu& menu) { menu.followLink(page::GamePage); });
    type.message("Salir", [](CanvasMenu&) { quitApplication(); });
  }

private:
  // How many entries at the head of each list make up its panel. The rest are the items that it replaces.
  static constexpr int kDifficultyParts = 4;
  static constexpr int kCreditsParts = 2;
  static constexpr Color kOtherLanguage{0.5f, 0.5f, 0.5f};

  static void describePictures(Type<CanvasMenu>& type) {
    type.field("controlesImage", &CanvasMenu::controlesImage);
    type.field("controlesSprite", &CanvasMenu::controlesSprite);
    type.field("jugarImage", &CanvasMenu::jugarImage);
    type.field("jugarSprite", &CanvasMenu::jugarSprite);
    type.field("creditosImage", &CanvasMenu::creditosImage);
    type.field("creditosSprite", &CanvasMenu::creditosSprite);
    type.field("dificultadImage", &CanvasMenu::dificultadImage);
    type.field("dificultadSprite", &CanvasMenu::dificultadSprite);
    type.field("dificultadEasyImage", &CanvasMenu::dificultadEasyImage);
    type.field("dificultadEasySprite", &CanvasMenu::dificultadEasySprite);
    type.field("dificultadHardImage", &CanvasMenu::dificultadHardImage);
    type.field("dificultadHardSprite", &CanvasMenu::dificultadHardSprite);
    type.field("audioImage", &CanvasMenu::audioImage);
    type.field("audioSprite", &CanvasMenu::audioSprite);
    type.field("idiomas", &CanvasMenu::idiomas);
  }

  static void describePanels(Type<CanvasMenu>& type) {
    type.field("jugarObjetos", &CanvasMenu::jugarObjetos);
    type.field("creditosObjetos", &CanvasMenu::creditosObjetos);
    type.field("fondoAudio", &CanvasMenu::fondoAudio);
    type.field("menuAudio", &CanvasMenu::menuAudio);
    type.field("ObjetosAudio", &CanvasMenu::ObjetosAudio);
    type.field("objetosHighScore", &CanvasMenu::objetosHighScore);
    type.field("highScoreObjectImage", &CanvasMenu::highScoreObjectImage, optional);
    type.field("_highScore", &CanvasMenu::_highScore);
    type.field("highScoreButton", &CanvasMenu::highScoreButton);
    type.field("achievementsButton", &CanvasMenu::achievementsButton);
    type.field("noticias", &CanvasMenu::noticias);
    type.field("canvasNiveles", &CanvasMenu::canvasNiveles);
    type.message("Jugar", &CanvasMenu::Jugar);
    type.message("MenuDificultad",
                 [](CanvasMenu& menu) { menu.showPanel(menu.jugarObjetos, kDifficultyParts, false); });
    type.message("Creditos", [](CanvasMenu& menu) { menu.showPanel(menu.creditosObjetos, kCreditsParts, true); });
    type.message("Menu", [](CanvasMenu& menu) { menu.showPanel(menu.creditosObjetos, kCreditsParts, false); });
    type.message("Audio", [](CanvasMenu& menu) { menu.showAudioPanel(true); });
    type.message("MenuAudio", [](CanvasMenu& menu) { menu.showAudioPanel(false); });
    type.message("HighScoreExit", &CanvasMenu::HighScoreExit);
  }

  void onCreate() override {
    // Going through Idioma paints the flags and pictures as well, and English stands in when
    // nothing is saved.
    Idioma(store().getInt("idioma", kEnglish));
    // In the menu scene the sound picture follows the stored volumes alone, replacing what Idioma
    // has just shown from audioIn as well.
    if (sceneName() == scene::Menu) showSound(hasVolume());
  }

  void onFirstFrame() override {
    // Asked only while the answer is still no, so a connection found earlier is kept.
    if (!RunState::internet) RunState::internet = VariablesGlobales::conexionOn();
  }

  void onFrame() override {
    // Moves the volume by the elapsed seconds towards the switch, so a full swing takes one
    // second. The clamp holds it within 0 and 1.
    const float step = RunState::audioIn ? frameSeconds() : -frameSeconds();
    audio().setListenerVolume(std::clamp(audio().listenerVolume() + step, 0.f, 1.f));
    const std::vector<Touch>& touches = input().touches();
    // Only the frame in which the first touch begins counts. Clearing _highScore afterwards lets
    // later touches pass without closing the board again.
    if (_highScore && !touches.empty() && touches.front().phase == TouchPhase::Began) {
      HighScoreExit();
      _highScore = false;
    }
  }

  void Idioma(int language) {
    playMenuClick();
    // A language without a flag, or any language while forceEnglish is set, becomes English. The
    // corrected value is what gets saved, and it is also the index used for the flag below.
    RunState::idioma = idiomas.hasIndex(language) && !RunState::forceEnglish ? language : kEnglish;
    store().setInt("idioma", RunState::idioma);
    // All flags are greyed first, so only the chosen one ends up white.
    for (const Ref<Image>& flag : idiomas) flag->setColor(kOtherLanguage);
    idiomas[RunState::idioma]->setColor(kWhite);
    RefrescarUI();
  }

  void RefrescarUI() {
    controlesImage->setSprite(inCurrentLanguage(controlesSprite));
    jugarImage->setSprite(inCurrentLanguage(jugarSprite));
    creditosImage->setSprite(inCurrentLanguage(creditosSprite));
    dificultadImage->setSprite(inCurrentLanguage(dificultadSprite));
    dificultadEasyImage->setSprite(inCurrentLanguage(dificultadEasySprite));
    dificultadHardImage->setSprite(inCurrentLanguage(dificultadHardSprite));
    showSound(RunState::audioIn && hasVolume());
    noticias.send("ComprobarIdioma");
  }

  void AudioGlobal() {
    playMenuClick();
    showSound(RunState::audioIn && hasVolume());
  }

  // One non-zero volume, music or effects, is enough to count as sound.
  static bool hasVolume() { return store().getFloat("music") != 0 || store().getFloat("fx") != 0; }
  void showSound(bool on) { audioImage->setSprite(audioSprite[on ? 0 : 1]); }

  void Jugar() {
    // Only the stored text "false" hides the hard button.
    if (store().getString(kNightmareUnlockedKey) == "false") dificultadHardImage->object().setActive(false);
    showPanel(jugarObjetos, kDifficultyParts, true);
  }

  void showPanel(const List<ObjectRef>& objects, int panelParts, bool open) {
    playMenuClick();
    // With six objects and four panel parts, opening turns on 0 to 3 and turns off 4 and 5.
    // Closing does exactly the opposite.
    for (int i = 0; i < objects.count(); ++i) objects[i].setActive((i < panelParts) == open);
    // The board buttons show only while the panel is closed.
    showBoardButtons(!open);
  }

  // The audio panel and the items it replaces are separate lists, so no split by index is needed.
  void showAudioPanel(bool open) {
    setAllActive({fondoAudio, menuAudio}, open);
    setAllActive(ObjetosAudio, !open);
    showBoardButtons(!open);
  }

  void HighScoreExit() {
    setAllActive(objetosHighScore, true);
    if (highScoreObjectImage) highScoreObjectImage.setActive(false);
    showBoardButtons(true);
  }

  void showBoardButtons(bool shown) { setAllActive({highScoreButton, achievementsButton}, shown); }

  /// The buttons still answer during the fade, and must not change the run that it leads to.
  bool isLeaving() const {
    return isPending(&CanvasMenu::LoadLastEasyMissionPlayed) || isPending(&CanvasMenu::LoadLastHardMissionPlayed);
  }

  // The fade and the delayed loader share one duration, so the scene changes as the fade ends.
  // From the callLater on, isLeaving() is true and a second press is ignored.
  void startRun(bool easy) {
    if (isLeaving()) return;
    playMenuExplosion();
    SceneFade::find().FadeOut();
    RunState::easy = easy;
    callLater(SceneFade::kDuration,
              easy ? &CanvasMenu::LoadLastEasyMissionPlayed : &CanvasMenu::LoadLastHardMissionPlayed);
    playMenuClick();
  }

  // Two separate methods, because isLeaving() finds a pending start by its method.
  void LoadLastEasyMissionPlayed() { loadNextMission(true); }
  void LoadLastHardMissionPlayed() { loadNextMission(false); }

  // Picks the mission after the highest completed one and does not stop at gaps: true, false, true
  // gives mission 4. With no flag set it is mission 1. The joined flags serve only the log line.
  static void loadNextMission(bool easy) {
    std::string flags;
    int next = 1;
    for (int mission = 1; mission <= kFlaggedMissions; ++mission) {
      const std::string flag = store().getString(completionKey(mission, easy));
      flags += flag;
      if (flag == "true") next = mission + 1;
    }
    logInfo("Loading Last {} Mission: {}", easy ? "EASY" : "HARD", flags);
    enterOrFadeBack(latestEntryScene(next));
  }

  /// The mission select plays on whatever difficulty is set when it opens.
  void SetEasy(bool easy) {
    if (!isLeaving()) RunState::easy = easy;
  }

  void JugarOn() {
    // Stricter than isLeaving(): any pending call on this menu holds the mission select back.
    if (hasPendingCalls()) return;
    SceneFade::find().FadeIn();
    canvasNiveles.setActive(true);
    canvasNiveles.send("RefrescarUI");
    // The menu switches itself off last, once the mission select is active and refreshed.
    object().setActive(false);
  }

  // Cooperative play starts at once, without the fade, and on the harder setting. It needs both an
  // entry scene for mission 1 and at least one gamepad.
  void PlayersCoop() {
    if (isLeaving()) return;
    const std::optional<Name> entry = latestEntryScene(1);
    RunState::easy = false;
    // True only if an entry exists, which is what makes reading *entry below valid.
    RunState::cooperativo = entry && input().gamepadCount() > 0;
    if (!RunState::cooperativo) return;
    prepareMission();
    loadScene(*entry);
  }

  void HighScores() {
    AchievementManager::I->ShowLeaderboardUI();
    AchievementManager::I->IncrementEvent("leaderboard_shown", 1);
  }

  void AchievementBoard() {
    AchievementManager::I->IncrementEvent("achievements_shown", 1);
    AchievementManager::I->ShowAchievementsUI();
  }

  // The click sounds even without a connection, but then no page is opened.
  void followLink(Name page) {
    playMenuClick();
    if (RunState::internet) openLinkSoon(*this, page);
  }

  Ref<Image> controlesImage, jugarImage, creditosImage, dificultadImage, dificultadEasyImage, dificultadHardImage;
  List<Sprite> controlesSprite, jugarSprite, creditosSprite, dificultadSprite, dificultadEasySprite,
      dificultadHardSprite;
  Ref<Image> audioImage;
  List<Sprite> audioSprite;  ///< On, then off.
  List<Ref<Image>> idiomas;

  List<ObjectRef> jugarObjetos, creditosObjetos, ObjetosAudio, objetosHighScore;
  ObjectRef fondoAudio, menuAudio, highScoreObjectImage;
  ObjectRef highScoreButton, achievementsButton;
  ObjectRef noticias;
  ObjectRef canvasNiveles;
  // Set from the scene's data. While true, the next touch closes the high scores.
  bool _highScore = false;
};

KORDO_COMPONENT(CanvasMenu);

}  // namespace
}  // namespace kordo
