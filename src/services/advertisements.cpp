/*
 * Starts the advertising network and drives its full-screen, banner and rewarded units.
 * initializeAds picks a game id, starts the network and, on success, has the linked interstitial
 * load its first advertisement; after that, each one shown to its end loads the next. The banner
 * and the rewarded unit act on messages instead, and show themselves as soon as their load
 * succeeds. Results arrive through callbacks, and those that use a component are wrapped in
 * whileAlive.
 */
#include "services/advertisements.h"

#include "engine/store_services/ad_network.h"
#include "foundation/saves/save_system.h"
#include "services/start_up_status.h"

namespace kordo {
namespace {

using ShowEvent = AdNetwork::ShowEvent;

AdNetwork& network() { return service<AdNetwork>(); }

}  // namespace

void AdUnit::describe(Type<AdUnit>& type) { type.field("androidAdUnitId", &AdUnit::androidAdUnitId); }

void loadInterstitial::LoadAd() {
  logInfo("Loading interstitial!!");
  // This callback only logs and captures nothing, so it needs no whileAlive.
  network().load(androidAdUnitId, [](const std::string& error) {
    error.empty() ? logInfo("interstitial loaded!!") : logInfo("interstitial failed to load");
  });
}

void loadInterstitial::ShowAd() {
  if (!network().isInitialized()) return;
  logInfo("showing ad!!");
  const auto listener = [this](ShowEvent event) {
    switch (event) {
      case ShowEvent::Started: return logInfo("interstitial show start");
      case ShowEvent::Clicked: return logInfo("interstitial clicked");
      case ShowEvent::Failed: return logInfo("interstitial show failure");
      // Skipped and watched both end a show, so both load the next advertisement. The other events
      // are only logged.
      case ShowEvent::Skipped:
      case ShowEvent::Watched: logInfo("interstitial show complete"); return LoadAd();
    }
  };
  network().show(androidAdUnitId, whileAlive(*this, listener));
}

void initializeAds::describe(Type<initializeAds>& type) {
  type.field("androidGameId", &initializeAds::androidGameId);
  type.field("androidGameId_one", &initializeAds::androidGameId_one);
  type.field("isTestingMode", &initializeAds::isTestingMode);
  type.field("loadInterstitial", &initializeAds::interstitial, optional);
  type.field("dataController", &initializeAds::dataController, optional);
}

// Sorts a call into one of three cases: the network is up already, and the status is set at once;
// nobody has begun, and this call starts it; or a start is under way, and the call only waits.
// std::exchange tests and sets the flag in one step, so a second call during the start does not
// initialize again. In each case the routine below calls onComplete when the status is no longer
// empty.
void initializeAds::InitializeAdNetwork(std::function<void()> onComplete) {
  if (!_isInitInProgress && network().isInitialized()) {
    isAdNetworkInitialized = start_up::Success;
  } else if (!std::exchange(_isInitInProgress, true)) {
    object().keepAcrossScenes();
    network().initialize(DetermineGameId(), isTestingMode,
                         whileAlive(*this, std::bind_front(&initializeAds::onInitialized, this)));
  }
  start(WaitForInitialization(&isAdNetworkInitialized, std::move(onComplete)));
}

// The linked controller comes before the shared instance. An AdsSync of 1 picks androidGameId_one;
// another value, or no controller at all, gives androidGameId. The id is read when the network
// starts, so a later change of the record does not alter it.
std::string initializeAds::DetermineGameId() const {
  const Ref<DataController> holder = dataController ? dataController : DataController::instance;
  return holder && holder->gameData.progressData.AdsSync == 1 ? androidGameId_one : androidGameId;
}

void initializeAds::onInitialized(const std::string& error) {
  // Cleared after a failure too; otherwise a later InitializeAdNetwork would take the start for
  // one still under way and never try again.
  _isInitInProgress = false;
  isAdNetworkInitialized = error.empty() ? start_up::Success : start_up::Failed;
  if (!error.empty()) return logWarning("The advertising network failed to start: {}", error);
  logInfo("The advertising network has started.");
  if (interstitial) interstitial->LoadAd();
}

namespace {

/// A strip at the edge of the screen, for a button to show and hide.
class loadBanner : public AdUnit {
public:
  static void describe(Type<loadBanner>& type) {
    type.inherit<AdUnit>();
    type.field("bannerPosition", &loadBanner::readPosition);
    type.message("LoadBanner", &loadBanner::LoadBanner);
    type.message("HideBannerAd", [](loadBanner&) { network().hideBanner(); });
  }

private:
  using Anchor = AdNetwork::BannerAnchor;

  // The field is read through a method because the data holds a word, "top" or "bottom", that has
  // to become one of the network's anchors.
  void readPosition(const Data& data, Loader&) {
    bannerPosition = choice<Anchor>(data, {{"top", Anchor::TopCenter}, {"bottom", Anchor::BottomCenter}});
  }

  // The anchor is handed over here, ahead of the show, because showBanner takes only the unit's
  // id.
  void onFirstFrame() override { network().setBannerAnchor(bannerPosition); }

  void LoadBanner() {
    network().load(androidAdUnitId, whileAlive(*this, std::bind_front(&loadBanner::OnBannerLoaded, this)));
  }

  // The only place that shows a banner, so a failed load ends with the log line and no call to
  // showBanner.
  void OnBannerLoaded(const std::string& error) {
    if (!error.empty()) return logInfo("Banner failed to load {}", error);
    logInfo("Banner Loaded!!");
    network().showBanner(androidAdUnitId);
  }

  Anchor bannerPosition = Anchor::BottomCenter;
};

/// An advertisement that a button asks for. It shows as soon as it has loaded, and grants nothing.
class loadRewarded : public AdUnit {
public:
  static void describe(Type<loadRewarded>& type) {
    type.inherit<AdUnit>();
    type.message("LoadAd", &loadRewarded::LoadAd);
  }

private:
  // Static, and without use of a member, so showOnceLoaded can pass it on without whileAlive: it
  // may still be called when the component has gone.
  static void report(ShowEvent event) {
    switch (event) {
      case ShowEvent::Started: return logInfo("Rewarded show start");
      case ShowEvent::Clicked: return logInfo("Rewarded clicked");
      case ShowEvent::Failed: return logInfo("Rewarded show failure");
      case ShowEvent::Watched: return logInfo("Rewarded show complete , Distribute the rewards");
      case ShowEvent::Skipped: return;
    }
  }

  void LoadAd() {
    logInfo("Loading Rewarded!!");
    network().load(androidAdUnitId, whileAlive(*this, std::bind_front(&loadRewarded::showOnceLoaded, this)));
  }

  // Ends the chain that LoadAd begins. The show belongs to the load's callback, so each press of
  // the button goes through a load of its own.
  void showOnceLoaded(const std::string& error) {
    if (!error.empty()) return logInfo("Rewarded failed to load");
    logInfo("Rewarded loaded!!");
    logInfo("showing Rewarded ad!!");
    network().show(androidAdUnitId, report);
  }
};

KORDO_COMPONENT(initializeAds);
KORDO_COMPONENT(loadInterstitial);
KORDO_COMPONENT(loadBanner);
KORDO_COMPONENT(loadRewarded);

}  // namespace

}  // namespace kordo
