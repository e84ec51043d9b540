#pragma once

#include <string>

#include "engine/storage/storage.h"

namespace kordo {

/// The last mission has no flag: finishing it clears the others for a new play-through.
inline constexpr int kFlaggedMissions = 5;
inline constexpr const char* kNightmareUnlockedKey = "modoPesadillaDesbloqueado";

/// The stored key that holds "true" once that mission is completed on that difficulty.
inline std::string completionKey(int mission, bool easy) {
  return "nivel" + std::to_string(mission) + (easy ? "EasyHecho" : "HardHecho");
}

/// Marks the missions before that one as completed, and the rest as not.
inline void setNextMission(int next, bool easy) {
  for (int mission = 1; mission <= kFlaggedMissions; ++mission) {
    store().setString(completionKey(mission, easy), mission < next ? "true" : "false");
  }
}

}  // namespace kordo
