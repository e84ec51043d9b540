#pragma once

#include <cstdint>

#include "engine/core/seconds.h"

namespace kordo {

/// A seeded stream of numbers that is the same with every compiler, which the standard distributions are not.
class Random {
public:
  explicit Random(std::uint64_t seed = 1) : state_(seed) {}

  /// From `from` up to but not including `to`. Equal bounds give `from`; reversed ones count down from it.
  int integer(int from, int to);
  /// From `from` to `to`, both included.
  float real(float from, float to);
  std::uint64_t state() const { return state_; }

private:
  std::uint64_t next();

  std::uint64_t state_;
};

void seedRandom(std::uint64_t seed);
/// The stream that decides what happens.
Random& gameRandom();
/// The stream for what only changes the picture, so that drawing never changes a run.
Random& visualRandom();

inline int randomInt(int from, int to) { return gameRandom().integer(from, to); }
inline float randomFloat(float from, float to) { return gameRandom().real(from, to); }
inline Seconds randomSeconds(Seconds from, Seconds to) { return Seconds(randomFloat(from.count(), to.count())); }
inline bool oneChanceIn(int chances) { return randomInt(0, chances) == 0; }

}  // namespace kordo
