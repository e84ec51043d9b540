/*
 * Finishes missions with chosen times and scores, and checks the medals, stars, stored bests and
 * reports that follow. Results pass from the run state through the result screen into the store,
 * and from there to the mission select or the next finish. What a test has stored is therefore
 * part of its setup, and the order of finishes decides which one is a new best.
 */
#include "engine/storage/storage.h"
#include "foundation/state/medal_state.h"
#include "foundation/tags.h"
#include "platform/store_services/local_profile.h"
#include "screens/hud_fixture.h"
#include "screens/results/mission_record.h"

namespace kordo {
namespace {

class ResultsTest : public HudFixture {
protected:
  void finish(Name level, MissionTime time) {
    loadLevel(level);
    // The time must be in place before the screen is told to show it, and the screen is switched
    // on before the message is sent.
    RunState::misionTimeMinutos = time.minutes;
    RunState::misionTimeSegundos = time.seconds;
    results.setActive(true);
    results.send("TiempoNivel");
    advance(0.3s);
  }

  static std::string medal() {
    // Names are joined, so two medals at once would give "goldsilver" and none an empty string; a
    // match with one name also proves the others are off.
    return std::string(MedalState::oroPoints ? "gold" : "") + (MedalState::plataPoints ? "silver" : "") +
           (MedalState::broncePoints ? "bronze" : "");
  }
};

TEST_F(ResultsTest, TheClockWearsTheMedalDownAndHandsOverItsTime) {
  loadLevel();
  const ObjectRef clock = place("hud/clock").childAt(0);
  clock.send("PantallaTimeGameObject", results);
  // Gold is still held at 2:59, silver has replaced it by 3:01, and bronze has replaced silver by
  // 4:05.
  advance(179s);
  EXPECT_EQ(medal(), "gold");
  advance(2s);
  EXPECT_EQ(medal(), "silver");
  advance(64s);
  EXPECT_EQ(medal(), "bronze");

  results.setActive(true);
  clock.send("ActivarTextoCounterTime");
  // The clock no longer counts: these three seconds do not show in the 4:05 below.
  advance(3s);
  clock.send("EnviarParcial");
  EXPECT_EQ(wordsOf(results.child("Time")), "4:05");
  EXPECT_EQ(RunState::segundosNivelActual, 5);
  EXPECT_EQ(pictureOf(results.child("Stars")), "stars_3");
  EXPECT_FALSE(hud.child("Canvas Score").get<Canvas>().isShown());
}

TEST_F(ResultsTest, TheClockRunsThroughReloadsButNotIntoAnotherSceneOrRun) {
  const auto secondsOnClock = [] {
    findByTag(tag::CounterTime).childAt(0).send("EnviarParcial");
    return RunState::segundosNivelActual;
  };
  // Imitates a scene change: it sets the name and raises the loaded event, but opens no scene.
  const auto load = [this](Name name) {
    nameScene(name);
    onSceneLoaded()();
  };
  load("Nivel 1");
  place("hud/clock");
  advance(20.5s);
  load("Nivel 1");
  // The scene name is the same, so the clock carries on, and 20.5 is cut to 20 whole seconds.
  // Another name starts it from zero.
  EXPECT_EQ(secondsOnClock(), 20);
  load("Nivel 2");
  advance(3.5s);
  EXPECT_EQ(secondsOnClock(), 3);
  findByTag(tag::CounterTime).destroy();
  step();
  place("hud/clock");
  EXPECT_EQ(secondsOnClock(), 0);
}

TEST(MissionTimeTest, EachHalfMinuteCostsAStar) {
  // Under 3:00 gives six stars, and each half minute begun from there takes one: 3:29 lies in the
  // first, so 5; 3:30 in the second, so 4. From 5:30 on it stays at 0.
  const std::pair<MissionTime, int> cases[] = {{{2, 59}, 6}, {{3, 0}, 5},  {{3, 29}, 5}, {{3, 30}, 4},
                                               {{5, 29}, 1}, {{5, 30}, 0}, {{12, 40}, 0}};
  for (const auto& [time, stars] : cases) EXPECT_EQ(time.stars(), stars) << time.text();
}

TEST_F(ResultsTest, OnlyABetterTimeIsKeptAndRated) {
  struct Run {
    MissionTime time;
    std::string best;
    std::string_view picture;
  };
  // 5:40 does not beat 5:10, so the best stays and laurels take the place of stars. 4:20 earns the
  // same three stars as 4:25 but is still a new best.
  for (const Run& run :
       {Run{{7, 10}, "7:10", "stars_0"}, Run{{5, 10}, "5:10", "stars_1"}, Run{{5, 40}, "5:10", "laurels"},
        Run{{4, 25}, "4:25", "stars_3"}, Run{{4, 20}, "4:20", "stars_3"}}) {
    finish("Nivel 1", run.time);
    EXPECT_EQ(MissionRecord(1).bestTime().text(), run.best);
    EXPECT_EQ(pictureOf(results.child("Stars")), run.picture);
  }
  // With the flag cleared, the slower 6:00 sets it again but leaves the best of 4:20 and its three
  // stars.
  store().setString("nivel1EasyHecho", "false");
  finish("Nivel 1", {6, 0});
  EXPECT_EQ(store().getString("nivel1EasyHecho"), "true");
  EXPECT_EQ(store().getInt("minutosNivel1Easy"), 4);
  EXPECT_EQ(store().getInt("segundosNivel1Easy"), 20);
  EXPECT_EQ(store().getInt("estrellasNivel1Easy"), 3);

  store().setString("nivel2EasyHecho", "false");
  finish("Nivel 2", {2, 30});
  EXPECT_EQ(store().getInt("estrellasNivel2Easy"), 6);
}

TEST_F(ResultsTest, MissionFiveKeepsItsFlagAndBestScoreButNoTime) {
  RunState::easy = false;
  for (const int score : {900, 400}) {
    RunState::score = score;
    finish("Nivel 5", {2, 0});
  }
  // The screen shows the latest score, while the store keeps the higher one.
  EXPECT_EQ(wordsOf(results.child("Score")), "400");
  EXPECT_EQ(store().getInt("Nivel 5scoreHard"), 900);
  EXPECT_EQ(store().getString("nivel5HardHecho"), "true");
  EXPECT_FALSE(store().has("minutosNivel5Hard") || store().has("nivel5EasyHecho"));
}

TEST_F(ResultsTest, ReportsToTheMissionsOwnBoardsAndAchievement) {
  place("services/achievements");
  step();
  RunState::score = 1200;
  finish("Nivel 1", {2, 5});
  RunState::easy = false;
  finish("Nivel 5", {3, 10});
  const auto& profile = dynamic_cast<LocalProfile&>(service<GameService>());
  EXPECT_EQ(profile.best("score_easy_1"), 1200);
  // Boards take seconds: 2:05 is 125 and, below, 3:10 is 190.
  EXPECT_EQ(profile.best("time_easy_1"), 125);
  EXPECT_EQ(profile.best("time_nightmare_5"), 190);
  EXPECT_TRUE(profile.isUnlocked("rookie") && profile.isUnlocked("pixels"));
  EXPECT_FALSE(profile.isUnlocked("fearless") || profile.isUnlocked("maximum"));
}

TEST_F(ResultsTest, TheMissionSelectShowsWhatWasEarned) {
  finish("Nivel 2", {3, 7});
  const ObjectRef select = add(R"(
    RecordTimeManager: {record: ./*, imagenEstrella: ./*, spriteEstrellas: "hud/result/stars_{0..6}"}
    Image: {}
    CompletadoImage: {}
    children: [{Text: {}, Image: {}, row: {count: 4, step: [1, 0]}}])");
  RunState::nombreNivel = "Nivel 2 Intro";
  select.send("ComprobarPuntuacion");
  select.send("ComprobarSiCompletado");
  // The four children stand for missions 1 to 4, so index 0 is mission 1, which has no result and
  // is hidden.
  EXPECT_FALSE(select.childAt(0).isActive());
  EXPECT_EQ(wordsOf(select.childAt(1)), "3:07");
  EXPECT_EQ(pictureOf(select.childAt(1)), "stars_5");
  EXPECT_TRUE(select.get<Image>().isEnabled());
  RunState::easy = false;
  select.send("ComprobarSiCompletado");
  EXPECT_FALSE(select.get<Image>().isEnabled());
}

// Times from a file edited by hand: below nothing they are no time, which any finish beats; seconds carry over.
TEST_F(ResultsTest, StoredTimesOutOfRangeNeverBlockANewBest) {
  store().setString("nivel1EasyHecho", "true");
  // Seconds are carried before minutes are capped at 999: 2 * 60 + 99999 = 100119 seconds make
  // 1668 minutes and 39 seconds, read as "999:39". With both at `INT_MAX` the total does not fit
  // an `int`; the 7 is 2147483647 % 60.
  const struct {
    int minutes, seconds;
    std::string read;
  } cases[] = {{-2, 5, "0:00"}, {3, -1, "0:00"}, {2, 99999, "999:39"}, {INT_MAX, INT_MAX, "999:07"}};
  for (const auto& stored : cases) {
    SCOPED_TRACE(stored.read);
    store().setInt("minutosNivel1Easy", stored.minutes);
    store().setInt("segundosNivel1Easy", stored.seconds);
    EXPECT_EQ(MissionRecord(1).bestTime().text(), stored.read);
    // 5:10 beats them all, since "0:00" counts as no time and not as the fastest.
    finish("Nivel 1", {5, 10});
    EXPECT_EQ(MissionRecord(1).bestTime().text(), "5:10");
  }
}

TEST_F(ResultsTest, StoredStarsOutOfRangeShowTheNearestCount) {
  const ObjectRef select = add(R"(
    RecordTimeManager: {record: ./*, imagenEstrella: ./*, spriteEstrellas: "hud/result/stars_{0..6}"}
    children: [{Text: {}, Image: {}, row: {count: 4, step: [1, 0]}}])");
  store().setString("nivel1EasyHecho", "true");
  for (const auto& [stored, picture] : {std::pair{99, "stars_6"}, {-4, "stars_0"}}) {
    store().setInt("estrellasNivel1Easy", stored);
    select.send("ComprobarPuntuacion");
    EXPECT_EQ(pictureOf(select.childAt(0)), picture);
  }
}

}  // namespace
}  // namespace kordo
