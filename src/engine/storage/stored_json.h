#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace kordo {

/// No file of ours nests deeper than this. Copying a tree some thousands deep would overflow the stack.
inline constexpr int kDeepestStoredJson = 32;

/// Parses JSON text from the player's folder. Text nested deeper than any file of ours is spoiled, as is text that
/// does not parse: it gives nothing, and `problem` says why.
std::optional<nlohmann::json> parseStoredJson(std::string_view text, std::string& problem);

}  // namespace kordo
