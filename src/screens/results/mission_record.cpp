/*
 * Reads and writes one mission's completion flag, best time and stars in the store. Each call
 * builds its key afresh from the mission number and the difficulty of the moment, so one object
 * reads another record once RunState::easy changes.
 */
#include "screens/results/mission_record.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/storage/storage.h"
#include "foundation/flow/mission_progress.h"
#include "foundation/state/run_state.h"

namespace kordo {
namespace {

constexpr int kMostStars = 6;
constexpr int kMostStarsBelowSeconds = 180;
constexpr int kSecondsPerStar = 30;
constexpr int kLongestMinutes = 999;  // Past any mission's length, and far from overflowing once in seconds.

}  // namespace

std::string MissionTime::text() const { return fmt::format("{}:{:02}", minutes, seconds); }

int MissionTime::stars() const {
  const int late = inSeconds() - kMostStarsBelowSeconds;
  // The early case stands apart because -1 / 30 is 0 in integer division and would cost a star. So
  // 179 seconds earn six, 180 earn five, 210 earn four, and from 330 on there are none.
  return late < 0 ? kMostStars : std::max(0, kMostStars - 1 - late / kSecondsPerStar);
}

std::string_view MissionRecord::difficulty() { return byDifficulty<std::string_view>("Easy", "Hard"); }

bool MissionRecord::isCompleted() const { return store().getString(completionKey(mission_, RunState::easy)) == "true"; }

bool MissionRecord::wasEverCompleted() const {
  return !store().getString(completionKey(mission_, RunState::easy)).empty();
}

void MissionRecord::markCompleted() const { store().setString(completionKey(mission_, RunState::easy), "true"); }

MissionTime MissionRecord::bestTime() const {
  const int minutes = store().getInt(key("minutos"));
  const int seconds = store().getInt(key("segundos"));
  // A time from a file edited by hand: below nothing it is no time at all, and seconds past the minute carry over.
  if (minutes < 0 || seconds < 0) return {};
  // Both parts are capped before they are added, so the sum cannot overflow; a stored 2 and 75
  // gives 3:15.
  const int carried = std::min(minutes, kLongestMinutes) + std::min(seconds / 60, kLongestMinutes);
  return {std::min(carried, kLongestMinutes), seconds % 60};
}

// Callers use the result as a sprite index, so an edited value must stay within 0 to 6.
int MissionRecord::stars() const { return std::clamp(store().getInt(key("estrellas")), 0, kMostStars); }

void MissionRecord::setBestTime(MissionTime time) const {
  store().setInt(key("minutos"), time.minutes);
  store().setInt(key("segundos"), time.seconds);
  store().setInt(key("estrellas"), time.stars());
}

std::string MissionRecord::key(std::string_view figure) const {
  return fmt::format("{}Nivel{}{}", figure, mission_, difficulty());
}

}  // namespace kordo
