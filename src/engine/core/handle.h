#pragma once

#include <concepts>
#include <cstdint>
#include <vector>

#include "engine/core/failed_call.h"

namespace kordo {

/// The base of whatever can be linked to. It holds a slot in one table for as long as it lives; the slot's generation
/// moves on when it dies, which is how links find out.
class Linkable {
public:
  Linkable();
  virtual ~Linkable();
  Linkable(const Linkable&) = delete;
  Linkable& operator=(const Linkable&) = delete;

private:
  template <class>
  friend class Ref;

  struct Slot {
    Linkable* holder = nullptr;
    std::uint32_t generation = 1;
  };
  static inline std::vector<Slot> slots_;
  static inline std::vector<std::uint32_t> freeSlots_;

  std::uint32_t slot_;
};

/// A link to a component. It reads as false when empty or dead; using it then fails the call.
template <class T>
class Ref {
public:
  static constexpr bool kIsLink = true;

  Ref() = default;
  Ref(T& target) : Ref(&target) {}
  Ref(T* target) {
    if (!target) return;
    slot_ = static_cast<const Linkable*>(target)->slot_;
    generation_ = Linkable::slots_[slot_].generation;
  }
  template <class Derived>
  requires(!std::same_as<Derived, T> && std::convertible_to<Derived*, T*>) Ref(const Ref<Derived>& other)
      : slot_(other.slot_), generation_(other.generation_) {}

  explicit operator bool() const { return generation_ != 0 && Linkable::slots_[slot_].generation == generation_; }
  /// Null when empty or dead.
  T* get() const { return *this ? static_cast<T*>(Linkable::slots_[slot_].holder) : nullptr; }
  T& operator*() const {
    if (!*this) failBrokenLink(generation_ == 0);
    return *static_cast<T*>(Linkable::slots_[slot_].holder);
  }
  T* operator->() const { return &**this; }
  bool operator==(const Ref&) const = default;

private:
  template <class>
  friend class Ref;

  std::uint32_t slot_ = 0;
  std::uint32_t generation_ = 0;
};

}  // namespace kordo
