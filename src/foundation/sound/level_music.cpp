/*
 * Runs a level's music as a set of sources with one stored level each. Messages and public calls
 * mostly set flags, and `onFrame` turns those into gradual changes: a duck under whispers, a fade
 * at the level's end, a cross-fade between themes. `volumenMusic` keeps the scene's volumes
 * untouched, `volumenPorCentualMusic` the current levels, and `volumenAlmacen` the level a duck
 * returns to. The smaller components below start the boss's arena and apply the player's volume
 * settings to other sources.
 */
#include "foundation/sound/level_music.h"

#include "engine/physics/collider.h"
#include "foundation/sound/volume_settings.h"
#include "foundation/tags.h"

namespace kordo {
namespace {

constexpr float kDuckedShare = 0.25f;
constexpr float kDuckRate = 0.5f;  // Volume a second, as is the next.
constexpr float kEndFadeRate = 0.25f;
constexpr Seconds kJingleDelay = 1s;
constexpr Seconds kCrossFadeTime = 2s;

}  // namespace

void AudioMusicLevelManager::describe(Type<AudioMusicLevelManager>& type) {
  using Self = AudioMusicLevelManager;
  type.field("audioMusic", &Self::audioMusic);
  type.field("velocidadFundido", &Self::velocidadFundido);
  type.message("RefrescarMusic", &Self::RefrescarMusic);
  type.message("SusurroVolumeOn", &Self::SusurroVolumeOn);
  type.message("SusurroVolumeOff", [](Self& self) { self.susurro = false; });
  type.message("BaileSonido", [](Self& self) { self.finNivel = true; });
  type.message("NivelCompletado", &Self::NivelCompletado);
  type.message("AudioOffCoop", &Self::AudioOffCoop);
  type.message("PararMusicaNivel", &Self::PararMusicaNivel);
}

void AudioMusicLevelManager::onCreate() {
  // The scene's volumes are taken before the refresh changes them; afterwards the sources no
  // longer hold the unscaled values.
  for (const Ref<AudioSource>& source : audioMusic) volumenMusic.push_back(source->volume());
  volumenPorCentualMusic = volumenMusic;
  RefrescarMusic();
  audioMusic[Theme]->play();
}

// The duck and the end fade work from the stored copy, not from the source, so both are set
// together. The copy never goes below 0.
void AudioMusicLevelManager::setLevel(int track, float level) {
  volumenPorCentualMusic[track] = std::max(level, 0.f);
  audioMusic[track]->setVolume(level);
}

void AudioMusicLevelManager::RefrescarMusic() {
  RunState::__music = storedMusicLevel();
  // Scaled from the scene's volume each time, so repeated calls do not build up: a track at 0.8
  // with a setting of 0.5 gets 0.4 however often this runs.
  for (int track = 0; track < audioMusic.count(); ++track) setLevel(track, volumenMusic[track] * RunState::__music);
  volumenAlmacen = volumenPorCentualMusic[Theme];
}

void AudioMusicLevelManager::onFrame() {
  // The end fade takes over from the duck, which would otherwise pull the theme back towards its
  // stored level.
  if (hecho && !finNivel) duck();
  if (finNivel) {
    for (int track = 0; track < audioMusic.count(); ++track) {
      setLevel(track, volumenPorCentualMusic[track] - kEndFadeRate * frameSeconds());
    }
  }
  if (fundidoMusicLevel) crossFade();
}

void AudioMusicLevelManager::SusurroVolumeOn() {
  // A whisper that begins while the theme is still rising from the last one must not store the
  // half-raised level, or the music would come back quieter after each whisper.
  if (!hecho) volumenAlmacen = volumenPorCentualMusic[Theme];
  susurro = hecho = true;
}

void AudioMusicLevelManager::duck() {
  const float level = volumenPorCentualMusic[Theme];
  const float step = kDuckRate * frameSeconds();
  // Falls to a quarter of the stored level or rises back to it, never past either. From 0.8 the
  // floor is 0.2, reached in 1.2 s at half a unit a second.
  setLevel(Theme,
           susurro ? std::max(level - step, kDuckedShare * volumenAlmacen) : std::min(level + step, volumenAlmacen));
  // Stays set after the whisper ends until the theme is back at its level, since `onFrame` calls
  // this only while it is set.
  hecho = susurro || volumenPorCentualMusic[Theme] < volumenAlmacen;
}

Routine AudioMusicLevelManager::NivelCompletado() {
  for (const Track track : {Theme, SecondTheme, Jingle})
    logWarning("Stopping music: {}", audioMusic[track]->clip().name());
  audioMusic[SecondTheme]->stop();
  // Suspends only this routine; the frames go on, and with them any fade, until the jingle enters
  // a second later.
  co_await wait(kJingleDelay);
  audioMusic[Jingle]->play();
}

void AudioMusicLevelManager::AudioOffCoop() {
  for (const Ref<AudioSource>& source : audioMusic) source->stop();
}

void AudioMusicLevelManager::PlayFinalBossMusic() {
  audioMusic[Theme]->stop();
  // A level that has moved on to its alternative theme hands that one over to the boss's instead.
  if (audioMusic.hasIndex(AlternativeTheme)) audioMusic[AlternativeTheme]->stop();
  audioMusic[SecondTheme]->play();
}

void AudioMusicLevelManager::CambiarMusicaFondo() {
  // The alternative theme is the fourth entry and a level may have none; then the call does
  // nothing.
  if (audioMusic.hasIndex(AlternativeTheme)) crossFadeTo(AlternativeTheme);
}

void AudioMusicLevelManager::PararMusicaNivel() {
  // Silenced before it starts, so that the cross-fade raises it from nothing.
  audioMusic[SecondTheme]->setVolume(0);
  crossFadeTo(SecondTheme);
}

void AudioMusicLevelManager::crossFadeTo(Track track) {
  fundidoMusicLevel = true;
  // The timer, not a volume reached, ends the cross-fade.
  callLater(kCrossFadeTime, &AudioMusicLevelManager::Music1Stop);
  audioMusic[track]->setLoop(true);
  audioMusic[track]->play();
}

void AudioMusicLevelManager::crossFade() {
  // One duration over another gives a plain share of a unit. With the default 4 s, the 2 s of a
  // cross-fade move a volume by 0.5 at most, so a theme at 0.4 is silent after 1.6 s.
  const float step = frameTime() / velocidadFundido;
  AudioSource& second = *audioMusic[SecondTheme];
  audioMusic[Theme]->setVolume(audioMusic[Theme]->volume() - step);
  // Written to the source directly: the stored level is the target here and must not move with the
  // fade.
  second.setVolume(std::min(second.volume() + step, volumenPorCentualMusic[SecondTheme]));
}

void AudioMusicLevelManager::Music1Stop() {
  fundidoMusicLevel = false;
  audioMusic[Theme]->stop();
}

namespace {

/// The threshold of a boss's arena: its music starts and its name goes up.
class MusicControl : public Component {
public:
  static void describe(Type<MusicControl>& type) {
    type.field("CartelBossFinal", &MusicControl::CartelBossFinal, optional);
  }

private:
  void onCreate() override {
    if (!CartelBossFinal) logInfo("Debes de Añadir el objeto Canvas Cartel Boss Final al Inspector");
  }

