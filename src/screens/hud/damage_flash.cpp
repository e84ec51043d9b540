/*
 * Shows an image over the screen on each IniciarIntermitente message and fades it by its age. The
 * message records the start time and enables the image, onFrame works out the opacity from that
 * time, and a delayed call disables the image again.
 */
#include "engine/ui/image.h"

namespace kordo {
namespace {

/// The red that flashes over the screen when a hero is hit: a border that eases away, or a quick wash.
class ImagenDaño : public Component {
public:
  static void describe(Type<ImagenDaño>& type) {
    type.field("imagen", &ImagenDaño::imagen);
    type.field("spriteImagen", &ImagenDaño::spriteImagen);
    type.field("_borde", &ImagenDaño::_borde);
    type.field("_fade", &ImagenDaño::_fade);
    type.message("IniciarIntermitente", &ImagenDaño::IniciarIntermitente);
  }

  void onFirstFrame() override {
    logWarning("{}", object().name());
    // The border wins if both switches are set, here as in onFrame.
    if (_borde || _fade) imagen->setSprite(spriteImagen[_borde ? 0 : 1]);
  }

  void onFrame() override {
    if (!imagen->isEnabled()) return;
    const Seconds age = gameTime() - startTime;
    if (_borde) {
      // At 0.25s the opacity is one half, and from 0.5s it is zero.
      imagen->setColor(kWhite.withAlpha(1 - glm::smoothstep(0.f, 1.f, age / kBorderTime)));
    } else if (_fade) {
      // Starts at 0.4 and loses 1 a second, so it is gone after 0.4s.
      imagen->setColor(kWhite.withAlpha(std::max(0.f, kWashAlpha - age.count())));
    }
  }

  void onDeactivate() override { CancelarIntermitente(); }

private:
  static constexpr Seconds kBorderTime = 0.5s;
  static constexpr Seconds kShowTime = 1s;
  static constexpr float kWashAlpha = 0.4f;

  void IniciarIntermitente() {
    startTime = gameTime();
    imagen->setColor(kWhite);
    imagen->setEnabled(true);
    callLater(kShowTime, &ImagenDaño::CancelarIntermitente);
  }

  void CancelarIntermitente() { imagen->setEnabled(false); }

  Ref<Image> imagen;
  List<Sprite> spriteImagen;
  bool _borde = false;
  bool _fade = false;
  Seconds startTime{};
};

KORDO_COMPONENT(ImagenDaño);

}  // namespace
}  // namespace kordo
