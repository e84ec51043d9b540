#pragma once

#include <set>

#include "engine/store_services/ad_network.h"

namespace kordo {

/// An advertising network with no network: it shows the game's own card, which any input dismisses.
class HouseAds : public AdNetwork {
public:
  void initialize(const std::string& gameId, bool testMode, Done done) override;
  bool isInitialized() const override { return initialized_; }
  void load(const std::string& unit, Done done) override;
  void show(const std::string& unit, std::function<void(ShowEvent)> listener) override;
  void setBannerAnchor(BannerAnchor anchor) override { anchor_ = anchor; }
  void showBanner(const std::string& unit) override;
  void hideBanner() override;

  void onStage(Stage stage) override;

private:
  bool initialized_ = false;
  std::set<std::string> loaded_;
  ObjectRef card_;
  Seconds shownAt_{};
  std::function<void(ShowEvent)> listener_;
  BannerAnchor anchor_ = BannerAnchor::BottomCenter;
  ObjectRef banner_;
};

}  // namespace kordo
