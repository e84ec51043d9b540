#include "engine/core/name.h"

#include <mutex>
#include <ostream>
#include <unordered_map>

namespace kordo {

Name::Name(std::string_view text) : hash_(hashOf(text)) {
  static auto& words = *new std::unordered_map<std::uint64_t, std::string>;  // Names outlive every other static.
  static std::mutex guard;                                                   // Data files are parsed side by side.
  const std::scoped_lock lock(guard);
  text_ = words.try_emplace(hash_, text).first->second.c_str();
}

std::ostream& operator<<(std::ostream& out, Name name) { return out << name.view(); }

}  // namespace kordo
