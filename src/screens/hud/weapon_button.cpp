/*
 * Gives the button its resting and pressed pictures at creation, taking them from the first and
 * second entries of one list, which must therefore hold at least two sprites.
 */
#include "engine/ui/button.h"
#include "engine/ui/image.h"

namespace kordo {
namespace {

/// Dresses the touch screen's weapon button.
class BotonMoviles : public Component {
public:
  static void describe(Type<BotonMoviles>& type) {
    type.field("imagenArma", &BotonMoviles::imagenArma);
    type.field("botonArma", &BotonMoviles::botonArma);
    type.field("ak47", &BotonMoviles::ak47);
  }

  void onCreate() override {
    imagenArma->setSprite(ak47[0]);
    botonArma->setSprites({.pressed = ak47[1]});
  }

private:
  Ref<Image> imagenArma;
  Ref<Button> botonArma;
  List<Sprite> ak47;
};

KORDO_COMPONENT(BotonMoviles);

}  // namespace
}  // namespace kordo
