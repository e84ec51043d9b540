/*
 * Recolours an image, a text or both on every frame, from the game clock alone, so it keeps no
 * state of its own.
 */
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace kordo {
namespace {

/// Swings an image or a text between two colours.
class ColorLerp : public Component {
public:
  static void describe(Type<ColorLerp>& type) {
    type.field("A", &ColorLerp::A);
    type.field("B", &ColorLerp::B);
    type.field("speed", &ColorLerp::speed);
    type.field("imagen", &ColorLerp::imagen, optional);
    type.field("texto", &ColorLerp::texto, optional);
    type.field("_imagen", &ColorLerp::_imagen);
    type.field("_texto", &ColorLerp::_texto);
  }

  void onCreate() override {
    if (!imagen) imagen = object().find<Image>();
    if (!texto) texto = object().find<Text>();
  }

  void onFrame() override {
    // A triangle wave from 0 to 1 and back. At speed 1, 0.5 seconds gives 0.5, 1 gives 1, 1.5 has
    // remainder -0.5 and gives 0.5, and 2 gives 0 again.
    const Color color = blend(A, B, std::abs(std::remainder(gameTime().count() * speed, 2.f)));
    if (_imagen) imagen->setColor(color);
    if (_texto) texto->setColor(color);
  }

private:
  Color A{1, 0, 1, 1};
  Color B{0, 0, 1, 1};
  float speed = 1;
  Ref<Image> imagen;
  Ref<Text> texto;
  bool _imagen = true;
  bool _texto = false;
};

KORDO_COMPONENT(ColorLerp);

}  // namespace
}  // namespace kordo
