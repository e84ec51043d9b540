#pragma once

#include <cstdint>
#include <string>

#include "engine/store_services/store_service.h"

namespace kordo {

/// The store's player profile: sign-in, achievements, leaderboards and counted events, all by the service's own ids.
class GameService : public StoreService {
public:
  /// Told whether the service accepted.
  using Done = std::function<void(bool)>;

  virtual void signIn(Done done) = 0;
  virtual bool isSignedIn() const = 0;
  virtual std::string playerName() const = 0;
  virtual std::string playerId() const = 0;

  /// 100 unlocks.
  virtual void reportProgress(const std::string& achievement, double percent, Done done) = 0;
  virtual void incrementAchievement(const std::string& achievement, int steps, Done done) = 0;
  virtual void reportScore(const std::string& leaderboard, std::int64_t score, Done done) = 0;
  virtual void incrementEvent(const std::string& event, std::uint32_t amount) = 0;

  virtual void showAchievements() = 0;
  /// All of them for an empty id.
  virtual void showLeaderboard(const std::string& leaderboard) = 0;
};

}  // namespace kordo
