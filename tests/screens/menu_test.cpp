/*
 * Opens the menu scenes, presses their buttons by mouse, touch, keyboard or gamepad, and checks
 * which scene follows and what the run state and the store then hold. For mouse and touch a button
 * is found by name and pressed at its place on the screen, while keys act on the selected one.
 * `leaves` lets time run until the scene changes, so it serves both as a wait and as a check.
 */
#include "engine/storage/storage.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "engine/ui/text_field.h"
#include "engine/ui/ui.h"
#include "foundation/checkpoints/checkpoints.h"
#include "foundation/flow/mission_progress.h"
#include "foundation/run_start.h"
#include "foundation/scene_names.h"
#include "foundation/state/run_state.h"
#include "screens/menu/mission_entry.h"
#include "support/game_test.h"

namespace kordo {
namespace {

class MenuTest : public GameTest {
protected:
  void open(Name name = scene::Menu) {
    skipToPlay({});
    openScene(name);
    advance(0.5s);
  }

  static Vec2 pixelOf(Name name) { return Canvas::toScreen().point(findByName(name).position()); }

  void clickOn(Name name) {
    click(pixelOf(name));
    step(2);
  }

  void touch(Name name) {
    // The finger stays down for three frames, so the press is seen before the release.
    feed("<Touch>/0", pixelOf(name));
    step(3);
    release("<Touch>/0");
    step(2);
  }

