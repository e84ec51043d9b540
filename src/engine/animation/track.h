#pragma once

#include <vector>

namespace kordo::animation {

enum class Ease { Step, Linear, Smooth, In, Out, Back, Bounce };

/// Times closer than this, in seconds, are the same: frames add up with rounding.
inline constexpr float kTimeRounding = 1e-4f;

/// How one channel changes over a clip.
struct Track {
  struct Key {
    float time;
    float value;
    /// Shapes the way from the key before to this one.
    Ease ease;
  };

  int channel = 0;
  /// In order of time, and never empty.
  std::vector<Key> keys;

  float valueAt(float time) const;
};

}  // namespace kordo::animation
