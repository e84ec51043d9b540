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

}  // namespace

std::string MissionTime::text() const { return fmt::format("{}:{:02}", minutes, seconds); }

int MissionTime::stars() const {
  const int late = inSeconds() - kMostStarsBelowSeconds;
  return late < 0 ? kMostStars : std::max(0, kMostStars - 1 - late / kSecondsPerStar);
}

std::string_view MissionRecord::difficulty() { return byDifficulty<std::string_view>("Easy", "Hard"); }

bool MissionRecord::isCompleted() const { return store().getString(completionKey(mission_, RunState::easy)) == "true"; }

bool MissionRecord::wasEverCompleted() const {
  return !store().getString(completionKey(mission_, RunState::easy)).empty();
}

void MissionRecord::markCompleted() const { store().setString(completionKey(mission_, RunState::easy), "true"); }

MissionTime MissionRecord::bestTime() const {
  return {store().getInt(key("minutos")), store().getInt(key("segundos"))};
}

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
