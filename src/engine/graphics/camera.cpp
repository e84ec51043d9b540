/*
 * Keeps cameras listed with the Drawing service while they are enabled, derives their pixel scale
 * and finds the main one by its tag.
 */
#include "engine/graphics/camera.h"

#include "engine/graphics/drawing.h"

namespace kordo {

void Camera::describe(Type<Camera>& type) {
  type.field("size", &Camera::size_);
  type.field("depth", &Camera::depth_);
  type.field("layers", &Camera::layers_);
  type.field("background", &Camera::background_);
}

// A screen 1080 pixels high and a size of 5 give 1080 / 10 = 108. The lower limit keeps a zero
// size from dividing by zero.
float Camera::pixelsPerUnit() const {
  constexpr float kSmallestSize = 0.05f;
  return screenSize().y / (2 * std::max(size_, kSmallestSize));
}

void Camera::onEnable() { service<Drawing>().add(*this); }
void Camera::onDisable() { service<Drawing>().remove(*this); }

Ref<Camera> findMainCamera() {
  const ObjectRef object = findByTag("MainCamera");
  return object ? object.find<Camera>() : Ref<Camera>();
}

Camera& mainCamera() {
  Camera* camera = findMainCamera().get();
  if (!camera) throw FailedCall("there is no main camera");
  return *camera;
}

KORDO_COMPONENT(Camera);

}  // namespace kordo
