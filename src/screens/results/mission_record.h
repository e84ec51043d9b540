#pragma once

#include <compare>
#include <string>
#include <string_view>

namespace kordo {

/// How long a mission took.
struct MissionTime {
  int minutes = 0;
  int seconds = 0;

  auto operator<=>(const MissionTime&) const = default;

  int inSeconds() const { return minutes * 60 + seconds; }
  /// "3:07"
  std::string text() const;
  /// Six under three minutes, and one fewer for each half minute begun after that.
  int stars() const;
};

/// What the store holds of one mission, on the difficulty being played.
class MissionRecord {
public:
  /// Later missions keep no best time and no stars.
  static constexpr int kLastRated = 4;

  explicit MissionRecord(int mission) : mission_(mission) {}

  /// "Easy" or "Hard", as the store's keys spell it.
  static std::string_view difficulty();

  bool isCompleted() const;
  /// Still true after the end credits have cleared the completion.
  bool wasEverCompleted() const;
  void markCompleted() const;

  MissionTime bestTime() const;
  int stars() const;
  /// Stores the time and the stars that it earns.
  void setBestTime(MissionTime time) const;

private:
  std::string key(std::string_view figure) const;

  int mission_;
};

}  // namespace kordo
