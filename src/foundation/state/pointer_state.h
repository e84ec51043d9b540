#pragma once

#include "engine/core/shared_state.h"

namespace kordo {

/// The base of `DetectJoystickPC`.
struct JoystickState {
  static inline bool& mandoDetectado = shared(false);  ///< A gamepad steers a pointer object in place of the mouse.
};

}  // namespace kordo
