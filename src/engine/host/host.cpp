/*
 * Answers questions about the machine from a rule set in the settings, and passes web requests on
 * to the attached Internet. The constructor applies the rule set that the settings name, and
 * useRules() can swap it later.
 */
#include "engine/host/host.h"

#include "engine/core/log.h"
#include "engine/scene/decode.h"

namespace kordo {
namespace {

const bool kChecked = addDataCheck([] { host(); });

const Data& settings() { return dataFile("settings.yaml"); }

bool acceptsAddress(std::string_view url) {
  const bool onTheWeb = url.starts_with("http://") || url.starts_with("https://");
  if (!onTheWeb) logError("\"{}\" is not an http or https address", url);
  return onTheWeb;
}

}  // namespace

Host::Host() {
  reportingProblems([this] {
    // Some of these keys are not read here, but must be listed to be accepted.
    settings().allowKeys({"rules", "rule_sets", "connectivityProbe", "links", "cloudFolder"});
    useRules(settings().required("rules").name());
  });
}

void Host::useRules(Name name) {
  const Data& rules = settings().required("rule_sets").required(name);
  rules.allowKeys({"platform", "system_features"});
  platform_ =
      choice<Platform>(rules.required("platform"),
                       {{"android", Platform::Android}, {"linux", Platform::Linux}, {"macos", Platform::MacOs}});
  // Clears the earlier set's list first, so a set without system_features leaves none behind.
  systemFeatures_.reset();
  if (const Data& features = rules["system_features"]) {
    // Created before the loop, so that a list without entries still differs from no list: the
    // first answers "not present", the second gives an error.
    systemFeatures_.emplace();
    for (const Data& feature : features.items()) systemFeatures_->push_back(feature.name());
  }
}

Host::FeatureAnswer Host::systemFeature(Name name) const {
  if (!systemFeatures_) return {.error = "this platform has no system features to ask about"};
  return {.present = std::ranges::count(*systemFeatures_, name) > 0};
}

void Host::openInBrowser(const std::string& url) {
  if (!acceptsAddress(url)) return;
  logInfo("Opening {}", url);
  if (internet_) internet_->openInBrowser(url);
}

std::optional<std::string> Host::fetch(const std::string& url) {
  // The address is checked first, so a bad one is logged even when no Internet is attached.
  return acceptsAddress(url) && internet_ ? internet_->fetch(url) : std::nullopt;
}

}  // namespace kordo
