#pragma once

#include <vector>

#include "engine/core/data.h"

namespace kordo {

/// One of the objects that an entry of a scene stands for.
struct Copy {
  Vec2 offset{0, 0};
  float rotation = 0;
  Vec2 scale{1, 1};
  /// The template chosen for it, if any.
  Data use;
  /// Keys for this copy alone.
  Data changes;
  /// `$i`, `$n` and `$item`.
  std::vector<Data::Entry> values;
};

/// One copy for a plain entry; many for one with `each`, `row`, `ring`, `along` or `scatter`. What is random about
/// them follows from the entry alone, so a level always looks the same.
std::vector<Copy> copiesOf(const Data& entry);
bool isRepetitionKey(Name key);

}  // namespace kordo
