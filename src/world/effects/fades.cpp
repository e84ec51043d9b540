/*
 * Changes the opacity of world sprites and canvas pictures over time. World sprites compute their
 * own alpha each frame from a start time, and can be started by message, at once or after a delay.
 * Canvas pictures hand the work to the image's own fade, either once or in random flickers around
 * a resting opacity.
 */
#include <array>

#include "engine/animation/animator.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/ui/image.h"

namespace kordo {
namespace {

/// Fades a picture out, then switches its object off.
class SpriteFade : public Component {
public:
  static void describe(Type<SpriteFade>& type) {
    type.field("minimum", &SpriteFade::minimum);
    type.field("maximum", &SpriteFade::maximum);
    type.field("duration", &SpriteFade::duration);
    type.field("fadeInmediato", &SpriteFade::fadeInmediato);
    type.message("SpriteFadeOn", &SpriteFade::SpriteFadeOn);
    type.message("FadeOn", &SpriteFade::FadeOn);
    type.message("EnemigoOff", &SpriteFade::EnemigoOff);
  }

  void onEnable() override {
    // A fade begun this way leaves the object active at `minimum`; it is `SpriteFadeOn` that also
    // queues the switching off.
    if (fadeInmediato) beginFade();
  }

  void onFrame() override {
    if (!fade) return;
    // A zero duration counts as finished, which avoids a division by zero. The curve is eased and
    // clamped: at 1.25 of 5 seconds it gives about 0.16, so alpha is about 0.84 with the default
    // limits.
    const float done = duration > 0s ? glm::smoothstep(0.f, 1.f, (gameTime() - startTime) / duration) : 1;
    sprite().setColor(kWhite.withAlpha(blend(maximum, minimum, done)));
  }

private:
  static constexpr Seconds kLinger = 10s;

  void beginFade() {
    fade = true;
    startTime = gameTime();
  }

  void SpriteFadeOn() {
    beginFade();
    callLater(duration, &SpriteFade::EnemigoOff);
    if (object().name() == "Bazoka Misil") animator().setEnabled(false);
  }

  // With the default duration, the object goes off 15 seconds after this message: 10 of waiting
  // and 5 of fading.
  void FadeOn() { callLater(kLinger, &SpriteFade::SpriteFadeOn); }
  void EnemigoOff() { object().setActive(false); }

  float minimum = 0;
  float maximum = 1;
  Seconds duration = 5s;
  bool fadeInmediato = false;

  Seconds startTime{};
  bool fade = false;
};

/// Fades away the white sheets that a scene opens behind.
class FadeBlanco : public Component {
public:
  static void describe(Type<FadeBlanco>& type) { type.field("fondosBlancos", &FadeBlanco::fondosBlancos); }

  void onFirstFrame() override {
    for (const ObjectRef& sheet : fondosBlancos) sheet.send("SpriteFadeOn");
  }

private:
  List<ObjectRef> fondosBlancos;
};

/// Fades a canvas picture in.
class ImageFade : public Component {
public:
  void onCreate() override {
    // Starts from nothing, so the picture does not show at full strength before the fade.
    get<Image>().setOpacity(0);
    get<Image>().fadeTo(1, 1s);
  }
};

/// A canvas picture that strays from its resting opacity now and then, like a bad lamp.
class Flicker : public Component {
public:
  struct Stray {
    float opacity;
    Seconds time;
  };
  using Strays = std::array<Stray, 5>;

  Flicker(float rest, const Strays& strays) : rest(rest), strays(strays) {}

  static void describe(Type<Flicker>& type) { type.field("rate", &Flicker::rate); }

  void onCreate() override { callRepeating(0s, rate, &Flicker::flicker); }

private:
  static constexpr Seconds kSettle = 0.1s;
  static constexpr int kDraws = 10;

  void flicker() {
    auto& imagen = get<Image>();
    // A stray is not undone when it ends; the next beat brings the picture back to rest.
    if (imagen.opacity() != rest) imagen.fadeTo(rest, kSettle);
    const auto draw = static_cast<std::size_t>(randomInt(0, kDraws));
    // Draws beyond the table mean that the lamp stays steady on this beat.
    if (draw >= strays.size()) return;
    // Jumps to rest first, so each stray starts from the same opacity even if the last one has not
    // settled.
    imagen.setOpacity(rest);
    imagen.fadeTo(strays[draw].opacity, strays[draw].time);
  }

  float rest;
  Strays strays;
  Seconds rate = 1s;
};

/// A border that is there, and dims.
class FadeEffectImageBorde : public Flicker {
public:
  // The entries with opacity 1 equal the rest, so drawing one shows no change.
  FadeEffectImageBorde() : Flicker(1, {{{1, 0.4s}, {0.6f, 0.3s}, {0.7f, 0.2s}, {1, 0.1s}, {0.6f, 0.1s}}}) {}
};

/// A glow that is not there, and flares.
class ImageFadeEffectTime : public Flicker {
public:
  ImageFadeEffectTime() : Flicker(0, {{{1, 0.4s}, {0.6f, 0.3s}, {0.7f, 0.2s}, {0.8f, 0.1s}, {0.6f, 0.1s}}}) {}
};

KORDO_COMPONENT(SpriteFade);
KORDO_COMPONENT(FadeBlanco);
KORDO_COMPONENT(ImageFade);
KORDO_COMPONENT(FadeEffectImageBorde);
KORDO_COMPONENT(ImageFadeEffectTime);

}  // namespace
}  // namespace kordo
