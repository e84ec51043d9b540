/*
 * Keeps a body's velocity and signs it up for coasting when there is something to move it. Physics
 * then calls coast() each step until coasts() turns false.
 */
#include "engine/physics/rigid_body.h"

#include "engine/physics/physics.h"

namespace kordo {
namespace {

constexpr float kRestingSpeed = 0.001f;  // Units a second.

}  // namespace

void RigidBody::describe(Type<RigidBody>& type) {
  type.field("kinematic", &RigidBody::kinematic_);
  type.field("mass", &RigidBody::mass_);
  type.field("drag", &RigidBody::drag_);
  type.field("gravity", &RigidBody::gravity_);
}

void RigidBody::setKinematic(bool kinematic) {
  // Setting the same mode again must not cost the body its velocity.
  if (std::exchange(kinematic_, kinematic) == kinematic) return;
  velocity_ = {0, 0};
  state_.settled.reset();
  startCoasting();
}

void RigidBody::setVelocity(Vec2 velocity) {
  if (kinematic_) return;
  velocity_ = velocity;
  startCoasting();
}

void RigidBody::startCoasting() {
  if (coasts()) service<physics::Physics>().keepCoasting(*this);
}

void RigidBody::coast(float seconds) {
  velocity_.y -= gravity_ * seconds;
  // Dividing slows it without turning it round: drag 1 over 0.5 seconds leaves two thirds of the
  // speed.
  velocity_ /= 1 + drag_ * seconds;
  // Drag alone would only approach zero, and the body would never stop coasting.
  if (length(velocity_) < kRestingSpeed && gravity_ == 0) velocity_ = {0, 0};
  object().move(velocity_ * seconds);
}

void RigidBody::onEnable() { startCoasting(); }

void RigidBody::onDisable() {
  velocity_ = {0, 0};
  state_.settled.reset();
}

void RigidBody::onDestroy() {
  state_.component = nullptr;
  if (!state_.proxies.empty()) service<physics::Physics>().contactSpace().release(state_);
}

KORDO_COMPONENT(RigidBody);

}  // namespace kordo
