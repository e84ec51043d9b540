/*
 * Drops footprints at a steady pace while the hero moves and RunState::pisada is set, and tints
 * them while there is still blood on his feet. onFrame keeps two clocks, one for the next print
 * and one for the age of the blood, and turns the second into a shade. instanciarPisada spawns the
 * print a little later and sends it the shade of that moment; the print itself picks its look and
 * sound and arranges its own removal.
 */
#include "hero/footprints.h"

#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/graphics/sprite_renderer.h"
#include "foundation/state/hero_state.h"
#include "foundation/state/run_state.h"

namespace kordo {
namespace {

constexpr Seconds kFootfallDelay = 0.1s;
constexpr Seconds kReddestFor = 5s;  // After that the prints lose a shade each second.
constexpr int kReddest = 1;
constexpr int kClean = 6;

/// One footprint.
class Pisada : public Component {
public:
  static void describe(Type<Pisada>& type) {
    type.field("destroyTimeObject", &Pisada::destroyTimeObject);
    type.field("pisadaClip", &Pisada::pisadaClip);
    type.message("ColorPisada", &Pisada::ColorPisada);
  }

  void onCreate() override {
    animator().setBool(oneChanceIn(2) ? Name("pisada_uno") : Name("pisada_dos"), true);
    get<AudioSource>().play(pisadaClip.pick());
    object().destroy(destroyTimeObject);
  }

private:
  void ColorPisada(int shade) {
    if (shade < kReddest || shade > kClean) return;
    // Runs from 0 for pure red to 1 for no tint, so shade 4 gives 3 / 5 = 0.6.
    const float pale = static_cast<float>(shade - kReddest) / (kClean - kReddest);
    sprite().setColor({1, pale, pale, 1});
  }

  Seconds destroyTimeObject = 3s;
  List<Sound> pisadaClip;
};

KORDO_COMPONENT(Pisada);

}  // namespace

void InstantiatePisada::describe(Type<InstantiatePisada>& type) {
  type.field("pisadaPrefabs", &InstantiatePisada::pisadaPrefabs);
  type.field("alturaPisada", &InstantiatePisada::alturaPisada);
  type.field("respawnPisada", &InstantiatePisada::respawnPisada);
  type.message("PisadaSangre", &InstantiatePisada::PisadaSangre);
}

void InstantiatePisada::onFrame() {
  if (!HeroState::_movement || !RunState::pisada) return;
  contador += frameTime();
  contador2 += frameTime();
  if (contador > respawnPisada) {
    callLater(kFootfallDelay, &InstantiatePisada::instanciarPisada);
    contador = 0s;
  }
  if (!pisadaSangre) return;
  // The blood clock stands still with the hero. At 7.3 s, ceil(2.3) = 3 gives shade 4; just past 9
  // s the shade is 6, which ends the tinting.
  valor = std::clamp(kReddest + static_cast<int>(std::ceil((contador2 - kReddestFor).count())), kReddest, kClean);
  pisadaSangre = valor < kClean;
}

void InstantiatePisada::instanciarPisada() {
  const ObjectRef print = spawn(pisadaPrefabs, position() - Vec2{0, alturaPisada}, 0);
  if (pisadaSangre) print.send("ColorPisada", valor);
}

void InstantiatePisada::PisadaSangre() {
  contador2 = 0s;
  pisadaSangre = true;
}

KORDO_COMPONENT(InstantiatePisada);

}  // namespace kordo
