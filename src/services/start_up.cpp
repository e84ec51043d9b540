/*
 * Holds three components that work independently around the start of the game. One starts the
 * store's services in a routine that polls once a frame, so that sign-in has ended before the
 * advertising network begins. One goes straight to the main scene if consent is on record, and
 * otherwise shows a prompt and waits for a press, without waiting for the services. The last asks
 * for a review in two service calls, and marks it as done only when the second succeeds.
 */
#include "engine/host/host.h"
#include "engine/input/input.h"
#include "engine/store_services/review_service.h"
#include "foundation/flow/mission_progress.h"
#include "foundation/run_start.h"
#include "foundation/scene_names.h"
#include "services/advertisements.h"
#include "services/cloud_save.h"
#include "services/start_up_status.h"

namespace kordo {
namespace {

/// Starts the store's services, one after the other. One that fails does not hold the next back.
class InitializationManager : public Component {
public:
  static void describe(Type<InitializationManager>& type) {
    type.field("cloudSaveSystem", &InitializationManager::cloudSaveSystem);
    type.field("initializeAds", &InitializationManager::ads);
  }

private:
  void onFirstFrame() override {
    logInfo("Plugins Init Attempt!!");
    start(InitializationRoutine());
  }

  Routine InitializationRoutine() {
    // Only a success skips the sign-in; an empty or failed status leads to an attempt. The
    // callback comes after a failure as well, so the loop below ends either way.
    if (cloudSaveSystem->StoreAuthInitialized == start_up::Success) {
      logInfo("Store ya estaba inicializado");
    } else {
      cloudSaveSystem->StoreAuthenticate(whileAlive(*this, [this] { isCloudReady = true; }));
      while (!isCloudReady) co_await nextFrame();
    }
    if (ads->isAdNetworkInitialized == start_up::Success) {
      isAdsReady = true;
      logInfo("Ads ya estaba inicializado");
    } else {
      ads->InitializeAdNetwork(whileAlive(*this, [this] { isAdsReady = true; }));
      while (!isAdsReady) co_await nextFrame();
    }
  }

  Ref<CloudSaveSystem> cloudSaveSystem;
  Ref<initializeAds> ads;
  // Set by the callbacks and polled by the routine. They tell that an attempt has ended, not that
  // it went well.
  bool isCloudReady = false;
  bool isAdsReady = false;
};

/// Asks for consent before the first play.
class GdprManager : public Component {
public:
  static void describe(Type<GdprManager>& type) {
    type.field("gdprPopup", &GdprManager::gdprPopup);
    type.field("urlToOpen", &GdprManager::urlToOpen);
    type.field("linkButton", &GdprManager::linkButton, optional);
    type.field("mainSceneName", &GdprManager::mainSceneName);
    type.message("OnGdprPopUpAccepted", &GdprManager::OnGdprPopUpAccepted);
    type.message("OpenBrowserURL", [](GdprManager& self) { host().openInBrowser(self.urlToOpen); });
  }

private:
  static bool isAccepted() { return DataController::instance->gameData.progressData.isGdprAccepted; }

  void onFirstFrame() override {
    chooseLanguage();  // The menu, which usually does, comes only after the title.
    // Leaves before the popup is touched, so a player who has accepted goes on without seeing it.
    if (isAccepted()) return loadScene(mainSceneName);
    if (linkButton) linkButton.setActive(!urlToOpen.empty());
    gdprPopup.setActive(true);
    DataController::instance->ActivarObjetoConProbabilidad();
  }

  void onFrame() override {
    const bool pressed = input().padButton(PadButton::South).held || input().padButton(PadButton::Start).held;
    // held stays true for as long as the button is down, over many frames. The consent test keeps
    // those frames from accepting and loading the scene again once the record says yes.
    if (pressed && !isAccepted()) OnGdprPopUpAccepted();
  }

  void OnGdprPopUpAccepted() {
    DataController::instance->GdprAccepted();
    loadScene(mainSceneName);
  }

  ObjectRef gdprPopup;
  std::string urlToOpen;
  ObjectRef linkButton;  // Only shown if there is a page to open.
  SceneName mainSceneName = scene::Inicio;
};

/// Asks for a review, once, when mission 1 has been completed on easy.
class AppReview : public Component {
  static constexpr Seconds kDelay = 1s;
  static constexpr const char* kDoneKey = "AppReviewDone";

  static bool areAppReviewConditionsSatisfied() { return store().getString(completionKey(1, true)) == "true"; }

  void onFirstFrame() override {
    // Tested once, on the component's first frame. A mission completed later counts only when a
    // scene with this component starts again.
    if (host().platform() != Platform::Android || store().getInt(kDoneKey) == 1) return;
    if (areAppReviewConditionsSatisfied()) callLater(kDelay, &AppReview::ReviewOperation);
  }

  void ReviewOperation() {
    logInfo("COMENZÓ LA CORRUTINA");
    service<ReviewService>().request(whileAlive(*this, launch));
  }

  static void launch(const std::string& error, const std::string& ticket) {
    if (error == ReviewService::kNoStore) return logInfo("{}", error);  // Nothing has gone wrong.
    if (!error.empty()) return logError("{}", error);
    logInfo("PRIMER IF PASS");
    // finish is static and needs no component, so it goes without whileAlive, and the done mark
    // can be written even if the scene has changed by then.
    service<ReviewService>().launch(ticket, finish);
  }

  // The mark is written here and nowhere else, so an error in either step leaves the request to be
  // made at a later start.
  static void finish(const std::string& error) {
    if (!error.empty()) return logError("{}", error);
    logInfo("SEGUNDO IF PASS");
    store().setInt(kDoneKey, 1);
  }
};

KORDO_COMPONENT(InitializationManager);
KORDO_COMPONENT(GdprManager);
KORDO_COMPONENT(AppReview);

}  // namespace

}  // namespace kordo
