#pragma once

#include <bit>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/name.h"

namespace kordo {

/// Folds a run's state into one number, to tell whether two runs went the same way.
class StateHash {
public:
  template <class T>
  requires std::is_integral_v<T> || std::is_enum_v<T>
  void add(T number) { value_ = std::rotl(value_ ^ static_cast<std::uint64_t>(number), 23) * 0x9e3779b97f4a7c15; }
  void add(float number) { add(std::bit_cast<std::uint32_t>(number)); }
  void add(Vec2 vector) {
    add(vector.x);
    add(vector.y);
  }
  void add(Name name) { add(name.hash()); }
  void add(const std::string& text) { add(Name(text)); }
  template <class T>
  void add(const std::vector<T>& entries) {
    for (const T& entry : entries) add(entry);
  }

  std::uint64_t value() const { return value_; }

private:
  std::uint64_t value_ = 1;
};

}  // namespace kordo
