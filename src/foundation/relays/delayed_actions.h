#pragma once

#include <functional>

#include "engine/scene/component.h"

namespace kordo {

/// Delayed and repeating actions that run as routines, so that each can be stopped by its own id. `std::bind_front` or
/// a lambda's captures fix an action's arguments.
struct ExtensionMethods {
  /// An `interval` of zero or less calls the action once.
  static Routine DelayedActionRoutine(Seconds delay, std::function<void()> action, Seconds interval) {
    co_await wait(delay);
    action();
    while (interval > 0s) {
      co_await wait(interval);
      action();
    }
  }

  static TaskId DelayedAction(Component& owner, Seconds delay, std::function<void()> action) {
    return DelayedActionRepeating(owner, delay, 0s, std::move(action));
  }

  static TaskId DelayedActionRepeating(Component& owner, Seconds delay, Seconds interval,
                                       std::function<void()> action) {
    return owner.start(DelayedActionRoutine(delay, std::move(action), interval));
  }
};

}  // namespace kordo
