#pragma once

#include "soldiers/troops/shooter.h"

namespace kordo {

/// A soldier who never walks: five times a second he aims by the sector that the hero is in, and fires.
class DugInSoldier : public Shooter {
public:
  static void describe(Type<DugInSoldier>& type);

  void onFrame() override;
  /// Sectors count clockwise from straight up.
  virtual void aim(int sector) = 0;

protected:
  static constexpr int kSectorDown = 4;
  static constexpr int kDeadSprite = 8;

  virtual void tick() = 0;
  void aimAtHero();
  void fireIfInRange();
  /// Marks him dead and takes his ring away.
  void stopFighting();

  float rangoAtaque = 8.5f;

private:
  Ticker ticker{0.2s};
};

}  // namespace kordo
