#pragma once

#include <optional>

#include "engine/core/name.h"

namespace kordo {

/// The scene that a mission of a run opens with, or else that of the latest earlier mission which this build has.
std::optional<Name> latestEntryScene(int mission);

/// Forgets what an earlier run left of checkpoint scores and crates, which not every entry scene does itself.
void prepareMission();

/// For the end of a fade-out: starts that scene afresh or, if this build lacks it, fades the menu back in.
void enterOrFadeBack(std::optional<Name> scene);

}  // namespace kordo
