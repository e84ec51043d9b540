/*
 * Holds small independent effects that change a picture or switch objects on a timer. Two of them
 * repeat at a fixed interval, one rearms itself from the frame callback, and one fires a single
 * time. They share no state, so each can be changed without regard to the others.
 */
#include "engine/animation/animator.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/ui/image.h"
#include "foundation/state/run_state.h"

namespace kordo {
namespace {

/// Two pictures in turn, in the world or on a canvas.
class SpriteAnimation : public Component {
public:
  static void describe(Type<SpriteAnimation>& type) {
    type.field("imagenSprite", &SpriteAnimation::imagenSprite);
    type.field("tiempo", &SpriteAnimation::tiempo);
    type.field("imagen", &SpriteAnimation::imagen);
    type.field("sprite", &SpriteAnimation::inWorld);
  }

  void onFirstFrame() override {
    cambio = true;
    callRepeating(tiempo, tiempo, [this] { cambio = !cambio; });
  }

  void onFrame() override {
    // Reads index 0 or 1, so the list must hold two pictures.
    const Sprite picture = imagenSprite[cambio ? 0 : 1];
    // The world sprite wins when both flags are set; `imagen` counts only with `inWorld` off.
    if (inWorld) {
      sprite().setSprite(picture);
    } else if (imagen) {
      get<Image>().setSprite(picture);
    }
  }

private:
  List<Sprite> imagenSprite;
  Seconds tiempo = 0.5s;
  bool imagen = false;
  bool inWorld = true;

  bool cambio = false;
};

/// A blinking sign that promises a life, and on easy a heart every other time.
class Parpadeo : public Component {
public:
  static void describe(Type<Parpadeo>& type) {
    type.field("repeating", &Parpadeo::repeating);
    type.field("anuncioCorazon", &Parpadeo::anuncioCorazon);
    type.field("anuncioVida", &Parpadeo::anuncioVida);
  }

  // Called every frame, but a new flash is queued only when none is waiting, which makes this a
  // steady beat of about `repeating`.
  void onFrame() override { callLaterUnlessPending(repeating, &Parpadeo::parpadeoFlash); }

private:
  static constexpr Seconds kChangeDelay = 0.1s;

  void parpadeoFlash() {
    const bool hiding = sprite().isEnabled();
    sprite().setEnabled(!hiding);
    // The choice flips as the sign goes dark, and the picture follows 0.1 seconds later, while it
    // is still hidden. With the default 0.7 seconds between flashes, the swap is not seen.
    if (hiding && RunState::easy) cambiarSprite = !cambiarSprite;
    callLaterUnlessPending(kChangeDelay, &Parpadeo::changePicture);
  }

  void changePicture() { sprite().setSprite(cambiarSprite ? anuncioCorazon : anuncioVida); }

  Seconds repeating = 0.7s;
  Sprite anuncioCorazon;
  Sprite anuncioVida;

  bool cambiarSprite = false;
};

/// Two objects in turn, like the lamps of a level crossing.
class Interruptor : public Component {
public:
  static void describe(Type<Interruptor>& type) {
    type.field("secuenciaTime", &Interruptor::secuenciaTime);
    type.field("objeto", &Interruptor::objeto);
  }

  // The first click comes after 0.2 seconds and shows `objeto[1]`; until then both objects stay as
  // the scene set them. The list needs two entries.
  void onFirstFrame() override { callRepeating(kFirstClick, secuenciaTime, &Interruptor::alternate); }

private:
  static constexpr Seconds kFirstClick = 0.2s;

  void alternate() {
    click = !click;
    objeto[0].setActive(!click);
    objeto[1].setActive(click);
  }

  Seconds secuenciaTime = 0.8s;
  List<ObjectRef> objeto;

  bool click = false;
};

/// Tells an animation, after a while, to undo itself.
class ApagarComponente : public Component {
public:
  static void describe(Type<ApagarComponente>& type) {
    type.field("tiempoInvertido", &ApagarComponente::tiempoInvertido);
    type.ignore("Apagar");
  }

  void onCreate() override {
    // Counted from creation, and set once; nothing here clears the flag again.
    callLater(tiempoInvertido, [this] { animator().setBool("invertido", true); });
  }

private:
  Seconds tiempoInvertido = 1s;
};

KORDO_COMPONENT(SpriteAnimation);
KORDO_COMPONENT(Parpadeo);
KORDO_COMPONENT(Interruptor);
KORDO_COMPONENT(ApagarComponente);

}  // namespace
}  // namespace kordo
