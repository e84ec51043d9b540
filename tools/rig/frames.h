/*
 * Converts between seconds and frame counts.
 */
#pragma once

#include <algorithm>
#include <cmath>

#include "engine/core/seconds.h"

namespace kordo::rig {

inline int framesIn(double seconds) {
  constexpr double kLongestRunFrames = 1e9;
  // Clamping before the cast keeps the result within int; negative times give 0.
  return static_cast<int>(std::round(std::clamp(seconds * kFramesPerSecond, 0.0, kLongestRunFrames)));
}

inline double secondsIn(int frames) { return static_cast<double>(frames) / kFramesPerSecond; }

}  // namespace kordo::rig
