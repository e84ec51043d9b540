/*
 * Scans the text for its nesting depth before the parser sees it, so that no tree too deep to copy
 * is ever built. Too much depth and a parse error end alike: no value, and the reason in
 * `problem`.
 */
#include "engine/storage/stored_json.h"

#include <fmt/core.h>

namespace kordo {
namespace {

/// How deep the text nests, counted without building anything; brackets within strings do not count.
int depthOf(std::string_view text) {
  int depth = 0;
  int deepest = 0;
  bool inString = false;
  bool escaped = false;
  for (const char each : text) {
    if (inString) {
      // The character after a backslash is skipped, so an escaped quote does not end the string
      // and a bracket after it stays uncounted.
      if (escaped) {
        escaped = false;
      } else if (each == '\\') {
        escaped = true;
      } else if (each == '"') {
        inString = false;
      }
    } else if (each == '"') {
      inString = true;
    } else if (each == '{' || each == '[') {
      deepest = std::max(deepest, ++depth);
    } else if (each == '}' || each == ']') {
      --depth;
    }
  }
  return deepest;
}

}  // namespace

std::optional<nlohmann::json> parseStoredJson(std::string_view text, std::string& problem) {
  if (const int depth = depthOf(text); depth > kDeepestStoredJson) {
    problem = fmt::format("nested {} deep, where no more than {} makes sense", depth, kDeepestStoredJson);
    return std::nullopt;
  }
  try {
    return nlohmann::json::parse(text);
  } catch (const nlohmann::json::exception& error) {
    problem = error.what();
    return std::nullopt;
  }
}

}  // namespace kordo
