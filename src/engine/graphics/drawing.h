#pragma once

#include <optional>
#include <vector>

#include "engine/graphics/draw_list.h"
#include "engine/scene/layers.h"
#include "engine/scene/service.h"

namespace kordo {

class Camera;
class Drawable;
class SpriteMask;

/// Something drawn in screen space, such as a canvas.
class Overlay {
public:
  virtual void draw(DrawList& list) const = 0;
  /// It is drawn after the cameras of this depth or less.
  virtual float depth() const = 0;
  /// Among overlays of one depth, higher ones are in front.
  virtual int order() const = 0;

protected:
  ~Overlay() = default;
};

/// Knows everything that can be seen, and describes pictures of it. Making one changes nothing in the game.
class Drawing : public Service {
public:
  /// What the screen shows now: cameras and overlays by depth, then the immediate pass.
  DrawList compose();
  /// Any part of the world at any scale, with the main camera's layers and background. Where that camera paints no
  /// background of its own, `backdrop` stands in for the cameras that it would draw over.
  DrawList composeView(const Rect& area, float pixelsPerUnit, std::optional<Color> backdrop = {});

  void add(const Camera& camera) { cameras_.push_back(&camera); }
  void remove(const Camera& camera) { std::erase(cameras_, &camera); }
  void add(const Overlay& overlay) { overlays_.push_back(&overlay); }
  void remove(const Overlay& overlay) { std::erase(overlays_, &overlay); }
  void add(const SpriteMask& mask) { masks_.push_back(&mask); }
  void remove(const SpriteMask& mask) { std::erase(masks_, &mask); }
  const std::vector<const SpriteMask*>& masks() const { return masks_; }

  void addImmediate(Sprite sprite, const Rect& area) { immediate_.push_back({sprite, area}); }

  void onStage(Stage stage) override;
  void onSceneUnloaded() override { immediate_.clear(); }

private:
  friend class Drawable;

  /// Kept side by side, so that culling thousands of them is one pass over a small array.
  struct Listed {
    Drawable* drawable;
    std::optional<Rect> bounds;
  };
  struct Immediate {
    Sprite sprite;
    Rect area;
  };

  void list(Drawable& drawable);
  void unlist(Drawable& drawable);
  void forgetBounds(const Drawable& drawable);

  void drawWorld(DrawList& list, const Rect& area, float pixelsPerUnit, const Camera* camera);

  std::vector<Listed> drawables_;
  std::vector<const Camera*> cameras_;
  std::vector<const Overlay*> overlays_;
  std::vector<const SpriteMask*> masks_;
  std::vector<Immediate> immediate_;
};

/// Shows a sprite above everything else for this frame, stretched over a rectangle of pixels from the bottom left.
void drawImmediate(Sprite sprite, const Rect& area);

}  // namespace kordo
