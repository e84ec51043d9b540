#pragma once

#include "engine/audio/audio_source.h"
#include "engine/scene/component.h"
#include "foundation/run_start.h"
#include "foundation/state/run_state.h"

namespace kordo {

/// Sits on the menu's camera: each time the menu loads, it starts a new run and applies the language.
class VariablesGlobales : public Component, public RunState {
public:
  static void describe(Type<VariablesGlobales>& type);

  /// Whether the probe address of data/settings.yaml answers.
  static bool conexionOn();

private:
  void onCreate() override;
  void onFirstFrame() override;

  int numeroVidas = kDefaultSpareLives;
  Ref<AudioSource> audioMenu;
  Ref<AudioSource> audioMenuExplosion;
  bool _forceEnglish = false;
  bool _recreativa = false;

  // For developers.
  bool _debugVersion = false;
  bool deleteAll = false;
  bool nivel1 = false, nivel2 = false, nivel3 = false, nivel4 = false, nivel5 = false, nivel6 = false;

  bool _pc = false, _linux = false, _mac = false, _swicth = false, _playStation = false, _xbox = false, _mobile = false;
};

}  // namespace kordo
