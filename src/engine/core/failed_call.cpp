/*
 * Turns misuse of a link or a list index into a FailedCall that says what went wrong.
 */
#include "engine/core/failed_call.h"

#include <fmt/core.h>

namespace kordo {

void failBrokenLink(bool wasEmpty) {
  throw FailedCall(wasEmpty ? "used an empty link" : "used a link to something destroyed");
}

void failIndex(int index, int count) { throw FailedCall(fmt::format("used entry {} of a list of {}", index, count)); }

}  // namespace kordo
