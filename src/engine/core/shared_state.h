#pragma once

#include <memory>

#include "engine/core/state_hash.h"

namespace kordo {

/// One class-wide variable, as the registry of them sees it.
class SharedVariable {
public:
  virtual ~SharedVariable() = default;
  virtual void reset() = 0;
  virtual void addTo(StateHash& hash) const = 0;
};

void registerSharedVariable(std::unique_ptr<SharedVariable> variable);

template <class T>
class SharedValue final : public SharedVariable {
public:
  explicit SharedValue(const T& first) : value(first), first_(first) {}
  void reset() override { value = first_; }
  void addTo(StateHash& hash) const override {
    if constexpr (requires { hash.add(value); }) hash.add(value);
  }

  T value;

private:
  T first_;
};

/// Declares class-wide state that outlives scenes, is reset with the world and counts in its hash:
///
///     static inline int& vidas = shared(0);
template <class T>
T& shared(const T& first = {}) {
  auto variable = std::make_unique<SharedValue<T>>(first);
  T& value = variable->value;
  registerSharedVariable(std::move(variable));
  return value;
}

void resetSharedState();
void hashSharedState(StateHash& hash);

}  // namespace kordo
