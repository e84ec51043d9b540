#pragma once

#include <algorithm>
#include <cstdint>
#include <map>
#include <vector>

namespace kordo {

/// Keeps what was costly to make, and forgets what has gone unused longest once it holds more than its budget.
/// Values report their own `bytes()`, and stay where they are until the frame ends.
template <class Key, class Value>
class BudgetCache {
public:
  explicit BudgetCache(std::size_t budgetBytes) : budgetBytes_(budgetBytes) {}

  const Value* find(const Key& key) {
    const auto found = entries_.find(key);
    if (found == entries_.end()) return nullptr;
    found->second.lastUse = frame_;
    return &found->second.value;
  }

  template <class Make>
  const Value& obtain(const Key& key, Make make) {
    if (const Value* known = find(key)) return *known;
    const Value& value = entries_.emplace(key, Entry{make(), frame_}).first->second.value;
    bytes_ += cost(value);
    return value;
  }

  void endFrame() {
    if (bytes_ > budgetBytes_) shrinkTo(budgetBytes_ * 3 / 4);
    ++frame_;
  }

  /// What its values hold, with what it costs to keep them.
  std::size_t bytes() const { return bytes_; }

  void clear() {
    entries_.clear();
    bytes_ = 0;
  }

private:
  struct Entry {
    Value value;
    std::uint64_t lastUse;
  };
  using Entries = std::map<Key, Entry>;

  static std::size_t cost(const Value& value) {
    constexpr std::size_t kBookkeepingBytes = 1024;
    return value.bytes() + kBookkeepingBytes;
  }

  void shrinkTo(std::size_t limit) {
    std::vector<typename Entries::iterator> idle;
    for (auto entry = entries_.begin(); entry != entries_.end(); ++entry) {
      if (entry->second.lastUse != frame_) idle.push_back(entry);
    }
    std::ranges::sort(idle, {}, [](auto entry) { return entry->second.lastUse; });
    for (const auto entry : idle) {
      if (bytes_ <= limit) break;
      bytes_ -= cost(entry->second.value);
      entries_.erase(entry);
    }
  }

  Entries entries_;
  std::size_t budgetBytes_;
  std::size_t bytes_ = 0;
  std::uint64_t frame_ = 0;
};

}  // namespace kordo
