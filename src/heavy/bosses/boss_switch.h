#pragma once

namespace kordo {

/// A boss that does nothing until the hero shoots into or walks into its zone (heavy/parts/activation_zone).
class Armable {
public:
  virtual ~Armable() = default;
  virtual void BossOn() = 0;
};

}  // namespace kordo
