/*
 * Checks the state that outlives a scene: what the menu resets, which language is chosen, what a
 * kill scores, and what becomes of stored progress and the save file. Most tests set the static
 * RunState or MedalState fields or the store, let one component act, then read the statics back.
 * Since those fields are shared, each table loop that touches them calls restart() first, so no
 * case inherits the score, medal or language of the one before. The last test writes savefile.json
 * by hand and goes through DataController and SaveSystem instead.
 */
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
  // The extra fields are pasted in after the fixed ones, so they must be comma-separated "name:
  // value" pairs. The step afterwards lets callers check the outcome at once.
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
  // With both nivel2 and nivel5 set, the later level is the one stored.
  EXPECT_EQ(store().getString("mision"), "nivel5");
}

// The order of precedence is forced English, then a stored choice, then the system's language. A
// stored 77 is no known language and gives English even on a Spanish system, so a bad value does
// not fall through to the system.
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

// Points are the kind's worth times the medal times the style: 7 under gold (3) with style 3 gives
// 7 * 3 * 3 = 63, and a soldier's 86 under silver (2) with style 2 gives 344. Where soldado and
// boos are both set, the soldier's worth counts.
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
    // Gold and style 3 would raise any score, so an unchanged one proves that the enemy is spent,
    // even the one that first brought 0.
    MedalState::oroPoints = true;
    enemy.send("SumarPuntos", 3);
    EXPECT_EQ(RunState::score, each.points) << each.kind;
  }
}

// A version that is a number, not a name, was edited by hand: it costs only itself.
TEST_F(RunStateTest, StoredProgressIsWipedOnlyWhenTheFormatOfTheDataChanges) {
  const struct {
    const char* stored;
    bool asNumber;
    bool kept;
  } cases[] = {{"1", false, true}, {"0", false, false}, {"1", true, true}, {"7", true, true}};
  for (const auto& [stored, asNumber, kept] : cases) {
    restart();
    asNumber ? store().setInt("version", std::stoi(stored)) : store().setString("version", stored);
    store().setString("mision", "nivel3");
    openScene("Consentimiento");
    step(3);
    EXPECT_EQ(store().has("mision"), kept) << stored;
    EXPECT_EQ(store().getString("version"), "1");
  }
}

// A field of the wrong type costs only itself: AdsSync "one" stays 0 while the consent beside it
// is read.
TEST_F(RunStateTest, ASaveFileIsReadAsFarAsItGoesAndASpoiledOneGivesWayToTheLastGood) {
  userFiles().write("savefile.json", R"({"progressData": {"isGdprAccepted": true, "AdsSync": "one"}})");
  add("[{DataController: {}}, {DataController: {}}]");
  nameScene("Next");
  EXPECT_EQ(findComponents<DataController>().count(), 1);
  EXPECT_TRUE(DataController::instance->gameData.progressData.isGdprAccepted);
  EXPECT_EQ(DataController::instance->gameData.progressData.AdsSync, 0);

  const std::string good = R"({"progressData": {"isGdprAccepted": true, "AdsSync": 1}})";
  userFiles().write("savefile.json", good);
  // This successful load is what leaves a good copy to fall back on; the spoiled files below are
  // written straight over the file.
  ASSERT_TRUE(SaveSystem::LoadGameData());
  const std::string deep = R"({"progressData": )" + std::string(100'000, '[') + std::string(100'000, ']') + "}";
  // Cut short, not an object, empty, nested 100,000 deep, and over two million characters long.
  // The last is well formed but lacks isGdprAccepted, so a true there can only come from the good
  // copy.
  for (const std::string& spoiled :
       {std::string(R"({"progressData": {"isG)"), std::string("[1]"), std::string("{}"), deep,
        R"({"progressData": {"AdsSync": 1}, "x": ")" + std::string(2 << 20, 'x') + "\"}"}) {
    SCOPED_TRACE(spoiled.substr(0, 20));
    userFiles().write("savefile.json", spoiled);
    const std::optional<GameData> record = SaveSystem::LoadGameData();
    takeErrors();
    ASSERT_TRUE(record);
    EXPECT_TRUE(record->progressData.isGdprAccepted);
    EXPECT_EQ(record->progressData.AdsSync, 1);
    EXPECT_EQ(userFiles().read("savefile.json"), good) << "The good copy is the file again.";
  }
}

}  // namespace

}  // namespace kordo
