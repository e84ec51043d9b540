#pragma once

#include <algorithm>

#include "engine/core/seconds.h"

namespace kordo {

/// Turns wall-clock time into frames to simulate. It catches up after a short stall and forgets the rest of a long one.
class FramePacer {
public:
  static constexpr int kMostFramesAtOnce = 4;

  int framesDue(Seconds elapsed) {
    owed_ += elapsed;
    const int frames = static_cast<int>(owed_ / kFrame);
    owed_ -= frames * kFrame;
    return std::min(frames, kMostFramesAtOnce);
  }

  Seconds untilNextFrame() const { return kFrame - owed_; }

private:
  Seconds owed_{};
};

}  // namespace kordo
