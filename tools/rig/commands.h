#pragma once

#include "rig/options.h"

// Each prints one JSON object and returns the exit status.

namespace kordo::rig {

int check();
int run(const StartOptions& start, const RunOptions& options);
int map(const StartOptions& start, const MapOptions& options);

}  // namespace kordo::rig