  void onTriggerEnter(Collider& other) override {
    // The tag is tested first, so other colliders do not use up the single start. The exchange
    // then lets only the first entry of the feet through.
    if (!other.hasTag(tag::Caida) || std::exchange(changeAudio, true)) return;
    // The feet are a child object; the messages go to the hero above them, and whatever answers
    // there starts the music.
    const ObjectRef hero = other.object().parent();
    hero.send("BossAudioOn");
    hero.send("ResetAxis");
    if (CartelBossFinal) CartelBossFinal.setActive(true);
  }

  ObjectRef CartelBossFinal;
  bool changeAudio = false;
};

/// Makes a source follow the player's effects setting or, without `fx`, the music setting. Effects take theirs from the
/// scene's mix, which the hero sets too: scaling the source as well would apply the setting twice over.
void followVolumeSetting(AudioSource& source, bool fx) {
  fx ? audio().setEffectsVolume(storedFxLevel()) : source.scaleVolume(storedMusicLevel());
}

/// Its own source follows the player's setting.
class PlayAudio : public Component {
public:
  static void describe(Type<PlayAudio>& type) { type.field("fx", &PlayAudio::fx); }

private:
  void onFirstFrame() override { followVolumeSetting(get<AudioSource>(), fx); }

  bool fx = true;
};

/// The same for a list of sources.
class AudioPlayAll : public Component {
public:
  static void describe(Type<AudioPlayAll>& type) {
    type.field("audioSound", &AudioPlayAll::audioSound);
    type.field("fx", &AudioPlayAll::fx);
  }

private:
  void onCreate() override {
    // With `fx`, every entry sets the same level on the mix, so repeats change nothing and an
    // empty list sets nothing.
    for (const Ref<AudioSource>& source : audioSound) followVolumeSetting(*source, fx);
  }

  List<Ref<AudioSource>> audioSound;
  bool fx = true;
};

/// Brings the sound back in a scene that follows a fade of it.
class AudioVolumenIntro : public Component {
  void onFirstFrame() override {
    // With sound switched off, the listener's volume stays as it was.
    if (RunState::audioIn) audio().setListenerVolume(1);
  }
};

KORDO_COMPONENT(AudioMusicLevelManager);
KORDO_COMPONENT(MusicControl);
KORDO_COMPONENT(PlayAudio);
KORDO_COMPONENT(AudioPlayAll);
KORDO_COMPONENT(AudioVolumenIntro);

}  // namespace

}  // namespace kordo
