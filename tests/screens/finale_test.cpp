/*
 * Plays the last mission's comic and the closing credits, and checks where they lead and what they
 * leave in the store and the player's profile. The credits are rolled by one helper that first
 * sets up a finished mission, since they work from the state and flags already there when their
 * scene opens.
 */
#include "engine/storage/storage.h"
#include "foundation/state/run_state.h"
#include "platform/store_services/local_profile.h"
#include "services/achievement_manager.h"
#include "support/level_test.h"

namespace kordo {
namespace {

class Finale : public LevelTest {
protected:
  // The reference cast throws `std::bad_cast` if another game service is in place; `rollCredits`
  // provides the right one.
  static LocalProfile& profile() { return dynamic_cast<LocalProfile&>(service<GameService>()); }

  /// The credits after a mission that scored `score` in 2:05.
  void rollCredits(bool easy, int score) {
    provide<GameService>(std::make_unique<LocalProfile>());
    place("services/achievements");
    RunState::easy = easy;
    RunState::score = score;
    RunState::misionTimeMinutos = 2;
    RunState::misionTimeSegundos = 5;
    // Flags of both difficulties are set, so a test can tell the ones the credits reset from the
    // ones they leave.
    for (const char* flag : {"nivel1EasyHecho", "nivel3EasyHecho", "nivel1HardHecho", "nivel5HardHecho"}) {
      store().setString(flag, "true");
    }
    openScene("EndCredits");
    advance(0.5s);
  }
};

TEST_F(Finale, TheComicLeadsIntoTheMissionInEitherLanguage) {
  for (const int language : {kSpanish, kEnglish}) {
    restart();
    RunState::idioma = language;
    openScene("Nivel 6 Intro");
    const Seconds start = gameTime();
    ASSERT_TRUE(advanceUntil([] { return sceneName() == Name("Nivel 6"); }, 40s)) << language;
    // A comic that was skipped at once would also reach the mission; the lower bound rules that
    // out.
    EXPECT_GT((gameTime() - start).count(), 8);
  }
}

TEST_F(Finale, TheCreditsStartTheCampaignAfreshAndReportTheLastMission) {
  const struct {
    bool easy;
    const char* cleared;
    const char* kept;
    const char* score;
    const char* time;
    const char* achievement;
  } kCases[] = {
      {true, "nivel1EasyHecho", "nivel1HardHecho", "score_easy_6", "time_easy_6", "legend"},
      {false, "nivel1HardHecho", "nivel1EasyHecho", "score_nightmare_6", "time_nightmare_6", "commander"},
  };
  for (const auto& run : kCases) {
    restart();
    // Set beforehand, so that the hard run has a definite "false" to keep.
    store().setString("modoPesadillaDesbloqueado", "false");
    rollCredits(run.easy, 4321);
    EXPECT_EQ(store().getString(run.cleared), "false");
    EXPECT_EQ(store().getString(run.kept), "true");
    EXPECT_EQ(store().getString("modoPesadillaDesbloqueado"), run.easy ? "true" : "false");
    EXPECT_EQ(profile().best(run.score), 4321);
    // 2:05 is reported in seconds: 2 * 60 + 5 = 125.
    EXPECT_EQ(profile().best(run.time), 125);
    EXPECT_TRUE(profile().isUnlocked(run.achievement));
  }
}

TEST_F(Finale, TheCreditsRollInTheirLanguageAndEndInTheMenu) {
  const struct {
    int language;
    bool spanish, english;
  } kCases[] = {{kSpanish, true, false}, {kEnglish, false, true}, {kFrench, false, false}};
  for (const auto& [language, spanish, english] : kCases) {
    restart();
    RunState::idioma = language;
    rollCredits(true, 10);
    EXPECT_EQ(static_cast<bool>(findByName("es")), spanish) << language;
    EXPECT_EQ(static_cast<bool>(findByName("en")), english) << language;
  }
  // Carries on from the last case, French, which has neither "es" nor "en" and must still reach
  // the end.
  ASSERT_TRUE(advanceUntil([] { return static_cast<bool>(findByName("The End")); }, 52s));
  EXPECT_GT(gameTime().count(), 48);
  EXPECT_TRUE(advanceUntil([] { return sceneName() == Name("Menu"); }, 12s));
}

}  // namespace
}  // namespace kordo
