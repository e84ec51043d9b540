#pragma once

#include "soldiers/troops/shooter.h"

namespace kordo {

/// The brain of the simpler foot soldiers. He walks straight at what he can see, and goes on the same way when
/// something comes between.
class TrooperBrain : public Shooter {
public:
  static void describe(Type<TrooperBrain>& type);

  void onCreate() override;

protected:
  /// Heads for `objetivo` if it is in sight.
  void look();
  void headForTarget();
  virtual void pursue() = 0;
  void stepTowardTarget() const { walkToward(object(), objetivo, VelocidadEnemigo); }
  void fireIfAfterHero();
  /// Dies of a contact, by sending that message to his body.
  void succumb(Name death);

  ObjectRef objetivo;

private:
  float VelocidadEnemigo = 1;  // Units a second.
  Vec2 Direccion{0, 0};
};

/// Switches off the sector ring of a soldier who has one.
void switchRingOff(const ObjectRef& soldier);

}  // namespace kordo
