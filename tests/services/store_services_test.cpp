#include "engine/storage/storage.h"
#include "engine/store_services/ad_network.h"
#include "engine/store_services/review_service.h"
#include "engine/store_services/saved_games.h"
#include "engine/ui/text.h"
#include "foundation/run_start.h"
#include "foundation/scene_names.h"
#include "platform/store_services/local_profile.h"
#include "services/achievement_manager.h"
#include "services/advertisements.h"
#include "services/cloud_save.h"
#include "support/game_test.h"

namespace kordo {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// AdsSync is 1 here and 0 in the other records, which shows whose copy won when both sides have
// consent.
constexpr const char* kConsented = R"({"progressData":{"isGdprAccepted":true,"AdsSync":1}})";
constexpr const char* kFresh = R"({"progressData":{"isGdprAccepted":false,"AdsSync":0}})";

/// A profile whose sign-in is refused, and which notes what it is asked all the same.
struct RefusingProfile : LocalProfile {
  // The base sign-in is never called, so this profile stays signed out however often it is asked.
  void signIn(Done done) override {
    ++attempts;
    later([done] { done(false); });
  }
  void reportProgress(const std::string& id, double percent, Done done) override {
    // Noted before the throw, so a request that breaks still shows up in the list.
    asked.push_back(id);
    if (id == "jaws") throw FailedCall("the service broke");
    LocalProfile::reportProgress(id, percent, done);
  }

  int attempts = 0;
  std::vector<std::string> asked;
};

struct FlakyCloud : SavedGames {
  // An empty failingStep matches no step, so everything succeeds. It is read when the delayed
  // answer runs, not when the call is made.
  std::string errorAt(std::string_view step) const { return step == failingStep ? "Timeout" : ""; }
  void open(const std::string& name, std::function<void(const std::string&, const Slot&)> done) override {
    later([=, this] { done(errorAt("open"), {name}); });
  }
  void read(const Slot&, std::function<void(const std::string&, const std::string&)> done) override {
    later([=, this] { done(errorAt("read"), content); });
  }
  void commit(const Slot&, const std::string& bytes, std::function<void(const std::string&)> done) override {
    // The content changes at once and only the answer is delayed. A failing commit leaves the old
    // content in place, as a refused upload would.
    if (failingStep != "commit") content = bytes;
    later([=, this] { done(errorAt("commit")); });
  }

  std::string content;
  std::string failingStep;
};

struct FlakyAds : AdNetwork {
  void initialize(const std::string& gameId, bool, Done done) override {
    calls.push_back("start " + gameId);
    // The assignment inside the condition is intended: the network counts as initialized only from
    // the moment this answer arrives, and stays uninitialized if the start fails.
    later([=, this] { done((started = failingStep != "start") ? "" : "Offline - no route"); });
  }
  bool isInitialized() const override { return started; }
  void load(const std::string&, Done done) override {
    calls.emplace_back("load");
    later([=, this] { done(failingStep == "load" ? "NoFill - nothing to show" : ""); });
  }
  void show(const std::string&, std::function<void(ShowEvent)> listener) override {
    calls.emplace_back("show");
    // Any failing step makes the show fail, not just "show". With "load" failing, the show is
    // still attempted and then reports failure, which ends the cycle.
    later([=, this] { listener(failingStep.empty() ? ShowEvent::Skipped : ShowEvent::Failed); });
  }
  void setBannerAnchor(BannerAnchor) override {}
  void showBanner(const std::string&) override {}
  void hideBanner() override {}

  std::string failingStep;
  bool started = false;
  std::vector<std::string> calls;
};

struct FlakyReviews : ReviewService {
  void request(std::function<void(const std::string&, const std::string&)> done) override {
    later([=, this] { done(requestError, "ticket"); });
  }
  void launch(const std::string&, std::function<void(const std::string&)> done) override {
    later([=, this] { done(launchError); });
  }

