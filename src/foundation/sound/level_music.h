#pragma once

#include "engine/audio/audio_source.h"
#include "engine/scene/component.h"

namespace kordo {

/// A level's music: its theme, the boss's, the jingle at its end, and the changes between them.
class AudioMusicLevelManager : public Component {
public:
  /// The entries of `audioMusic`.
  enum Track { Theme, SecondTheme, Jingle, AlternativeTheme };

  static void describe(Type<AudioMusicLevelManager>& type);

  void RefrescarMusic();
  void PlayFinalBossMusic();
  /// Cross-fades to the alternative theme, if the level has one.
  void CambiarMusicaFondo();
  /// Cross-fades to the second theme.
  void PararMusicaNivel();

  List<Ref<AudioSource>> audioMusic;

private:
  void onCreate() override;
  void onFrame() override;

  void SusurroVolumeOn();
  Routine NivelCompletado();
  void AudioOffCoop();
  void crossFadeTo(Track track);
  void Music1Stop();
  void duck();
  void crossFade();
  void setLevel(int track, float level);

  List<float> volumenMusic;            // As the scene gives them.
  List<float> volumenPorCentualMusic;  // With the player's setting and the fades.
  float volumenAlmacen = 0;            // The theme's, to return to after a duck.
  Seconds velocidadFundido = 4s;       // For a whole unit of volume.
  bool susurro = false;
  bool hecho = false;  // The theme has been ducked and is not yet back.
  bool finNivel = false;
  bool fundidoMusicLevel = false;
};

}  // namespace kordo
