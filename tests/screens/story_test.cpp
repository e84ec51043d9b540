/*
 * Plays the story scenes and the first mission's tutorial in simulated game time, and checks which
 * scene or panel comes next and when. One fixture measures how long the current scene lasts; the
 * other starts the mission, places the tutorial and reads which panel is up. The tests steer them
 * through the language, the stored progress and simulated input devices, so a value has to be set
 * before the scene or object that depends on it is opened.
 */
#include "engine/storage/storage.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "foundation/flow/mission_progress.h"
#include "foundation/scene_names.h"
#include "foundation/state/run_state.h"
#include "screens/menu/mission_entry.h"
#include "support/level_test.h"

namespace kordo {
namespace {

class Story : public LevelTest {
protected:
  /// How long the scene goes on for, in seconds.
  float timeToSceneChange() {
    const Name first = sceneName();
    const Seconds start = gameTime();
    // The limit lies above the longest wait measured here, 80 seconds. If no change comes, this
    // expectation fails but about 100 is still returned, so the caller's own comparison fails too.
    EXPECT_TRUE(advanceUntil([&] { return sceneName() != first; }, 100s));
    return (gameTime() - start).count();
  }
};

TEST_F(Story, EveryComicAndArrivalPlaysThroughInEveryLanguage) {
  const std::pair<Name, float> kLengths[] = {
      {"Nivel 1 Intro", 80}, {scene::Nivel1Intro2, 17}, {scene::Nivel2Intro, 51.6f}, {"Nivel 2 Intro2", 16}};
  for (const int language : {kSpanish, kEnglish, kFrench}) {
    for (const auto& [name, seconds] : kLengths) {
      restart();
      // Set between the restart and the opening, so that the scene starts in this language.
      RunState::idioma = language;
      openScene(name);
      EXPECT_NEAR(timeToSceneChange(), seconds, 0.3f) << name.view();
    }
  }
}

TEST_F(Story, AnyDeviceSkipsTheComic) {
  for (const char* control : {"<Keyboard>/x", "<Mouse>/leftButton", "<Gamepad>/buttonNorth", "<Touch>/0"}) {
    restart();
    openScene("Nivel 1 Intro");
    advance(1s);
    tap(control);
    EXPECT_EQ(sceneName(), scene::Nivel1Intro2) << control;
  }
}

TEST_F(Story, TheComicOpensMission1UntilItHasBeenWon) {
  // The first pass has no stored win and ends in the opening comic. The key is written after that
  // check, so the second pass stays in the scene it entered.
  for (const Name expected : {Name("Nivel 1 Intro"), scene::Nivel1Intro2}) {
    enterOrFadeBack(scene::Nivel1Intro2);
    step(3);
    EXPECT_EQ(sceneName(), expected);
    store().setString(completionKey(1, true), "true");
  }
}

TEST_F(Story, TheAvalancheEndsTheFirstBriefingAfterItsLastLine) {
  startLevel({.objects = "- {include: nivel_1/briefing, override: {Informe Mision: {active: true}, "
                         "Camara Informe: {active: true}}}"});
  findByName("Camara Informe").send("InformeAccion");
  advance(51s);
  EXPECT_TRUE(findByName("heap"));
  EXPECT_THAT(findByName("Camara Informe").position(), IsNear(Vec2(0, 75.2f), 0.01f));
  // Counted after the 51 seconds above, so the whole briefing may take about 54 to 56 seconds.
  EXPECT_NEAR(timeToSceneChange(), 4, 1);
  EXPECT_EQ(sceneName(), scene::Nivel2Intro);
}

TEST_F(Story, TheCanvasBriefingsLeadOnInTheirOwnTime) {
  const std::pair<std::string, float> kBriefings[] = {
      {"- include: briefings/capture\n- use: story/capture_cue", 7 + 51},
      {"- {include: briefings/postcard, with: {mission: 3}, override: {Camara Informe: {active: true}}}", 4},
      {"- {include: briefings/postcard, with: {mission: 5}, override: {Camara Informe: {active: true}}}", 4}};
  for (const auto& [objects, seconds] : kBriefings) {
    openLevel({.objects = objects});
    EXPECT_NEAR(timeToSceneChange(), seconds, 0.3f) << objects;
    EXPECT_EQ(sceneName(), scene::Menu);
  }
}

class Tutorial : public LevelTest {
protected:
  void startMission1(const char* storedStep = nullptr) {
    startLevel({.name = scene::Nivel1});
    // Stored before the tutorial is placed, so the progress is there from its first frame.
    if (storedStep) store().setString(storedStep, "true");
    place("tutorial/tutorial");
  }

