#pragma once

#include <optional>
#include <string>

namespace kordo::rig {

/// Checks an `--expect`: `KEY`, `KEY=VALUE`, `achievement=ID` or `leaderboard=ID`. Nothing if it is met.
std::optional<std::string> whyUnmet(const std::string& expectation);

}  // namespace kordo::rig
