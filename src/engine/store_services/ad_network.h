#pragma once

#include <string>

#include "engine/store_services/store_service.h"

namespace kordo {

/// An advertising network, whose units are loaded and then shown.
class AdNetwork : public StoreService {
public:
  /// Given "kind - message" on failure, and an empty text otherwise.
  using Done = std::function<void(const std::string& error)>;
  enum class ShowEvent { Started, Clicked, Skipped, Watched, Failed };
  enum class BannerAnchor { TopCenter, BottomCenter };

  virtual void initialize(const std::string& gameId, bool testMode, Done done) = 0;
  virtual bool isInitialized() const = 0;
  virtual void load(const std::string& unit, Done done) = 0;
  /// An interstitial or rewarded unit. The last event is Skipped, Watched or Failed.
  virtual void show(const std::string& unit, std::function<void(ShowEvent)> listener) = 0;

  virtual void setBannerAnchor(BannerAnchor anchor) = 0;
  virtual void showBanner(const std::string& unit) = 0;
  virtual void hideBanner() = 0;
};

}  // namespace kordo
