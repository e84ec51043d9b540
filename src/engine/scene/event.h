#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/scene/component.h"

namespace kordo {

/// A list of listeners, each owned by a component and gone when that dies. Listeners may join and leave while the event
/// is being raised: one who joins waits for the next time, one who has left is not called.
template <class... Args>
class Event {
public:
  template <class Self, class Owner>
  void add(Self* owner, void (Owner::*method)(Args...)) {
    join(owner, method, [owner, method](Args... args) { (owner->*method)(args...); });
  }
  void add(Component* owner, std::function<void(Args...)> listener) { join(owner, {}, std::move(listener)); }

  void remove(Component* owner, MethodKey method) {
    leave([&](const Listener& listener) { return listener.owner.get() == owner && listener.method == method; });
  }
  void removeAll(Component* owner) {
    leave([&](const Listener& listener) { return listener.owner.get() == owner; });
  }

  void operator()(Args... args) const {
    for (const auto& listener : std::vector(listeners_)) {
      if (const Component* owner = listener->owner.get()) guarded(*owner, [&] { listener->call(args...); });
    }
  }

private:
  struct Listener {
    Ref<Component> owner;
    MethodKey method;
    std::function<void(Args...)> call;
  };

  void join(Component* owner, MethodKey method, std::function<void(Args...)> call) {
    removeAll(nullptr);  // Those whose owners have died.
    listeners_.push_back(std::make_shared<Listener>(owner, method, std::move(call)));
  }

  template <class Leaves>
  void leave(Leaves leaves) {
    for (const auto& listener : listeners_) {
      if (leaves(*listener)) listener->owner = {};
    }
    std::erase_if(listeners_, [](const auto& listener) { return !listener->owner; });
  }

  std::vector<std::shared_ptr<Listener>> listeners_;
};

/// Raised when a scene has loaded: after its components are created and enabled, before their first frame.
Event<>& onSceneLoaded();

}  // namespace kordo
