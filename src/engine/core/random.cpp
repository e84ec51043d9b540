/*
 * Scrambles a steadily advancing 64-bit state and folds the result into the range asked for.
 */
#include "engine/core/random.h"

#include <cstdlib>

namespace kordo {

std::uint64_t Random::next() {  // SplitMix64
  std::uint64_t bits = state_ += 0x9e3779b97f4a7c15;
  bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
  bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
  return bits ^ (bits >> 31);
}

int Random::integer(int from, int to) {
  // An empty span would divide by zero below; no number is drawn here.
  if (from == to) return from;
  // Widened first, as the difference can overflow an int. integer(5, 2) has span 3 and gives 5, 4
  // or 3.
  const auto span = static_cast<std::uint64_t>(std::abs(std::int64_t{to} - from));
  const auto offset = static_cast<std::int64_t>(next() % span);
  return static_cast<int>(from < to ? from + offset : from - offset);
}

float Random::real(float from, float to) {
  constexpr std::uint64_t kSteps = (1 << 24) - 1;
  return from + (to - from) * (static_cast<float>(next() & kSteps) / kSteps);
}

Random& gameRandom() {
  static Random stream;
  return stream;
}

Random& visualRandom() {
  static Random stream;
  return stream;
}

void seedRandom(std::uint64_t seed) {
  gameRandom() = Random(seed);
  visualRandom() = Random(~seed);
}

}  // namespace kordo
