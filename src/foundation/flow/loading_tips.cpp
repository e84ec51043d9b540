/*
 * Runs the loading screens that show a tip before the next scene. GestorPrecargas turns on one
 * object from its list. LoadingTip holds the common timetable of waiting, acting, fading and
 * loading, and its two subclasses fill in act() with movement, sprites and animation.
 */
#include "engine/animation/animator.h"
#include "engine/ui/image.h"
#include "foundation/flow/scene_fade.h"

namespace kordo {
namespace {

/// Shows one of a loading screen's tips.
class GestorPrecargas : public Component {
public:
  static void describe(Type<GestorPrecargas>& type) { type.field("ayudas", &GestorPrecargas::ayudas); }

private:
  // This only turns one tip on and hides none, so the tips have to start inactive.
  void onFirstFrame() override { ayudas.pick().setActive(true); }

  List<ObjectRef> ayudas;
};

/// A tip that is acted out, after which the next scene loads.
class LoadingTip : public Component {
public:
  static void describe(Type<LoadingTip>& type) {
    type.field("player", &LoadingTip::player);
    type.field("sceneFade", &LoadingTip::sceneFade);
    type.field("siguienteNivel", &LoadingTip::siguienteNivel);
    type.message("Salir", &LoadingTip::Salir);
  }

protected:
  // Comenzar awaits this, so the waits inside it lengthen the tip and the second reading pause
  // starts only when it has finished.
  virtual Routine act() = 0;

  /// A tip is drawn on a canvas, larger than life.
  void movePlayer(Vec2 units) const { player.move(units * kPixelsPerUnit); }

private:
  // One stride of 0.4 units is 52 pixels.
  static constexpr float kPixelsPerUnit = 130;
  static constexpr Seconds kStartDelay = 2s;
  static constexpr Seconds kReadingTime = 2s;

  void onCreate() override { callLater(kStartDelay, &LoadingTip::Comenzar); }

  // The blast tip acts for 1 second, so its scene loads after 2 + 2 + 1 + 2 + 2 = 9 seconds,
  // counting the start delay and the fade.
  Routine Comenzar() {
    co_await wait(kReadingTime);
    co_await act();
    co_await wait(kReadingTime);
    // Sent without an argument, the message takes its registered default, the fade with the
    // loading picture.
    sceneFade.send("FadeOut");
    co_await wait(SceneFade::kDuration);
    Salir();
  }

  void Salir() { loadSceneAsync(siguienteNivel); }

  ObjectRef player;
  ObjectRef sceneFade;
  SceneName siguienteNivel;
};

/// The tip about standing too close to a bunker as it blows up.
class GestorPrecargaAyuda : public LoadingTip {
public:
  static void describe(Type<GestorPrecargaAyuda>& type) {
    type.inherit<LoadingTip>();
    type.field("playerImage", &GestorPrecargaAyuda::playerImage);
    type.field("playerSprite", &GestorPrecargaAyuda::playerSprite);
  }

private:
  static constexpr Seconds kBlastTravel = 0.8s;
  static constexpr Seconds kFlight = 0.2s;

  Routine act() override {
    const Vec2 knockBack{-0.4f, -0.3f};
    animator().setBool("explosion", true);
    co_await wait(kBlastTravel);
    // The first sprite shows the flight and the second what follows it, so the list needs at least
    // two entries in that order.
    playerImage->setSprite(playerSprite[0]);
    movePlayer(knockBack);
    co_await wait(kFlight);
    playerImage->setSprite(playerSprite[1]);
  }

  Ref<Image> playerImage;
  List<Sprite> playerSprite;
};

/// The tip about walking into a grenade's range.
class GestorPrecargaGranada : public LoadingTip {
public:
  static void describe(Type<GestorPrecargaGranada>& type) {
    type.inherit<LoadingTip>();
    type.field("playerAnimator", &GestorPrecargaGranada::playerAnimator);
    type.field("puntero", &GestorPrecargaGranada::puntero);
  }

private:
  static constexpr int kStrides = 7;
  static constexpr float kStride = 0.4f;
  static constexpr Seconds kStrideTime = 0.1s;

  Routine act() override {
    playerAnimator->setBool("andar", true);
    // Seven strides and the half one after the loop make 3 units, or 390 pixels, in 0.7 seconds.
    for (int stride = 1; stride <= kStrides; ++stride) {
      movePlayer({kStride, 0});
      // The pointer appears with the last full stride, before its wait, so it is seen for 0.1
      // seconds before the final half step.
      if (stride == kStrides) puntero.setActive(true);
      co_await wait(kStrideTime);
    }
    movePlayer({kStride / 2, 0});
    playerAnimator->setBool("andar", false);
  }

  Ref<Animator> playerAnimator;
  ObjectRef puntero;
};

KORDO_COMPONENT(GestorPrecargas);
KORDO_COMPONENT(GestorPrecargaAyuda);
KORDO_COMPONENT(GestorPrecargaGranada);

}  // namespace

}  // namespace kordo
