#pragma once

#include "engine/audio/audio.h"
#include "engine/storage/storage.h"
#include "foundation/state/run_state.h"

namespace kordo {

/// The player's volume settings, from 0 to 1. Nothing stored is silence.
inline float storedMusicLevel() { return std::clamp(store().getFloat("music"), 0.f, 1.f); }
inline float storedFxLevel() { return std::clamp(store().getFloat("fx"), 0.f, 1.f); }

/// Undoes a fade of the master volume, unless the player has switched sound off.
inline void restoreMasterVolume() { audio().setListenerVolume(RunState::audioIn ? 1.f : 0.f); }

}  // namespace kordo
