/*
 * Decides whether one expectation holds against the local profile and the store, and words the
 * failure if it does not.
 */
#include "rig/expectations.h"

#include "engine/storage/storage.h"
#include "platform/store_services/local_profile.h"

namespace kordo::rig {
namespace {

// A stored number is compared as decimal text, so `KEY=5` is met by the integer 5.
std::string storedText(const std::string& key) { return store().getString(key, std::to_string(store().getInt(key))); }

bool isMet(const std::string& key, const std::optional<std::string>& value) {
  // The cast throws std::bad_cast under any other service, even for a plain store key.
  const auto& profile = dynamic_cast<const LocalProfile&>(service<GameService>());
  if (key == "achievement") return profile.isUnlocked(value.value_or(""));
  if (key == "leaderboard") return profile.best(value.value_or("")).has_value();
  if (!store().has(key)) return false;
  // Without a value, a key that holds 0 counts as unmet.
  return value ? storedText(key) == *value : storedText(key) != "0";
}

}  // namespace

std::optional<std::string> whyUnmet(const std::string& expectation) {
  // Only the first `=` splits, so a value may contain more of them.
  const std::size_t equals = expectation.find('=');
  const std::string key = expectation.substr(0, equals);
  if (isMet(key, equals == std::string::npos ? std::nullopt : std::optional(expectation.substr(equals + 1))))
    return std::nullopt;
  return fmt::format("expected {}, found {}", expectation, store().has(key) ? storedText(key) : "nothing");
}

}  // namespace kordo::rig
