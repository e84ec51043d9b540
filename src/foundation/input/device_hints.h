#pragma once

#include "engine/core/log.h"
#include "engine/host/host.h"
#include "engine/input/input.h"

namespace kordo {

/// The sign that the player has picked up a gamepad.
inline bool isStickPushedSideways() {
  constexpr float kThreshold = 0.2f;
  return std::max(std::abs(input().stick(Stick::Left).x), std::abs(input().stick(Stick::Right).x)) > kThreshold;
}

/// Asks the host whether this is the store's PC edition, which is always played with keys and mouse.
inline bool isStorePcEdition() {
  const Host::FeatureAnswer pcEdition = host().systemFeature("store.feature.PC_EDITION");
  if (!pcEdition.error.empty()) logWarning("Error al comprobar Store PC: {}", pcEdition.error);
  return pcEdition.present;
}

}  // namespace kordo
