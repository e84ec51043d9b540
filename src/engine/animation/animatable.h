#pragma once

#include "engine/core/math.h"
#include "engine/graphics/sprite.h"

namespace kordo {

/// A component other than a sprite renderer whose picture and colour a clip may key.
class Animatable {
public:
  virtual ~Animatable() = default;

  virtual Color color() const = 0;
  virtual void setColor(Color color) = 0;
  virtual void setSprite(Sprite) {}
};

}  // namespace kordo
