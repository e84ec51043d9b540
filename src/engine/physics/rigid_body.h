#pragma once

#include <optional>
#include <vector>

#include "engine/scene/component.h"

namespace kordo {

class RigidBody;

namespace physics {
struct Proxy;

/// What the simulation keeps about a rigid body.
struct Body {
  RigidBody* component = nullptr;  ///< Null once it is destroyed.
  std::vector<Proxy*> proxies{};
  std::optional<Vec2> settled{};  ///< Where the last step left it.
  bool awake = false;
};
}  // namespace physics

/// Makes one body of the colliders on and below its object: they do not touch each other. Unless it is kinematic,
/// solids stop it and impulses move it. It never turns by itself.
class RigidBody final : public Component {
public:
  static void describe(Type<RigidBody>& type);

  /// A kinematic body goes only where code or animation puts it, and pushes dynamic ones out of its way.
  bool isKinematic() const { return kinematic_; }
  void setKinematic(bool kinematic);
  bool isDynamic() const { return isRunning() && !kinematic_; }

  float mass() const { return std::max(mass_, kLeastMass); }
  /// Units a second. Moving the object by hand is no part of it.
  Vec2 velocity() const { return velocity_; }
  void setVelocity(Vec2 velocity);
  void addImpulse(Vec2 impulse) { setVelocity(velocity_ + impulse / mass()); }

  /// Moves it by its velocity for one step. For the simulation, as is `state`.
  void coast(float seconds);
  bool coasts() const { return isDynamic() && (velocity_ != Vec2{0, 0} || gravity_ != 0); }
  physics::Body& state() { return state_; }

private:
  static constexpr float kLeastMass = 0.0001f;

  void onEnable() override;
  void onDisable() override;
  void onDestroy() override;
  void startCoasting();

  bool kinematic_ = false;
  float mass_ = 1;
  float drag_ = 0;     // The share of its speed that it loses in a second, roughly.
  float gravity_ = 0;  // Units a second squared, down the screen.
  Vec2 velocity_{0, 0};
  physics::Body state_{this};
};

}  // namespace kordo
