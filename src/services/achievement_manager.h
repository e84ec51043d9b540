#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <string>

#include "engine/scene/component.h"

namespace kordo {

/// The game's one way to the store's achievements, leaderboards and events. It turns the game's keys into the service's
/// ids, and holds requests back until a sign-in attempt has reported.
class AchievementManager : public Component {
public:
  using Callback = std::function<void(bool accepted)>;

  static inline Ref<AchievementManager>& I = shared<Ref<AchievementManager>>();

  static void describe(Type<AchievementManager>& type);

  void Unlock(const std::string& key, Callback callback = {});
  void Increment(const std::string& key, int steps, Callback callback = {});
  void ReportScore(std::int64_t score, const std::string& key, Callback callback = {});
  void IncrementEvent(const std::string& key, std::uint32_t amount);
  void ShowAchievementsUI();
  /// All of them for an empty or unknown key.
  void ShowLeaderboardUI(const std::string& key = {});

  struct IdPair {
    std::string key;
    std::string id;
  };

private:
  using Ids = std::map<std::string, std::string>;
  using Request = std::function<void(const std::string& id, const Callback& callback)>;

  void onCreate() override;
  void onFirstFrame() override { TryAuthenticate(); }

  void request(std::string_view kind, const Ids& ids, const std::string& key, Callback callback, Request send);
  void EnsureReady(std::function<void()> operation);
  void TryAuthenticate();
  void FlushQueue();

  List<IdPair> achievementIds, leaderboardIds, eventIds;
  Ids _ach, _lbs, _evs;
  std::deque<std::function<void()>> _pending;
};

}  // namespace kordo
