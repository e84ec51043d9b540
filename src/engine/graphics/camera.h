#pragma once

#include <optional>

#include "engine/scene/component.h"
#include "engine/scene/layers.h"

namespace kordo {

/// An upright view of the world, centred on its object, that fills the screen.
class Camera final : public Component {
public:
  static void describe(Type<Camera>& type);

  /// Half the visible height, in world units.
  float size() const { return size_; }
  void setSize(float size) { size_ = size; }
  /// Cameras of greater depth draw later.
  float depth() const { return depth_; }
  LayerMask layers() const { return layers_; }
  /// Without one, it draws over the cameras before it.
  const std::optional<Color>& background() const { return background_; }

  /// The rectangle of the world that it sees.
  Rect view() const { return Rect::around(position(), screenSize() / pixelsPerUnit()); }
  float pixelsPerUnit() const;
  /// Screen points are pixels from the bottom left.
  Vec2 screenToWorld(Vec2 point) const { return view().min + point / pixelsPerUnit(); }
  Vec2 worldToScreen(Vec2 point) const { return (point - view().min) * pixelsPerUnit(); }

  void onEnable() override;
  void onDisable() override;

private:
  float size_ = 3.035f;
  float depth_ = 0;
  LayerMask layers_;
  std::optional<Color> background_;
};

/// The camera of the active object tagged "MainCamera", or an empty link.
Ref<Camera> findMainCamera();
/// The same, but it fails the call if there is none.
Camera& mainCamera();

}  // namespace kordo