  static std::string shownStep() {
    // The first panel found in this order wins. A roll panel is reported too, so a test that
    // expects "none" also fails if that one is up.
    for (const Name panel : {Name("move"), Name("aim"), Name("fire"), Name("roll")}) {
      if (findByName(panel)) return std::string(panel.view());
    }
    return "none";
  }
};

TEST_F(Tutorial, KeysAndMouseGetThroughAllThreeSteps) {
  startMission1();
  advance(3s);
  EXPECT_EQ(shownStep(), "move");
  press("<Keyboard>/w");
  advance(2s);
  EXPECT_EQ(shownStep(), "aim");
  // Moves the pointer right by 3 a frame, from x 600 to 897, with a step after each move so that
  // it reads as steady motion rather than one jump.
  for (int frame = 0; frame < 100; ++frame) {
    feed("<Mouse>/position", {600.f + 3.f * static_cast<float>(frame), 600});
    step();
  }
  EXPECT_EQ(shownStep(), "fire");
  press("<Mouse>/leftButton");
  advance(6s);
  EXPECT_FALSE(findByName("Tutorial"));
  EXPECT_EQ(store().getString("FireTutorialCompleted"), "true");
}

TEST_F(Tutorial, ResumesAtTheFirstUnfinishedStep) {
  const std::pair<const char*, const char*> kCases[] = {
      {"MoveTutorialCompleted", "aim"}, {"TargetMoveTutorialCompleted", "fire"}, {"FireTutorialCompleted", "none"}};
  for (const auto& [stored, shown] : kCases) {
    startMission1(stored);
    EXPECT_EQ(shownStep(), shown);
  }
}

TEST_F(Tutorial, WordsFollowTheDeviceAndAStickDismissesItWithoutStoring) {
  startMission1();
  feed("<Touch>/0", {200, 300});
  step(3);
  EXPECT_TRUE(findByName("Touch"));
  EXPECT_FALSE(findByName("Keys"));
  feed("<Gamepad>/leftStick", {1, 0});
  advance(2s);
  EXPECT_EQ(shownStep(), "none");
  EXPECT_EQ(store().getString("MoveTutorialCompleted"), "");
}

TEST_F(Tutorial, InCoopItLeavesThePartnersWeaponsInView) {
  const auto areaOnScreen = [](ObjectRef object) { return onScreen(object, object.get<Image>().area()); };
  for (const Vec2 screen : {Vec2{1280, 720}, Vec2{960, 720}, Vec2{1680, 720}}) {
    startLevel({.coop = true, .name = scene::Nivel1});
    world().setScreenSize(screen);
    place("tutorial/tutorial");
    advance(1s);
    const Rect panel = areaOnScreen(findByName("move"));
    for (const ObjectRef& slot : findByName("CanvasArmas2").descendant("Bar/Slots").children()) {
      const Rect covered = areaOnScreen(slot);
      // The panel has to lie wholly left or right of the slot, or start where the slot's y range
      // ends. Shared edges count as apart, because the comparisons allow equality.
      EXPECT_TRUE(panel.max.x <= covered.min.x || panel.min.x >= covered.max.x || panel.min.y >= covered.max.y)
          << screen.x << " wide, " << slot.name();
    }
  }
}

}  // namespace
}  // namespace kordo
