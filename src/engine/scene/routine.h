#pragma once

#include <array>
#include <coroutine>
#include <cstdint>
#include <cstring>
#include <exception>
#include <functional>
#include <utility>

#include "engine/core/seconds.h"

namespace kordo {

/// What a routine is waiting for.
struct Wait {
  enum class Kind { GameTime, RealTime, PhysicsStep, Condition };

  explicit Wait(Kind kind, Seconds time = 0s, std::function<bool()> condition = {})
      : kind(kind), time(time), condition(std::move(condition)) {}

  Kind kind;
  Seconds time;
  std::function<bool()> condition;
};

/// Every wait lasts until the next frame at least.
inline Wait wait(Seconds time) { return Wait(Wait::Kind::GameTime, time); }
/// Goes on counting while the game is paused.
inline Wait waitRealTime(Seconds time) { return Wait(Wait::Kind::RealTime, time); }
inline Wait nextFrame() { return waitRealTime(0s); }
inline Wait nextPhysicsStep() { return Wait(Wait::Kind::PhysicsStep); }
/// The condition is tested once a frame.
inline Wait waitUntil(std::function<bool()> condition) { return Wait(Wait::Kind::Condition, 0s, std::move(condition)); }

/// A timed sequence that reads from top to bottom. It does nothing until a component starts it, a message or a delayed
/// call reaches it, or another routine awaits it. Its parameters must be taken by value.
class [[nodiscard]] Routine {
public:
  struct promise_type;
  using Coroutine = std::coroutine_handle<promise_type>;

  Routine(Routine&& other) noexcept : coroutine_(std::exchange(other.coroutine_, {})) {}
  Routine& operator=(Routine&& other) noexcept {
    std::swap(coroutine_, other.coroutine_);
    return *this;
  }
  ~Routine() {
    if (coroutine_) coroutine_.destroy();
  }

  /// Runs to the next wait and returns it, or null when the routine is over.
  const Wait* resume();

private:
  explicit Routine(Coroutine coroutine) : coroutine_(coroutine) {}

  Coroutine coroutine_;
};

struct Routine::promise_type {
  Routine get_return_object() { return Routine(Coroutine::from_promise(*this)); }
  std::suspend_always initial_suspend() noexcept { return {}; }
  std::suspend_always final_suspend() noexcept { return {}; }
  void return_void() {}
  void unhandled_exception() { failure = std::current_exception(); }

  std::suspend_always await_transform(const Wait& next) {
    waiting = next;
    return {};
  }
  std::suspend_always await_transform(Routine&& routine) {
    inner = std::move(routine);
    return {};
  }

  Wait waiting{Wait::Kind::RealTime};
  Routine inner{Coroutine()};
  std::exception_ptr failure;
};

/// Names one started routine or delayed call.
enum class TaskId : std::uint64_t { None };

/// Whether a delayed call is dropped when its object is switched off.
enum class OnSwitchOff { Cancel, Continue };

/// Tells methods apart, so that delayed calls and listeners can be found by the method they run.
class MethodKey {
public:
  MethodKey() = default;
  template <class Method>
  requires std::is_member_function_pointer_v<Method> MethodKey(Method method) {
    static_assert(sizeof method <= sizeof bytes_);
    std::memcpy(bytes_.data(), &method, sizeof method);
  }

  bool operator==(const MethodKey&) const = default;

private:
  std::array<std::uintptr_t, 2> bytes_{};
};

}  // namespace kordo
