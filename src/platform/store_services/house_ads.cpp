/*
 * Plays an advertising network's part with cards and banners spawned from templates. A unit loads
 * only once `initialize` has taken effect, `show` then puts up the card, and `onStage` takes it
 * down and reports how it ended. Answers go through `later` rather than straight from the call.
 */
#include "platform/store_services/house_ads.h"

#include "engine/input/input.h"
#include "engine/scene/template_loading.h"

namespace kordo {
namespace {

constexpr Seconds kCardTime = 1.9s;

}  // namespace

void HouseAds::initialize(const std::string&, bool, Done done) {
  later([this, done] {
    initialized_ = true;
    done("");
  });
}

void HouseAds::load(const std::string& unit, Done done) {
  later([this, unit, done] {
    if (initialized_) loaded_.insert(unit);
    done(initialized_ ? "" : "NotInitialized - the network has not started");
  });
}

void HouseAds::show(const std::string& unit, std::function<void(ShowEvent)> listener) {
  // Each load pays for one show. While a card is up, the test stops before `erase`, so the refused
  // unit stays loaded.
  if (card_ || loaded_.erase(unit) == 0) return later([listener] { listener(ShowEvent::Failed); });
  card_ = spawn(loadTemplate("store/house_card"));
  card_.keepAcrossScenes();
  shownAt_ = realTime();
  listener_ = listener;
  later([listener] { listener(ShowEvent::Started); });
}

void HouseAds::onStage(Stage stage) {
  AdNetwork::onStage(stage);
  if (stage != Stage::Interface || !card_) return;
  const bool watched = realTime() - shownAt_ >= kCardTime;
  if (!watched && !input().anyButtonDown()) return;
  // Emptying `card_` keeps the next stage from ending the same card twice.
  std::exchange(card_, {}).destroy();
  later([listener = listener_, watched] { listener(watched ? ShowEvent::Watched : ShowEvent::Skipped); });
}

void HouseAds::showBanner(const std::string& unit) {
  if (!loaded_.contains(unit)) return;
  hideBanner();
  banner_ = spawn(loadTemplate(anchor_ == BannerAnchor::TopCenter ? Name("store/banner_top") : Name("store/banner")));
}

void HouseAds::hideBanner() {
  if (banner_) std::exchange(banner_, {}).destroy();
}

}  // namespace kordo
