#pragma once

namespace kordo {

/// Which of the 16 lines of arcade landing points, counted clockwise from straight up, serves a facing of 1 to 32.
constexpr int landingGroupOf(int facing) {
  constexpr int kLastFacingOfGroup[] = {1, 3, 5, 7, 9, 11, 13, 15, 17, 18, 20, 22, 25, 27, 29, 31};
  for (int group = 0; const int last : kLastFacingOfGroup) {
    if (facing <= last) return group;
    ++group;
  }
  return 0;
}

}  // namespace kordo
