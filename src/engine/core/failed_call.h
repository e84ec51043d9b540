#pragma once

#include <stdexcept>

namespace kordo {

/// Thrown by using an empty or dead link, or an index outside a list. It ends that one call into a component, the
/// engine logs it, and the game goes on.
class FailedCall : public std::runtime_error {
public:
  using std::runtime_error::runtime_error;
};

[[noreturn]] void failBrokenLink(bool wasEmpty);
[[noreturn]] void failIndex(int index, int count);

}  // namespace kordo