  std::string requestError;
  std::string launchError;
};

class StoreServicesTest : public GameTest {
protected:
  void startUp() {
    // Both objects are added in one call, and the half second leaves room for the chain of delayed
    // open, read and commit answers.
    add("[{DataController: {}}, {use: services/start_up}]");
    advance(0.5s);
  }
  // The cast to a reference throws if the current service is of another kind, so a test with the
  // wrong profile fails here instead of reading nonsense.
  static LocalProfile& profile() { return dynamic_cast<LocalProfile&>(service<GameService>()); }
};

TEST_F(StoreServicesTest, RequestsWaitForTheSignInAndRunOnceWhateverItsOutcome) {
  auto& refusing = provide<GameService>(std::make_unique<RefusingProfile>());
  place("services/achievements");
  std::vector<bool> answers;
  for (const char* key : {"Local Hero", "Jungle Jaws", "No Such Thing", "Rookie on Duty"}) {
    AchievementManager::I->Unlock(key, [&](bool accepted) { answers.push_back(accepted); });
  }
  // Three attempts for four keys: the unknown key is reported in the log and starts no sign-in.
  // Nothing has reached the service yet, because no time has passed.
  EXPECT_EQ(refusing.attempts, 3);
  EXPECT_TRUE(refusing.asked.empty());
  EXPECT_TRUE(logged("Achievement key 'No Such Thing' no encontrado en el inspector."));

  advance(0.2s);
  // The refusal does not stop the requests, and the one that throws does not stop the one after
  // it. Each known key is asked for once and answered once, with false.
  EXPECT_THAT(refusing.asked, ElementsAre("local_hero", "jaws", "rookie"));
  EXPECT_THAT(answers, ElementsAre(false, false, false));
  EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr("the service broke")));
}

TEST_F(StoreServicesTest, TheProfileKeepsTheBestAndShowsItAfterARestart) {
  place("services/achievements");
  // The second copy checks that a duplicate of the manager does no harm to the requests below.
  place("services/achievements");
  AchievementManager::I->Unlock("Phone… Home!");
  // The best score is the middle value, 185, and the best time the first, 130 seconds, shown as
  // 2:10. The last value is best for neither, so simply keeping the latest result would fail.
  for (const int result : {130, 185, 150}) {
    AchievementManager::I->ReportScore(result, "High Score - Easy. Lvl 2");
    AchievementManager::I->ReportScore(result, "SpeedRun - Easy. Lvl 2");
  }
  advance(0.2s);

  // A new profile object holds nothing in memory, so what it shows has to come from the saved
  // file.
  provide<GameService>(std::make_unique<LocalProfile>());
  AchievementManager::I->ShowLeaderboardUI();
  advance(0.2s);
  EXPECT_TRUE(profile().isUnlocked("phone"));
  std::vector<std::string> shown;
  for (const Ref<Text>& text : findByTag("Store Screen").findAllInChildren<Text>()) shown.push_back(text->text());
  EXPECT_THAT(shown, testing::IsSupersetOf({"185", "2:10"}));

  tap("<Keyboard>/escape");
  step(3);
  EXPECT_FALSE(findByTag("Store Screen"));
}

