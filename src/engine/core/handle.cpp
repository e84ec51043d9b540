#include "engine/core/handle.h"

namespace kordo {

Linkable::Linkable() {
  if (freeSlots_.empty()) {
    slot_ = static_cast<std::uint32_t>(slots_.size());
    slots_.emplace_back();
  } else {
    slot_ = freeSlots_.back();
    freeSlots_.pop_back();
  }
  slots_[slot_].holder = this;
}

Linkable::~Linkable() {
  Slot& slot = slots_[slot_];
  slot.holder = nullptr;
  // A slot that has used up its generations is retired, so no old link ever comes back to life.
  if (++slot.generation != 0) freeSlots_.push_back(slot_);
}

}  // namespace kordo
