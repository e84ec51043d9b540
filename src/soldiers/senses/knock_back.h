#pragma once

#include "engine/scene/component.h"

namespace kordo {

/// Slides its object away from a blast, or from a wall that it has been thrown against.
class Desplazar : public Component {
public:
  static void describe(Type<Desplazar>& type);

  void onFrame() override;

private:
  void DesplazarEnemy(ObjectRef centre);
  void DesplazarEnemyRebote(ObjectRef centre);
  void FinHecho();
  void showStagger(bool staggering);

  bool noDesplazar = false;
  Seconds desplazamiento = 0.4s;

  bool hecho = false;   // A blast is pushing.
  bool hecho2 = false;  // A rebound is.
  ObjectRef centro;
  Vec2 direccion{0, 0};
};

}  // namespace kordo
