#pragma once

#include <functional>
#include <string>

#include "engine/scene/component.h"

namespace kordo {

class DataController;

/// One of the advertising network's units.
class AdUnit : public Component {
public:
  static void describe(Type<AdUnit>& type);

protected:
  std::string androidAdUnitId;
};

/// The advertisement that follows a death. It loads the next as each one ends.
class loadInterstitial : public AdUnit {
public:
  void LoadAd();
  /// Does nothing until the network has started.
  void ShowAd();
};

/// Starts the advertising network, once in a run, with the identity that the save record picks.
class initializeAds : public Component {
public:
  static void describe(Type<initializeAds>& type);

  void InitializeAdNetwork(std::function<void()> onComplete = {});

  Name isAdNetworkInitialized;

private:
  std::string DetermineGameId() const;
  void onInitialized(const std::string& error);

  std::string androidGameId;
  std::string androidGameId_one;
  bool isTestingMode = true;
  Ref<loadInterstitial> interstitial;
  Ref<DataController> dataController;
  bool _isInitInProgress = false;
};

}  // namespace kordo
