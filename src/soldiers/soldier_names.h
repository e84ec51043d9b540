#pragma once

#include "engine/core/name.h"

namespace kordo {

/// The soldier caught with his trousers open: he never patrols, throws or starts, and always dies plainly.
inline constexpr Name kPeeingSoldier = "Enemy Meando";
/// The only soldiers that a surprise zone startles.
inline constexpr Name kPatrolSoldier = "Enemy Basic Patrol";

/// The sorting order of corpses and wrecks, under all that stands.
inline constexpr int kFallenOrder = 8;

}  // namespace kordo
