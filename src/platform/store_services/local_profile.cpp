/*
 * Keeps achievements, best scores and event counts in maps that are mirrored in a JSON file.
 * Signing in loads them, and until then `change` refuses every report. Each accepted change is
 * applied to the maps, and the whole profile is then written out.
 */
#include "platform/store_services/local_profile.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>
#include <type_traits>

#include "engine/scene/template_loading.h"
#include "engine/storage/storage.h"
#include "engine/storage/stored_json.h"

namespace kordo {
namespace {

constexpr const char* kProfileFile = "profile.json";
constexpr double kUnlocked = 100;

bool isListed(Name kind, const std::string& id) {
  return std::ranges::count(LocalProfile::catalogue()[kind].expandedItems(), id, &Data::text) > 0;
}

// A store screen that is already open stays, and the new request opens nothing.
void openScreen(Name screen) {
  if (!findByTag("Store Screen")) spawn(loadTemplate(screen));
}

/// Reads what it can of one section: an entry of the wrong kind, edited by hand, is dropped alone.
template <typename Number, typename Tidy>
void readSection(const nlohmann::json& json, const char* section, std::map<std::string, Number>& into, Tidy tidy) {
  const auto found = json.find(section);
  if (found == json.end() || !found->is_object()) return;
  for (const auto& [id, entry] : found->items()) {
    const nlohmann::json& value = entry;
    // Unsigned numbers are tested first because they are integral too. A count of -3 is thus
    // dropped, while a percentage may be written as 40 or 40.5.
    const bool fits = std::is_unsigned_v<Number>   ? value.is_number_unsigned()
                      : std::is_integral_v<Number> ? value.is_number_integer()
                                                   : value.is_number() && std::isfinite(value.get<double>());
    if (fits) {
      into[id] = tidy(value.get<Number>());
    } else {
      logWarning("{}: the {} entry \"{}\" holds {}, and is left out", kProfileFile, section, id, value.dump());
    }
  }
}

}  // namespace

void LocalProfile::signIn(Done done) {
  later([this, done] {
    // Only the first sign-in reads the file; a later one keeps what is in memory.
    if (!std::exchange(signedIn_, true)) load();
    done(true);
  });
}

void LocalProfile::load() {
  userFiles().readKept(kProfileFile, [this](const std::string& text) {
    std::string problem;
    const std::optional<nlohmann::json> json = parseStoredJson(text, problem);
    if (!json || !json->is_object()) {
      logWarning("{} cannot be read: {}", kProfileFile, json ? "it is no profile" : problem);
      return false;
    }
    // The maps are cleared only after the text has parsed as an object, so a refused text leaves
    // them untouched.
    achievements_.clear();
    leaderboards_.clear();
    events_.clear();
    readSection(*json, "achievements", achievements_,
                [](double percent) { return std::clamp(percent, 0.0, kUnlocked); });
    readSection(*json, "leaderboards", leaderboards_, [](std::int64_t best) { return best; });
    readSection(*json, "events", events_, [](std::uint64_t count) { return count; });
    return true;
  });
}

bool LocalProfile::save() const {
  const nlohmann::json json{{"achievements", achievements_}, {"leaderboards", leaderboards_}, {"events", events_}};
  return userFiles().write(kProfileFile, json.dump(2));
}

// Runs `apply` before it returns, which lets callers capture their locals by reference. The save
// also happens at once, as the lambda's capture is evaluated here; only the answer waits. `done`
// gets false for an unknown id, before signing in, or if the write fails.
void LocalProfile::change(bool known, const std::function<void()>& apply, Done done) {
  const bool allowed = known && signedIn_;
  if (allowed) apply();
  later([done = std::move(done), accepted = allowed && save()] { done(accepted); });
}

void LocalProfile::reportProgress(const std::string& achievement, double percent, Done done) {
  const auto raise = [&] {
    // Progress never falls, and stops at 100: after 60, a report of 40 leaves 60, and one of 130
    // gives 100. A first report is compared with the 0 that the map creates.
    achievements_[achievement] = std::min(std::max(percent, achievements_[achievement]), kUnlocked);
  };
  change(isListed("achievements", achievement), raise, std::move(done));
}

/// None of the game's achievements counts steps, so a step is taken as one per cent.
void LocalProfile::incrementAchievement(const std::string& achievement, int steps, Done done) {
  const auto found = achievements_.find(achievement);
  // The steps are added to what was reached, as `reportProgress` takes a total: 30 and 5 steps
  // report 35.
  reportProgress(achievement, (found == achievements_.end() ? 0 : found->second) + steps, std::move(done));
}

void LocalProfile::reportScore(const std::string& leaderboard, std::int64_t score, Done done) {
  const bool isTime = isListed("times", leaderboard);
  const auto keepBest = [&] {
    // A first result is compared with itself and so stands. After that the lower time or the
    // higher score wins: of the times 62 and 58, 58 is kept.
    const std::int64_t earlier = best(leaderboard).value_or(score);
    leaderboards_[leaderboard] = isTime ? std::min(earlier, score) : std::max(earlier, score);
  };
  change(isTime || isListed("scores", leaderboard), keepBest, std::move(done));
}

void LocalProfile::incrementEvent(const std::string& event, std::uint32_t amount) {
  // Events are not looked up in the catalogue, so a new name starts its own count from 0, but
  // signing in is still required.
  change(
      true, [&] { events_[event] += amount; }, [](bool) {});
}

void LocalProfile::showAchievements() { openScreen("store/achievements"); }

void LocalProfile::showLeaderboard(const std::string& leaderboard) {
  // Set before the screen is spawned, and also when one is already open.
  featured_ = leaderboard;
  openScreen("store/leaderboards");
}

bool LocalProfile::isUnlocked(const std::string& achievement) const {
  return achievements_.contains(achievement) && achievements_.at(achievement) >= kUnlocked;
}

std::optional<std::int64_t> LocalProfile::best(const std::string& leaderboard) const {
  if (!leaderboards_.contains(leaderboard)) return std::nullopt;
  return leaderboards_.at(leaderboard);
}

}  // namespace kordo
