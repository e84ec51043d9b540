#pragma once

#include "engine/core/shared_state.h"

namespace kordo {

/// The base of `GestorGestosCaraKordo`.
struct FaceState {
  static inline bool& caraKordoBloqueada = shared(false);  ///< Running does not bring the face back to normal.
};

}  // namespace kordo
