#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/service.h"

namespace kordo {

enum class Platform : std::uint8_t { Android, Linux, MacOs };

/// The way out to the browser and the web.
class Internet {
public:
  virtual ~Internet() = default;
  virtual void openInBrowser(const std::string& url) = 0;
  virtual std::optional<std::string> fetch(const std::string& url) = 0;
};

/// The machine that the game runs on. Which kind it is taken to be is a setting, in data/settings.yaml.
class Host : public Service {
public:
  struct FeatureAnswer {
    bool present = false;
    std::string error;  ///< Empty unless the question could not be asked.
  };

  Host();

  Platform platform() const { return platform_; }
  FeatureAnswer systemFeature(Name name) const;
  /// Two letters, such as "es".
  const std::string& systemLanguage() const { return systemLanguage_; }

  /// Both take http and https addresses only, and do nothing where no `Internet` is attached.
  void openInBrowser(const std::string& url);
  /// Waits for the page, a few seconds at most. Nothing when the request fails.
  std::optional<std::string> fetch(const std::string& url);

  /// Picks another of the settings' rule sets: "handheld", "store_pc", "desktop" or "desktop_mac".
  void useRules(Name name);
  void setSystemLanguage(std::string language) { systemLanguage_ = std::move(language); }
  void attach(std::unique_ptr<Internet> internet) { internet_ = std::move(internet); }

private:
  Platform platform_ = Platform::Android;
  std::optional<std::vector<Name>> systemFeatures_;
  std::string systemLanguage_ = "en";
  std::unique_ptr<Internet> internet_;
};

inline Host& host() { return service<Host>(); }

}  // namespace kordo
