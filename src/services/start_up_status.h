#pragma once

#include <functional>

#include "engine/scene/component.h"

namespace kordo {

/// How a service's start has ended; empty until it has.
namespace start_up {
inline constexpr Name Success = "success";
inline constexpr Name Failed = "failed";
}  // namespace start_up

/// Calls `onComplete` once `status`, which must outlive the routine, is final: at once if it already is.
inline Routine WaitForInitialization(const Name* status, std::function<void()> onComplete) {
  while (status->empty()) co_await nextFrame();
  if (onComplete) onComplete();
}

}  // namespace kordo
