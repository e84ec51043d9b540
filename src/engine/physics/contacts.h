#pragma once

#include <array>
#include <map>
#include <unordered_map>
#include <vector>

#include "engine/physics/space.h"

namespace kordo::physics {

/// Two objects that are near each other and may touch. The first arrived first.
struct Pair {
  enum Kind { kTrigger, kCollision, kKinds };

  /// The colliders by which the two touch, if they do.
  struct Touch {
    explicit operator bool() const { return first != nullptr; }
    Collider* first = nullptr;
    Collider* second = nullptr;
  };
  using Touches = std::array<Touch, kKinds>;

  const Proxy& otherThan(const Proxy& proxy) const { return &proxy == first ? *second : *first; }

  Proxy* first = nullptr;
  Proxy* second = nullptr;
  std::uint64_t key = 0;
  std::uint64_t testedInStep = 0;
  Touches touches{};
};

/// Finds out what touches what, and tells the components. A pair is tested only when one of the two has changed.
class Contacts {
public:
  Contacts(Space& space, const Layers& layers) : space_(space), layers_(layers) {}

  /// Pairs up what has changed with its new neighbours.
  void findPairs();
  /// Tests the pairs of what has changed, then makes the calls: exits, enters, stays.
  void report();
  /// Ends the contacts of a collider that is being destroyed, while it can still be handed to a listener.
  void forget(Proxy& proxy, const Collider& collider);

private:
  /// A contact that began or ended. Its pair may be gone by the time it is told.
  struct Change {
    std::uint64_t key;
    Pair::Kind kind;
    Pair::Touch touch;
  };

  bool mayTouch(const Proxy& a, const Proxy& b) const;
  void addPair(Proxy& a, Proxy& b);
  void removePair(Pair& pair);
  void testChanged();
  void test(Pair& pair);
  Pair::Touches findTouches(const Pair& pair);
  void noteStays(Pair& pair);
  void tellEnter(const Change& change);
  void tellStays();

  Space& space_;
  const Layers& layers_;
  std::unordered_map<std::uint64_t, Pair> pairs_;
  std::map<std::uint64_t, Pair*> staying_;  // Those that touch and have a listener for it.
  std::vector<Change> exits_;
  std::vector<Change> enters_;
  std::vector<Pair*> parted_;
  std::vector<Proxy*> passing_;  // Have crossed an edge and left it behind, all in one step.
  std::uint64_t step_ = 0;
};

}  // namespace kordo::physics
