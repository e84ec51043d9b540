#pragma once

#include "engine/scene/event.h"

namespace kordo {

/// The base of a turret that takes the barrels beside it along when it dies.
class ExplodingTurret : public Component {
public:
  Event<> onTurretExplosion;
};

}  // namespace kordo
