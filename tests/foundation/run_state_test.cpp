#include "engine/host/host.h"
#include "engine/storage/storage.h"
#include "foundation/run/global_state.h"
#include "foundation/saves/save_system.h"
#include "foundation/state/medal_state.h"
#include "support/game_test.h"

namespace kordo {
namespace {

class RunStateTest : public GameTest {
protected:
  void loadMenuCamera(const std::string& fields = "") {
    add("{AudioSource: {}, VariablesGlobales: {audioMenu: ., audioMenuExplosion: ., " + fields + "}}");
    step();
  }
};

TEST_F(RunStateTest, TheMenuStartsANewRunButKeepsTheScore) {
  RunState::respawnFinal5 = RunState::cooperativo = RunState::FinNivel = true;
  RunState::score = 500;
  loadMenuCamera("numeroVidas: 4, nivel2: true, nivel5: true");
  EXPECT_FALSE(RunState::respawnFinal5 || RunState::cooperativo || RunState::FinNivel);
  EXPECT_TRUE(RunState::easy);
  EXPECT_EQ(RunState::vidas2, 4);
  EXPECT_EQ(RunState::score, 500);
  EXPECT_EQ(store().getString("mision"), "nivel5");
}

TEST_F(RunStateTest, TheLanguageIsForcedStoredOrTheSystems) {
  const struct {
    const char* system;
    std::optional<int> stored;
    const char* fields;
    int chosen;
  } cases[] = {{"fr", {}, "", kFrench},
               {"de", {}, "", kEnglish},
               {"fr", kSpanish, "", kSpanish},
               {"es", kSpanish, "_forceEnglish: true", kEnglish},
               {"es", 77, "", kEnglish}};
  for (const auto& each : cases) {
    restart();
    host().setSystemLanguage(each.system);
    if (each.stored) store().setInt("idioma", *each.stored);
    loadMenuCamera(each.fields);
    EXPECT_EQ(RunState::idioma, each.chosen) << each.system << each.fields;
  }
}

TEST_F(RunStateTest, AnEnemyScoresOnceByKindMedalAndStyle) {
  const struct {
    const char* kind;
    bool* medal;
    int style;
    int points;
  } cases[] = {{"soldado: true, boos: true", &MedalState::oroPoints, 1, 258},
               {"soldado: true", &MedalState::plataPoints, 2, 344},
               {"bunker: true", &MedalState::broncePoints, 1, 964},
               {"puntos: 7", &MedalState::oroPoints, 3, 63},
               {"boos: true", nullptr, 1, 0}};
  for (const auto& each : cases) {
    restart();
    if (each.medal) *each.medal = true;
    const ObjectRef enemy = add(fmt::format("{{ManagerSystemPoint: {{{}}}}}", each.kind));
    enemy.send("SumarPuntos", each.style);
    MedalState::oroPoints = true;
    enemy.send("SumarPuntos", 3);
    EXPECT_EQ(RunState::score, each.points) << each.kind;
  }
}

TEST_F(RunStateTest, StoredProgressIsWipedOnlyWhenTheFormatOfTheDataChanges) {
  for (const auto& [stored, kept] : {std::pair{"1", true}, {"0", false}}) {
    restart();
    store().setString("version", stored);
    store().setString("mision", "nivel3");
    openScene("Consentimiento");
    step(3);
    EXPECT_EQ(store().has("mision"), kept) << stored;
    EXPECT_EQ(store().getString("version"), "1");
  }
}

TEST_F(RunStateTest, ASaveFileIsReadAsFarAsItGoesAndSetAsideIfItIsNone) {
  userFiles().write("savefile.json", R"({"progressData": {"isGdprAccepted": true}})");
  add("[{DataController: {}}, {DataController: {}}]");
  nameScene("Next");
  EXPECT_EQ(findComponents<DataController>().count(), 1);
  EXPECT_TRUE(DataController::instance->gameData.progressData.isGdprAccepted);

  for (const char* garbage : {"{\"progressData\": {\"isG", "[1]", R"({"progressData": {"AdsSync": "x"}})"}) {
    userFiles().write("savefile.json", garbage);
    EXPECT_FALSE(SaveSystem::LoadGameData()) << garbage;
    EXPECT_FALSE(userFiles().read("savefile.json")) << "It must be out of the way of the next save.";
  }
}

}  // namespace

}  // namespace kordo
