/*
 * Kills the hero by sending muertePlayer to his body, either from a fire that lasts a set time or
 * from a jet that burns in cycles. The jet is shared work: FlameController starts each cycle,
 * messages switch its collider on and off, and FlameStateController hides the sprite when the
 * burst state ends. FlameAudioController only keeps a flag for whether Kordo is near, which the
 * jet reads at the start of a cycle.
 */
#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/physics/collider.h"
#include "foundation/state/hero_side.h"
#include "foundation/tags.h"

namespace kordo {
namespace {

/// The part of a fire that burns the hero. The whole fire, its parent, dies down after a while.
class Fuego : public Component {
public:
  static void describe(Type<Fuego>& type) {
    type.field("fuego", &Fuego::fuego);
    type.message("DestruirFuego", &Fuego::DestruirFuego);
  }

  // The clock starts at creation, whether or not anybody comes near. A DestruirFuego message can
  // end the fire sooner.
  void onCreate() override { callLater(fuego, &Fuego::DestruirFuego); }

  void onTriggerEnter(Collider& other) override {
    if (other.hasTag(tag::Player)) firstHero().body().send("muertePlayer");
  }

private:
  void DestruirFuego() { object().parent().destroy(); }

  Seconds fuego = 10s;
};

/// The ground from which a flame jet can be heard.
class FlameAudioController : public Component {
public:
  void onTriggerEnter(Collider& other) override {
    if (other.hasTag(tag::Caida)) kordoCercaDelFuego = true;
  }

  void onTriggerExit(Collider& other) override {
    if (other.hasTag(tag::Caida)) kordoCercaDelFuego = false;
  }

  bool kordoCercaDelFuego = false;
};

/// A flame jet: it sputters a warning, then fires a short or a long burst. The animation says when that burns.
class FlameController : public Component {
public:
  static void describe(Type<FlameController>& type) {
    type.field("_flamesOn", &FlameController::_flamesOn);
    type.field("_warningTime", &FlameController::_warningTime);
    type.field("_minBurstTime", &FlameController::_minBurstTime);
    type.field("_maxBurstTime", &FlameController::_maxBurstTime);
    type.field("flameSound", &FlameController::flameSound);
    type.field("flameAudioController", &FlameController::flameAudioController);
    // The collider is the jet's whole damage switch: while it is off, onTriggerEnter has nothing
    // to react to, even if the flame is visible.
    type.message("ToggleDamageOn", [](FlameController& jet) { jet.get<Collider>().setEnabled(true); });
    type.message("ToggleDamageOff", [](FlameController& jet) { jet.get<Collider>().setEnabled(false); });
  }

  void onFirstFrame() override {
    // The source has to exist before fire starts, because the routine may play through it straight
    // away.
    audiosourceFlame = &object().add<AudioSource>();
    audiosourceFlame->setVolume(kVolume);
    sprite().setEnabled(false);
    start(fire());
  }

  void onTriggerEnter(Collider& other) override {
    // Unlike Fuego, the jet spares a hero whose controlJugador is off.
    if (other.hasTag(tag::Caida) && HeroState::controlJugador) firstHero().body().send("muertePlayer");
  }

private:
  static constexpr float kVolume = 0.35f;

  // With the default times a cycle lasts 3.5 to 6.5 s: 2.5 of warning, then 1 to 4 of burst.
  // Clearing _flamesOn lets the current cycle finish first.
  Routine fire() {
    while (_flamesOn) {
      // Read once per cycle, so a Kordo who arrives during the warning hears nothing until the
      // next one.
      if (flameAudioController->kordoCercaDelFuego) audiosourceFlame->play(flameSound);
      sprite().setEnabled(true);
      animator().setTrigger("Warning");
      co_await wait(_warningTime);
      animator().setTrigger(oneChanceIn(2) ? Name("FireOnShort") : Name("FireOnLong"));
      // This time is drawn independently of the short or long animation chosen above.
      co_await wait(randomSeconds(_minBurstTime, _maxBurstTime));
    }
  }

  bool _flamesOn = true;
  Seconds _warningTime = 2.5s;
  Seconds _minBurstTime = 1s;
  Seconds _maxBurstTime = 4s;
  Sound flameSound;
  Ref<FlameAudioController> flameAudioController;

  Ref<AudioSource> audiosourceFlame;
};

/// Hides a jet when its burst is over.
class FlameStateController : public Component, public AnimatorListener {
public:
  void onStateExit(Name state) override {
    // Leaving the warning state must not count, or the sprite would vanish just as the burst
    // begins.
    if (state.isOneOf("FireOnShort", "FireOnLong")) sprite().setEnabled(false);
  }
};

KORDO_COMPONENT(Fuego);
KORDO_COMPONENT(FlameAudioController);
KORDO_COMPONENT(FlameController);
KORDO_COMPONENT(FlameStateController);

}  // namespace
}  // namespace kordo
