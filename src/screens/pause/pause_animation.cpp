/*
 * Adds up time frame by frame and, when the interval is exceeded, shows the next sprite of a
 * looping list.
 */
#include "engine/ui/image.h"

namespace kordo {
namespace {

/// A flip-book that keeps turning while the game is paused.
class AnimacionPausa : public Component {
public:
  static void describe(Type<AnimacionPausa>& type) {
    type.field("spriteImagen", &AnimacionPausa::spriteImagen);
    type.field("secuenciaTime", &AnimacionPausa::secuenciaTime);
    type.field("worksInNormalTimeScale", &AnimacionPausa::worksInNormalTimeScale);
  }

  void onFrame() override {
    // By default a fixed step is added per frame instead of the measured frame time, so a time
    // scale of 0 does not stop the sequence.
    tiempo += worksInNormalTimeScale ? frameTime() : kFrame;
    if (tiempo <= secuenciaTime) return;
    tiempo = 0s;
    get<Image>().setSprite(spriteImagen[n]);
    // Wraps to the start after the last sprite: with four, 3 is followed by 0. The list must hold
    // at least one.
    n = (n + 1) % spriteImagen.count();
  }

private:
  List<Sprite> spriteImagen;
  Seconds secuenciaTime = 0.3s;
  bool worksInNormalTimeScale = false;
  Seconds tiempo{};
  int n = 0;
};

KORDO_COMPONENT(AnimacionPausa);

}  // namespace
}  // namespace kordo