// A profile edited by hand keeps what still makes sense; one that is not a profile at all is set aside.
TEST_F(StoreServicesTest, AnOddProfileKeepsWhatItCan) {
  // A number far above full progress still unlocks, while text and a negative number do not. A
  // null result counts as none, and the list under "events" must not spoil the rest.
  userFiles().write("profile.json", R"({"achievements": {"phone": 1e9, "rookie": "x", "jaws": -4},
      "leaderboards": {"score_easy_2": 185, "time_easy_2": null}, "events": [1, 2]})");
  provide<GameService>(std::make_unique<LocalProfile>());
  profile().signIn([](bool) {});
  advance(0.1s);
  EXPECT_TRUE(profile().isUnlocked("phone"));
  EXPECT_FALSE(profile().isUnlocked("rookie") || profile().isUnlocked("jaws"));
  EXPECT_EQ(profile().best("score_easy_2"), 185);
  EXPECT_EQ(profile().best("time_easy_2"), std::nullopt);
  EXPECT_TRUE(userFiles().read("profile.json"));

  // One that is no profile at all gives way to the one last read.
  for (const std::string& spoiled : {std::string("[1, 2]"), std::string(R"({"leaderboards": {"score_easy_2": 1)"),
                                     std::string(R"({"events": )") + std::string(100'000, '[') + "}"}) {
    // The same good profile has to come back in each round, so a spoiled file must not replace the
    // copy kept in reserve. The last sample nests 100,000 brackets, which a parser without a depth
    // limit would follow until the stack ran out.
    userFiles().write("profile.json", spoiled);
    provide<GameService>(std::make_unique<LocalProfile>());
    profile().signIn([](bool) {});
    advance(0.1s);
    EXPECT_EQ(profile().best("score_easy_2"), 185);
    EXPECT_TRUE(profile().isUnlocked("phone"));
    EXPECT_NE(userFiles().read("profile.json"), spoiled);
  }
}

// The cloud copy wins, but consent given on either side stays given, and a copy that is no record is set aside.
// Nothing goes up before consent: no player has seen that record.
TEST_F(StoreServicesTest, TheCloudCopyWinsOnlyWhenItCanBeReadAndNeverTakesConsentBack) {
  constexpr const char* kConsentedHere = R"({"progressData":{"isGdprAccepted":true,"AdsSync":0}})";
  const std::string deep = R"({"progressData":)" + std::string(100'000, '[') + std::string(100'000, ']') + "}";
  // Each row gives both copies before the start and both after it. In the first, a fresh device
  // takes the consented cloud record with AdsSync 1. In the second, the cloud record would win,
  // but the device's consent is kept and sent up. In the row where the commit fails, the device
  // has already taken the cloud copy and keeps it.
  const struct {
    const char* device;
    const char* cloud;
    const char* failingStep;
    const char* deviceAfter;
    const char* cloudAfter;
    const char* error = nullptr;
  } cases[] = {
      {kFresh, kConsented, "", kConsented, kConsented},
      {kConsentedHere, kFresh, "", kConsentedHere, kConsentedHere},
      {kConsented, "", "", kConsented, kConsented},
      {kFresh, "", "", kFresh, ""},
      {kConsentedHere, "{}", "", kConsentedHere, kConsentedHere},
      {kConsentedHere, "{\"progressData\":", "", kConsentedHere, kConsentedHere},
      {kFresh, "{\"progressData\":", "", kFresh, "{\"progressData\":"},
      {kConsentedHere, deep.c_str(), "", kConsentedHere, kConsentedHere},
      {kFresh, kConsented, "open", kFresh, kConsented, "Error abriendo archivo guardado: Timeout"},
      {kFresh, kConsented, "read", kFresh, kConsented, "Error cargando desde nube: Timeout"},
      {kFresh, kConsented, "commit", kConsented, kConsented, "Error guardando en nube: Timeout"},
  };
  for (const auto& each : cases) {
    // The cloud text is cut to 40 characters, since the deeply nested sample is over 200,000 long.
    SCOPED_TRACE(fmt::format("{} {:.40} {}", each.device, each.cloud, each.failingStep));
    restart();
    auto& cloud = provide<SavedGames>(std::make_unique<FlakyCloud>());
    cloud.content = each.cloud;
    cloud.failingStep = each.failingStep;
    // Written after the restart and before the start-up objects exist, so that they find it as the
    // device's own record.
    SaveSystem::SaveGameData(*GameData::fromJson(each.device));
    startUp();
    EXPECT_EQ(SaveSystem::LoadGameData()->toJson(GameData::Layout::Compact), each.deviceAfter);
    EXPECT_EQ(DataController::instance->gameData.toJson(GameData::Layout::Compact), each.deviceAfter);
    EXPECT_EQ(cloud.content, each.cloudAfter);
    if (each.error) {
      EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr(each.error)));
    }
  }
}

// A developer who starts in a level signs in with a record that nobody has consented to yet.
TEST_F(StoreServicesTest, AStartStraightIntoALevelThenConsentNeverAsksAgain) {
  // mkdtemp writes the final folder name over the six X characters, so it needs a string it can
  // change.
  std::string name = testing::TempDir() + "kordo-XXXXXX";
  const std::filesystem::path folder = mkdtemp(name.data());
  // Each call is a fresh launch on the same folder, so only what was written to disk can keep the
  // popup away. The object is tested first because the scene may already have moved on without it.
  const auto consentShows = [&] {
    restart();
    service<Storage>().open(folder);
    openScene("Consentimiento");
    step(5);
    const ObjectRef consent = findByName("Consent");
    return consent && consent.child("Popup").isActive();
  };
  service<Storage>().open(folder);
  skipToPlay({});
  advance(1s);
  ASSERT_TRUE(consentShows());
  findByName("Consent").send("OnGdprPopUpAccepted");
  ASSERT_TRUE(advanceUntil([] { return sceneName() == scene::Inicio; }, 1s));
  advance(2s);
  for (int start = 0; start < 2; ++start) EXPECT_FALSE(consentShows()) << start;
  EXPECT_THAT(userFiles().read("cloud/MyGameSave").value_or(""), HasSubstr("\"isGdprAccepted\":true"));
  restart();
  std::filesystem::remove_all(folder);
}

TEST_F(StoreServicesTest, TheAdvertisementCycleGoesOnUntilAStepFails) {
  // The calls have to match exactly and in order. When all goes well, a second load follows the
  // show, ready for the next advertisement; a failed start leads to no load at all.
  const std::pair<const char*, std::vector<std::string>> cases[] = {
      {"", {"start house_b", "load", "show", "load"}},
      {"start", {"start house_b"}},
      {"load", {"start house_b", "load", "show"}},
      {"show", {"start house_b", "load", "show"}},
  };
  for (const auto& [failingStep, calls] : cases) {
    restart();
    provide<GameService>(std::make_unique<RefusingProfile>());  // Which must not hold the network back.
    auto& ads = provide<AdNetwork>(std::make_unique<FlakyAds>());
    ads.failingStep = failingStep;
    SaveSystem::SaveGameData(*GameData::fromJson(kConsented));
    startUp();
    nameScene("A level");
    findComponent<loadInterstitial>()->ShowAd();
    advance(0.2s);
    EXPECT_EQ(ads.calls, calls) << failingStep;
  }
}

TEST_F(StoreServicesTest, TheHouseCardLeavesByItselfOrOnAnyPress) {
  skipToPlay({});
  advance(0.5s);
  for (const bool pressed : {false, true}) {
    findComponent<loadInterstitial>()->ShowAd();
    nameScene("Reloaded level");
    advance(0.5s);
    ASSERT_TRUE(findByName("House Card(Clone)"));
    if (pressed) tap("<Gamepad>/buttonSouth");
    // Left alone, the card goes within 1.5 seconds of the check above; after a press it has only
    // 0.1 seconds, too short to pass by the timer alone.
    EXPECT_TRUE(advanceUntil([] { return !findByName("House Card(Clone)"); }, pressed ? 0.1s : 1.5s));
    advance(0.2s);
  }
}

TEST_F(StoreServicesTest, AReviewIsDoneOnlyAfterMissionOneAndALaunchWithoutError) {
  // A missing store is an expected outcome and logs nothing, while "Busy" logs one error whether
  // the request or the launch meets it. Both leave the review undone, so that it can be asked for
  // again.
  const struct {
    const char* missionDone;
    const char* requestError;
    const char* launchError;
    int done;
    std::size_t errors;
  } cases[] = {{"true", "", "", 1, 0},
               {"false", "", "", 0, 0},
               {"true", "StoreNotFound", "", 0, 0},
               {"true", "Busy", "", 0, 1},
               {"true", "", "Busy", 0, 1}};
  for (const auto& each : cases) {
    restart();
    auto& reviews = provide<ReviewService>(std::make_unique<FlakyReviews>());
    reviews.requestError = each.requestError;
    reviews.launchError = each.launchError;
    store().setString("nivel1EasyHecho", each.missionDone);
    add("{AppReview: {}}");
    advance(1.5s);
    EXPECT_EQ(store().getInt("AppReviewDone"), each.done);
    EXPECT_EQ(takeErrors().size(), each.errors);
  }
}

}  // namespace

}  // namespace kordo
