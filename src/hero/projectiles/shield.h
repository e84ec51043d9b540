#pragma once

namespace kordo {

/// What a soldier's hit receiver asks of the shield that he may carry.
class Shield {
public:
  virtual ~Shield() = default;

  /// Whether it is raised.
  virtual bool UsingShield() const = 0;
  virtual void ImpactOnEnemy(bool explosive) = 0;
};

}  // namespace kordo
