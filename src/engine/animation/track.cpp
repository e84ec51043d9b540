/*
 * Gives a track's value at a time: valueAt finds the keys on both sides and blends them along the
 * curve of the later one, while a time before the first key or after the last takes that key's
 * value.
 */
#include "engine/animation/track.h"

#include <algorithm>
#include <cmath>

namespace kordo::animation {
namespace {

float square(float x) { return x * x; }

/// A fall, then two ever smaller hops.
float bounce(float t) {
  // The pieces meet at 1: the fall ends at 6.25 * 0.4 * 0.4 = 1.
  constexpr float kGravity = 6.25f;
  if (t < 0.4f) return kGravity * square(t);
  return t < 0.8f ? 0.75f + kGravity * square(t - 0.6f) : 0.9375f + kGravity * square(t - 0.9f);
}

float eased(Ease ease, float t) {
  constexpr float kOvershoot = 1.7f;
  switch (ease) {
    case Ease::Step: return 0;
    case Ease::Linear: return t;
    case Ease::Smooth: return square(t) * (3 - 2 * t);
    case Ease::In: return square(t);
    case Ease::Out: return 1 - square(1 - t);
    case Ease::Back: return 1 + square(t - 1) * ((kOvershoot + 1) * (t - 1) + kOvershoot);
    case Ease::Bounce: return bounce(t);
  }
  return t;
}

}  // namespace

float Track::valueAt(float time) const {
  const auto next = std::ranges::upper_bound(keys, time + kTimeRounding, {}, &Key::time);
  if (next == keys.begin()) return next->value;
  const Key& last = *std::prev(next);
  if (next == keys.end()) return last.value;
  // The rounding may have picked a key slightly ahead of the time, which would make the share
  // negative.
  const float share = std::max(0.f, time - last.time) / (next->time - last.time);
  return last.value + (next->value - last.value) * eased(next->ease, share);
}

}  // namespace kordo::animation
