#pragma once

#include <algorithm>
#include <chrono>
#include <cstdint>

#include "engine/core/seconds.h"

namespace kordo {

/// Keeps the beat at which frames are shown: one every `kFrame` on a steady clock, however long each took to make,
/// so that frames whose work varies still reach the screen evenly. It tells how many world steps each frame brings:
/// one on time, a few to catch up after a short stall, and it forgets the rest of a long one.
class FramePacer {
public:
  using Clock = std::chrono::steady_clock;
  static constexpr int kMostFramesAtOnce = 4;

  explicit FramePacer(Clock::time_point start) : start_(start) {}

  /// When the frame being made is due on the screen.
  Clock::time_point showAt() const { return beat(beats_); }

  /// Called once the frame was shown, at `now`. Returns the steps that the next frame brings.
  int shown(Clock::time_point now) {
    // Beats that went by without a frame, as when a frame took far too long or the program was held up.
    const std::int64_t missed = now >= beat(beats_ + 1) ? (now - beat(beats_)) / kBeat : 0;
    beats_ += missed + 1;
    return static_cast<int>(std::min<std::int64_t>(missed + 1, kMostFramesAtOnce));
  }

private:
  static constexpr std::chrono::nanoseconds kBeat{std::chrono::nanoseconds(std::chrono::seconds(1)) / kFramesPerSecond};

  /// Counting beats from the start keeps the clock's rounding from adding up.
  Clock::time_point beat(std::int64_t number) const {
    constexpr std::int64_t kSecond = std::chrono::nanoseconds(std::chrono::seconds(1)).count();
    return start_ +
           std::chrono::duration_cast<Clock::duration>(std::chrono::nanoseconds(number * kSecond / kFramesPerSecond));
  }

  Clock::time_point start_;
  std::int64_t beats_ = 0;
};

}  // namespace kordo
