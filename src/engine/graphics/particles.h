#pragma once

#include <vector>

#include "engine/graphics/drawable.h"
#include "engine/graphics/sprite.h"

namespace kordo {

/// A burst or a stream of small pictures that fly, fall and fade. They are only for show, and touch nothing.
class Particles final : public Drawable {
public:
  static void describe(Type<Particles>& type);

  /// Gives all of its particles this picture.
  void setSprite(Sprite sprite) { sprites_ = {sprite}; }

  void onEnable() override;
  void onLateFrame() override;
  void draw(DrawList& list, const Affine& worldToScreen) const override;

private:
  struct Particle {
    Vec2 position;
    Vec2 velocity;
    float angle;
    float spin;
    float size;
    float life;
    float pick;  ///< Which of the pictures it has, from 0 to 1.
    float age = 0;
  };

  Particle launch() const;

  List<Sprite> sprites_;
  bool animate_ = false;
  Color color_;
  int burst_ = 0;
  float rate_ = 0;
  Vec2 area_;
  float direction_ = 90;
  float spread_ = 360;
  Vec2 gravity_;
  float drag_ = 0;
  float growth_ = 1;
  bool fade_ = true;
  // Each of these is a range, from x to y.
  Vec2 life_{1, 1};
  Vec2 speed_{1, 1};
  Vec2 spin_{0, 0};
  Vec2 size_{1, 1};

  float owed_ = 0;
  std::vector<Particle> particles_;
};

}  // namespace kordo