  // False means that the scene stayed for the whole limit, which costs that much game time.
  bool leaves(Name name, Seconds limit = 3s) {
    return advanceUntil([&] { return sceneName() != name; }, limit);
  }
};

TEST_F(MenuTest, AnyOneDeviceLeadsFromConsentIntoARun) {
  // Keyboard and gamepad ignore the name, so they work only if the right button is already
  // selected in each scene.
  const std::function<void(Name)> devices[] = {
      [&](Name button) { clickOn(button); },
      [&](Name button) { touch(button); },
      [&](Name) { tap("<Keyboard>/enter"); },
      [&](Name) { tap("<Gamepad>/buttonSouth"); },
  };
  for (const auto& activate : devices) {
    restart();
    openScene("Consentimiento");
    for (const auto& [button, from] :
         std::initializer_list<std::pair<Name, Name>>{{"Accept", "Consentimiento"}, {"Skip", scene::Inicio}}) {
      advance(1s);
      ASSERT_EQ(sceneName(), from);
      activate(button);
      ASSERT_TRUE(leaves(from));
    }
    advance(1s);
    activate("Jugar");
    advance(0.5s);
    ASSERT_EQ(sceneName(), scene::Menu);
    activate("Dificultad Easy");
    EXPECT_TRUE(leaves(scene::Menu));
    EXPECT_TRUE(RunState::easy);
  }
}

TEST_F(MenuTest, TheTitleAndTheTipsEndByThemselves) {
  open(scene::Inicio);
  // With the half second from `open`, the title lasts more than 12.5 seconds and, by the next
  // line, no more than about 15.5.
  EXPECT_FALSE(leaves(scene::Inicio, 12s));
  EXPECT_TRUE(leaves(scene::Inicio));
  EXPECT_EQ(sceneName(), scene::Menu);
  for (const std::uint64_t seed : {1, 2}) {
    restart(seed);
    open("Precarga Nivel 1");
    EXPECT_TRUE(leaves("Precarga Nivel 1", 10s));
    EXPECT_EQ(sceneName(), scene::Nivel1);
  }
}

TEST_F(MenuTest, ASecondStartSkipsConsentAndKeepsLanguageAndVolumesEvenIfAbsurd) {
  // 2 is a stored language to keep; 77 is none and falls back to English, as a volume of -9 falls
  // back to 0.
  for (const auto& [stored, language] : {std::pair{2, kFrench}, {77, kEnglish}}) {
    restart();
    openScene("Consentimiento");
    step(5);
    // Accepting here makes the first start; when the scene is opened again below, it must pass on
    // to the title without a press.
    clickOn("Accept");
    store().setInt("idioma", stored);
    store().setFloat("fx", stored == kFrench ? 0.5f : -9);
    openScene("Consentimiento");
    step(5);
    EXPECT_EQ(sceneName(), scene::Inicio);
    EXPECT_EQ(RunState::idioma, language);
    openScene(scene::Menu);
    step(5);
    EXPECT_EQ(RunState::idioma, language);
    EXPECT_EQ(RunState::__fx, stored == kFrench ? 0.5f : 0);
  }
}

TEST_F(MenuTest, ARunGoesOnAfterTheLatestMissionCompletedAndInheritsNothing) {
  open();
  store().setString(completionKey(3, true), "true");
  // Leftovers of an earlier run, which starting a new one must clear.
  PlayerRespawn::respawnScore = 900;
  RunState::cajonVidaCogidoNivel = {true};
  clickOn("Jugar");
  clickOn("Dificultad Hard");
  EXPECT_FALSE(leaves(scene::Menu)) << "nightmare is locked";
  clickOn("Dificultad Easy");
  ASSERT_TRUE(leaves(scene::Menu));
  // Mission 3 is completed on easy, so the run enters at mission 4.
  EXPECT_EQ(sceneName(), latestEntryScene(4));
  EXPECT_EQ(PlayerRespawn::respawnScore, 0);
  EXPECT_THAT(RunState::cajonVidaCogidoNivel, testing::Each(false));
}

TEST_F(MenuTest, ArrowsKeepToTheRow) {
  open();
  for (const char* key : {"<Keyboard>/downArrow", "<Keyboard>/downArrow", "<Keyboard>/rightArrow"}) tap(key);
  EXPECT_EQ(ui().selected()->object().name(), "Creditos Boton");
}

TEST_F(MenuTest, APanelWhoseOtherButtonsAreLockedOpensOnItsMainButton) {
  for (const bool locked : {true, false}) {
    restart();
    // In the format string `{{` and `}}` stand for single braces; the lone `{}` takes the value of
    // `interactable`.
    add(fmt::format(R"(
      name: Canvas
      Canvas: {{}}
      MantenerBotonSeleccionado:
        {{botonesPrincipales: [Panel/Main, Panel/Main, Panel/Main], conjuntoBotones1: [Panel/Other], conjuntoBotones2: [],
         conjuntoBotones3: []}}
      children:
        - {{name: Opener, at: [0, 200], UiRect: {{size: [120, 60]}},
           Button: {{first: true, onClick: [{{to: Canvas, send: SeleccionDeBotonAutomatica}}, {{to: Panel, active: true}}]}}}}
        - name: Panel
          active: false
          children:
            - {{name: Main, UiRect: {{size: [120, 60]}}, Button: {{}}}}
            - {{name: Other, at: [0, -100], UiRect: {{size: [120, 60]}}, Button: {{interactable: {}}}}})",
                    !locked));
    step(2);
    ASSERT_EQ(ui().selected()->object().name(), Name("Opener"));
    tap("<Keyboard>/enter");
    step();
    // With the other button locked the selection moves to Main; with it usable the selection stays
    // on Opener.
    EXPECT_EQ(ui().selected()->object().name(), locked ? Name("Main") : Name("Opener")) << locked;
  }
}

TEST_F(MenuTest, CoopNeedsAGamepad) {
  open();
  clickOn("2 Players Provisional");
  EXPECT_FALSE(leaves(scene::Menu));
  EXPECT_FALSE(RunState::cooperativo);
  // This first sign of a gamepad is all that changes between the refused click and the accepted
  // one.
  tap("<Gamepad>/buttonNorth");
  clickOn("2 Players Provisional");
  EXPECT_TRUE(leaves(scene::Menu));
  EXPECT_TRUE(RunState::cooperativo);
}

TEST_F(MenuTest, CardsOpenWithProgress) {
  // The number is the highest open card: one past the finished mission, with 4 as the limit. After
  // "nivel2", cards 1 to 3 are open and card 4 is locked.
  for (const auto& [finished, open] : {std::pair{"nivel0", 1}, {"nivel2", 3}, {"nivel5", 4}, {"nivel6", 4}}) {
    restart();
    store().setString("mision", finished);
    // `this->` is needed because the loop's `open` hides the method.
    this->open();
    clickOn("Misiones");
    for (int card = 1; card <= 4; ++card) {
      const bool locked = findByName(Name(fmt::format("Kordo Ficha {}", card))).child("Candado").isActive();
      // A card whose mission has no scene in this build stays locked whatever the progress;
      // `kLevels` counts from 0, hence `card - 1`.
      const bool inThisBuild =
          sceneExists(Name(fmt::format("Nivel {} Intro", card))) || sceneExists(scene::kLevels[card - 1]);
      EXPECT_EQ(locked, card > open || !inThisBuild) << finished << ", card " << card;
    }
    clickOn("Seleccion");
    EXPECT_TRUE(leaves(scene::Menu));
  }
}

TEST_F(MenuTest, LinksWithoutAnAddressAreNotShown) {
  open();
  const ObjectRef items = findByName("Principal");
  for (const std::string link : {"Noticias", "Brevel Games", "t", "f"}) {
    const ObjectRef button = items.child(Name(link));
    // The button must exist though hidden, or a misspelt name would pass for a link that is not
    // shown.
    ASSERT_TRUE(button) << link;
    EXPECT_FALSE(button.isActive()) << link;
  }
  EXPECT_TRUE(items.child("Jugar").isActive());
  open("Enlaces");
  std::vector<std::string> shown;
  for (const Ref<Button>& button : findByName("Canvas Links").findAllInChildren<Button>()) {
    if (button->object().isActive()) shown.push_back(button->object().name().str());
  }
  EXPECT_THAT(shown, testing::ElementsAre("Menu"));
}

TEST_F(MenuTest, AnEqualScoreRanksBelowTheStoredOne) {
  store().setInt("Nivel 1ScoreEasy1", 1000);
  store().setInt("Nivel 1ScoreEasy2", 400);
  store().setString("Nivel 1scoreEasy2Name", "OLD");
  open("Nombre Record");
  EXPECT_EQ(findByName("2Easy").get<Text>().text(), "2 OLD....400");
  findByName("Name").get<TextField>().setText("añb");
  clickOn("Save");
  // The new 1000 equals the stored first place and goes second; OLD with 400 slides to third.
  EXPECT_EQ(store().getInt("Nivel 1ScoreEasy2"), 1000);
  EXPECT_EQ(store().getString("Nivel 1scoreEasy2Name"), "AÑB");
  EXPECT_EQ(store().getString("Nivel 1scoreEasy3Name"), "OLD");
  EXPECT_TRUE(leaves("Nombre Record"));
}

TEST_F(MenuTest, TheTesterZoneLeadsToTheFiringRange) {
  open("Menu Antiguo");
  clickOn("Tester Zone");
  clickOn("Granada TnT");
  ASSERT_TRUE(leaves("Menu Antiguo"));
  EXPECT_EQ(sceneName(), "Mini Nivel Granada TnT");
}

TEST_F(MenuTest, TheTrucksCrewFleesAndStrollsBack) {
  open("Promocional");
  const ObjectRef soldier = findByName("Crew").childAt(0);
  // The order matters: the soldier must first reach the point on the way and then come home, each
  // within 11 seconds.
  for (const ObjectRef& place : {findByName("Way 1").childAt(1), findByName("Home 1")}) {
    EXPECT_TRUE(advanceUntil([&] { return soldier.distanceTo(place) <= 0.05f; }, 11s));
  }
}

}  // namespace
}  // namespace kordo
