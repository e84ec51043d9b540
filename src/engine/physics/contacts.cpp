/*
 * Keeps the pairs of proxies that are near each other, tests those in which something changed and
 * tells the components on both sides. New neighbours have to be paired by findPairs() before
 * report(), or they go untested in that step. Testing only fills the lists of exits and enters;
 * the calls go out once it is done. The touches stored in a pair carry over between steps, and an
 * enter or exit is the difference between them and the new result.
 */
#include "engine/physics/contacts.h"

#include "engine/scene/scene_object.h"

namespace kordo::physics {
namespace {

struct Call {
  Hook hook;
  void (Component::*method)(Collider&);
};
using Calls = std::array<Call, Pair::kKinds>;

// Indexed by Pair::Kind, so the trigger entry has to come first in each table.
constexpr Calls kEnter{
    {{Hook::TriggerEnter, &Component::onTriggerEnter}, {Hook::CollisionEnter, &Component::onCollisionEnter}}};
constexpr Calls kStay{
    {{Hook::TriggerStay, &Component::onTriggerStay}, {Hook::CollisionStay, &Component::onCollisionStay}}};
constexpr Calls kExit{
    {{Hook::TriggerExit, &Component::onTriggerExit}, {Hook::CollisionExit, &Component::onCollisionExit}}};
constexpr std::array kBothKinds{Pair::kTrigger, Pair::kCollision};

void tell(const Call& call, const Collider& own, Collider& other) {
  own.object().node().forEachComponent([&](Component& component) {
    if (component.type().overrides(call.hook)) (component.*call.method)(other);
  });
}

void tellBoth(const Call& call, Pair::Touch touch) {
  tell(call, *touch.first, *touch.second);
  tell(call, *touch.second, *touch.first);
}

/// An earlier call of the same step may have switched either off.
bool holds(Pair::Touch touch) { return touch && touch.first->isRunning() && touch.second->isRunning(); }

/// An edge has no thickness, so a bullet could otherwise step over it.
bool crossed(const Shape& edge, const Shape& mover, Vec2 offset, Vec2 stride) {
  if (!edge.isLine() || stride == Vec2{0, 0} || length(stride) > kLongestStride) return false;
  // Works in the edge's space. With an offset of 1 and a stride of 2 along x, a centre at 0 is
  // cast from -1 to 1 and meets an edge at 0.
  return edge.cast(mover.centre() + offset - stride, mover.centre() + offset).has_value();
}

}  // namespace

bool Contacts::mayTouch(const Proxy& a, const Proxy& b) const {
  if (&a == &b || !layers_.meets(a.layer).has(b.layer)) return false;
  // If either has a body, only parts of the same body are kept apart; with no body at all, one of
  // the two must listen.
  return a.body || b.body ? a.body != b.body : a.listens || b.listens;
}

void Contacts::findPairs() {
  for (Proxy* proxy : space_.changed().items()) {
    if (!std::exchange(proxy->newNeighbours, false) || !proxy->isPresent()) continue;
    space_.query(space_.reach(*proxy), [&](Proxy& other) {
      if (mayTouch(*proxy, other)) addPair(*proxy, other);
    });
  }
}

void Contacts::addPair(Proxy& a, Proxy& b) {
  // Puts the lower serial first, so (7, 3) and (3, 7) both give the key 3 << 32 | 7 and share one
  // entry.
  if (a.serial > b.serial) return addPair(b, a);
  const std::uint64_t key = std::uint64_t{a.serial} << 32 | b.serial;
  const auto [entry, isNew] = pairs_.try_emplace(key, Pair{&a, &b, key});
  if (!isNew) return;
  // An unordered_map does not move its elements when it grows, so these pointers hold until the
  // pair is erased.
  a.pairs.push_back(&entry->second);
  b.pairs.push_back(&entry->second);
}

void Contacts::removePair(Pair& pair) {
  std::erase(pair.first->pairs, &pair);
  std::erase(pair.second->pairs, &pair);
  // Copied first, because the erase from pairs_ destroys the pair that holds it.
  const std::uint64_t key = pair.key;
  staying_.erase(key);
  pairs_.erase(key);
}

void Contacts::report() {
  testChanged();
  for (std::vector<Change>* changes : {&exits_, &enters_}) {
    // Makes the order of calls depend on serials and kind, not on the order in which proxies
    // changed.
    std::ranges::sort(*changes, {}, [](const Change& change) { return std::pair(change.key, change.kind); });
  }
  for (const Change& change : exits_) tellBoth(kExit[change.kind], change.touch);
  for (const Change& change : enters_) tellEnter(change);
  exits_.clear();
  enters_.clear();
  tellStays();
}

void Contacts::testChanged() {
  ++step_;
  ProxyList& changed = space_.changed();
  for (const Proxy* proxy : changed.items()) {
    for (Pair* pair : proxy->pairs) {
      // A pair hangs on both of its proxies; the step number keeps it from being tested twice when
      // both have changed.
      if (std::exchange(pair->testedInStep, step_) != step_) test(*pair);
    }
  }
  // Done only now, since removePair() shortens the very lists that the loop above walks.
  for (Pair* pair : parted_) removePair(*pair);
  parted_.clear();
  for (Proxy* proxy : changed.items()) {
    // Has to follow the tests, which measure each stride from the previous step's position.
    proxy->lastStepPosition = proxy->position;
    proxy->interrupted = false;
  }
  changed.clear();
  // Goes in after the clear, so that the next step tests these again and can end a contact made
  // only by crossing.
  for (Proxy* proxy : passing_) changed.add(*proxy);
  passing_.clear();
}

void Contacts::test(Pair& pair) {
  const Proxy& first = *pair.first;
  const Proxy& second = *pair.second;
  const bool eligible = first.isPresent() && second.isPresent() && mayTouch(first, second);
  const Pair::Touches now = eligible && (first.listens || second.listens) ? findTouches(pair) : Pair::Touches{};
  const bool restarted = first.interrupted || second.interrupted;
  bool differs = false;
  for (const Pair::Kind kind : kBothKinds) {
    const Pair::Touch before = std::exchange(pair.touches[kind], now[kind]);
    // An interrupted contact that still touches gives both an exit with the old colliders and an
    // enter with the new ones.
    if (before && (!now[kind] || restarted)) exits_.push_back({pair.key, kind, before});
    if (now[kind] && (!before || restarted)) enters_.push_back({pair.key, kind, now[kind]});
    differs |= static_cast<bool>(before) != static_cast<bool>(now[kind]);
  }
  if (differs) noteStays(pair);
  const bool touching = now[Pair::kTrigger] || now[Pair::kCollision];
  if (!touching && !(eligible && b2TestOverlap(space_.reach(first), space_.reach(second)))) parted_.push_back(&pair);
}

Pair::Touches Contacts::findTouches(const Pair& pair) {
  const Proxy& first = *pair.first;
  const Proxy& second = *pair.second;
  Pair::Touches touches;
  // With an edge on either side the boxes prove nothing: a quick mover may have crossed it and be
  // clear of it again.
  if (!first.hasEdges && !second.hasEdges && !b2TestOverlap(first.worldBounds(), second.worldBounds())) return touches;
  const Vec2 offset = second.position - first.position;
  // The second's movement as seen from the first: if the offset went from -1 to 1, the stride is
  // 2.
  const Vec2 stride = offset - (second.lastStepPosition - first.lastStepPosition);
  for (const Part& a : first.parts) {
    for (const Part& b : second.parts) {
      const Pair::Kind kind = a.trigger || b.trigger ? Pair::kTrigger : Pair::kCollision;
      // One touch of each kind is enough, and a solid contact needs a body on at least one side.
      if (touches[kind] || (kind == Pair::kCollision && !first.body && !second.body)) continue;
      if (a.shape.overlaps(b.shape, offset)) {
        touches[kind] = {a.collider, b.collider};
      } else if (crossed(a.shape, b.shape, offset, stride) || crossed(b.shape, a.shape, -offset, -stride)) {
        touches[kind] = {a.collider, b.collider};
        passing_.push_back(pair.first);
      }
    }
  }
  return touches;
}

void Contacts::noteStays(Pair& pair) {
  if (!pair.first->listensToStays && !pair.second->listensToStays) return;
  if (pair.touches[Pair::kTrigger] || pair.touches[Pair::kCollision]) {
    staying_.emplace(pair.key, &pair);
  } else {
    staying_.erase(pair.key);
  }
}

void Contacts::tellEnter(const Change& change) {
  // A touch that no longer holds is wiped from the pair, so a later test finds no earlier contact
  // to end.
  if (holds(change.touch)) return tellBoth(kEnter[change.kind], change.touch);
  Pair& pair = pairs_.at(change.key);
  pair.touches[change.kind] = {};  // It never began, so it will not end.
  noteStays(pair);
}

void Contacts::tellStays() {
  for (const auto& [key, pair] : staying_) {
    for (const Pair::Kind kind : kBothKinds) {
      if (holds(pair->touches[kind])) tellBoth(kStay[kind], pair->touches[kind]);
    }
  }
}

void Contacts::forget(Proxy& proxy, const Collider& collider) {
  std::vector<Change> ended;
  // Walks a copy, as removePair() takes entries out of proxy.pairs.
  for (Pair* pair : std::vector(proxy.pairs)) {
    for (const Pair::Kind kind : kBothKinds) {
      Pair::Touch& touch = pair->touches[kind];
      if (touch.first == &collider || touch.second == &collider)
        ended.push_back({pair->key, kind, std::exchange(touch, {})});
    }
    // With its last collider the proxy loses its pairs; otherwise its other colliders may still
    // touch.
    if (proxy.colliders.size() == 1) {
      removePair(*pair);
    } else {
      noteStays(*pair);
    }
  }
  std::ranges::stable_sort(ended, {}, &Change::key);
  // The dying are inactive by now and hear nothing, so a scene ends quietly.
  for (const auto& [key, kind, touch] : ended) {
    if (touch.first->object().isActive()) tell(kExit[kind], *touch.first, *touch.second);
    if (touch.second->object().isActive()) tell(kExit[kind], *touch.second, *touch.first);
  }
}

}  // namespace kordo::physics
