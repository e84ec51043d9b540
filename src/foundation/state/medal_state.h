#pragma once

#include "engine/core/shared_state.h"

namespace kordo {

/// The medal that the mission's time is still worth: the base of `CounterTime`.
struct MedalState {
  static inline bool& oroPoints = shared(false);
  static inline bool& plataPoints = shared(false);
  static inline bool& broncePoints = shared(false);
};

}  // namespace kordo
