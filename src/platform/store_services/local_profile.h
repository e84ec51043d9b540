#pragma once

#include <map>
#include <optional>

#include "engine/store_services/game_service.h"

namespace kordo {

/// The game service as a profile in the player's data folder. data/store_catalogue.yaml says what it offers.
class LocalProfile : public GameService {
public:
  void signIn(Done done) override;
  bool isSignedIn() const override { return signedIn_; }
  std::string playerName() const override { return "Kordo"; }
  std::string playerId() const override { return "local"; }

  void reportProgress(const std::string& achievement, double percent, Done done) override;
  void incrementAchievement(const std::string& achievement, int steps, Done done) override;
  void reportScore(const std::string& leaderboard, std::int64_t score, Done done) override;
  void incrementEvent(const std::string& event, std::uint32_t amount) override;
  void showAchievements() override;
  void showLeaderboard(const std::string& leaderboard) override;

  bool isUnlocked(const std::string& achievement) const;
  std::optional<std::int64_t> best(const std::string& leaderboard) const;
  /// The leaderboard that the open screen was asked for; empty for all.
  const std::string& featuredLeaderboard() const { return featured_; }

  static const Data& catalogue() { return dataFile("store_catalogue.yaml"); }

private:
  void load();
  bool save() const;
  /// Makes a change for a signed-in player, stores it and reports.
  void change(bool known, const std::function<void()>& apply, Done done);

  bool signedIn_ = false;
  std::map<std::string, double> achievements_;
  std::map<std::string, std::int64_t> leaderboards_;
  std::map<std::string, std::uint64_t> events_;
  std::string featured_;
};

}  // namespace kordo
