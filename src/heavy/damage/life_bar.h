#pragma once

namespace kordo {

/// For a boss whose life is kept by a life bar, a child made from heavy/parts/life_bar. The bar takes the hits, hurts
/// the hero who touches it, and sends its parent "EnemyDead" once, when the life runs out.
class LifeBarOwner {
public:
  virtual ~LifeBarOwner() = default;
  /// Hits only count while this holds. A boss that does not derive from this class is always armed.
  virtual bool isArmed() const = 0;
};

}  // namespace kordo
