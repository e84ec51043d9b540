/*
 * Small scene sounds, driven in two ways. Birds, waves and the train's whistle run on repeating
 * timers that their components start once. Grass, barrels and the floor without footprints answer
 * trigger calls instead. Those mind only a collider tagged `Caida`, and reach the hero through
 * shared state: they read `HeroState::_movement` or write `RunState::pisada`.
 */
#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "foundation/state/hero_state.h"
#include "foundation/state/run_state.h"
#include "foundation/tags.h"

namespace kordo {
namespace {

/// Birds that sing now and then.
class Pajaro : public Component {
public:
  static void describe(Type<Pajaro>& type) { type.field("pajaroClip", &Pajaro::pajaroClip); }

private:
  static constexpr Seconds kPause = 3s;
  static constexpr int kChances = 3;

  void onFirstFrame() override {
    // The first draw comes at once, then one every 3 s; at one chance in three, a song starts
    // about every 9 s on average.
    callRepeating(0s, kPause, [this] {
      if (oneChanceIn(kChances)) get<AudioSource>().play(pajaroClip.pick());
    });
  }

  List<Sound> pajaroClip;
};

/// Waves on a shore.
class AudioOlasVarias : public Component {
public:
  static void describe(Type<AudioOlasVarias>& type) {
    type.field("olasVarias", &AudioOlasVarias::olasVarias);
    type.field("clipOlasVarias", &AudioOlasVarias::clipOlasVarias);
  }

private:
  static constexpr Seconds kFirstWave = 0.2s;
  static constexpr Seconds kWavePeriod = 2.6s;

  // Waves start at 0.2 s, 2.8 s, 5.4 s and so on.
  void onCreate() override { callRepeating(kFirstWave, kWavePeriod, &AudioOlasVarias::OlasPlay); }
  void OlasPlay() { olasVarias->play(clipOlasVarias.pick()); }

  Ref<AudioSource> olasVarias;
  List<Sound> clipOlasVarias;
};

/// A train's rumble, and its whistle.
class AudioTren : public Component {
public:
  static void describe(Type<AudioTren>& type) {
    type.field("clipBucle", &AudioTren::clipBucle);
    type.field("clipCadaXSegundos", &AudioTren::clipCadaXSegundos);
    type.field("tiempoEntreCambio", &AudioTren::tiempoEntreCambio);
  }

private:
  static constexpr float kRumbleVolume = 0.241f;

  void onFirstFrame() override {
    AudioSource& rumble = object().add<AudioSource>();
    rumble.setLoop(true);
    rumble.setVolume(kRumbleVolume);
    rumble.play(clipBucle);
    // A second source, so that the whistle does not take the rumble's place. It must be set before
    // the timer below, whose first call is due without delay.
    audioSourceCada30Segundos = object().add<AudioSource>();
    callRepeating(0s, tiempoEntreCambio, &AudioTren::ReproducirCada30Segundos);
  }

  void ReproducirCada30Segundos() { audioSourceCada30Segundos->play(clipCadaXSegundos); }

  Sound clipBucle;
  Sound clipCadaXSegundos;
  Seconds tiempoEntreCambio = 30s;
  Ref<AudioSource> audioSourceCada30Segundos;
};

/// A sound that lasts for as long as the hero runs through its zone.
class WadingSound : public Component {
protected:
  Ref<AudioSource> source;

private:
  // Asked for as long as the feet are inside, so the sound follows the hero's running and stops
  // when he stands still in the zone.
  void onTriggerStay(Collider& other) override {
    if (other.hasTag(tag::Caida)) setSounding(HeroState::_movement);
  }

  // No stay call follows once he is out, so a loop still sounding has to be ended here.
  void onTriggerExit(Collider& other) override {
    if (other.hasTag(tag::Caida)) setSounding(false);
  }

  void setSounding(bool sounding) {
    source->setLoop(sounding);
    // Stay calls repeat while he runs; a plain play could start the clip afresh at each one.
    sounding ? source->playUnlessPlaying() : source->stop();
  }
};

/// The rustle of tall grass.
class HierbaManager : public WadingSound {
public:
  // The inherited field is named through the derived class because C++ refuses a pointer to a
  // protected member taken through the base.
  static void describe(Type<HierbaManager>& type) { type.field("hierbaAudio", &HierbaManager::source); }
};

/// The scrape of a barrel being pushed.
class ArrastreBarrilAudio : public WadingSound {
public:
  static void describe(Type<ArrastreBarrilAudio>& type) { type.field("arrastreAudio", &ArrastreBarrilAudio::source); }
};

/// A floor that takes no footprints.
class NoPasosNivel3 : public Component {
  void onTriggerEnter(Collider& other) override {
    if (other.hasTag(tag::Caida)) RunState::pisada = false;
  }

  void onTriggerExit(Collider& other) override {
    if (other.hasTag(tag::Caida)) RunState::pisada = true;
  }
};

KORDO_COMPONENT(Pajaro);
KORDO_COMPONENT(AudioOlasVarias);
KORDO_COMPONENT(AudioTren);
KORDO_COMPONENT(HierbaManager);
KORDO_COMPONENT(ArrastreBarrilAudio);
KORDO_COMPONENT(NoPasosNivel3);

}  // namespace

}  // namespace kordo
