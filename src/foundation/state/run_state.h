#pragma once

#include <string>

#include "engine/core/list.h"
#include "engine/core/shared_state.h"
#include "engine/ui/texts.h"

namespace kordo {

/// The values of `RunState::idioma`.
inline constexpr int kSpanish = 0;
inline constexpr int kEnglish = 1;
inline constexpr int kFrench = 2;

/// The values of `RunState::tipoEntrada`.
namespace input_kind {
inline constexpr Name Pc = "pc";
inline constexpr Name Touchscreen = "touchscreen";
inline constexpr Name Gamepad = "gamepad";
}  // namespace input_kind

/// The state of one run of play, which outlives scenes: the base of `VariablesGlobales`. The menu, the level loaders
/// and the checkpoints each reset their share of it.
struct RunState {
  // What the player chose.
  static inline bool& easy = shared(false);  ///< False is nightmare.
  static inline bool& cooperativo = shared(false);
  static inline int& idioma = Texts::language;
  static inline bool& forceEnglish = shared(false);
  static inline bool& recreativa = shared(false);  ///< Arcade aiming.
  static inline Name& nombreNivel = shared<Name>();
  static inline Name& tipoEntrada = shared<Name>();

  // Spare lives, beyond the one being played, and which extra-life crates of this level are taken.
  static inline int& vidas = shared(0);
  static inline int& vidas2 = shared(0);
  static inline List<bool>& cajonVidaCogidoNivel = shared<List<bool>>();

  // Each level's mid and late checkpoints.
  static inline bool& respawnNivel1 = shared(false);
  static inline bool& respawnFinal = shared(false);
  static inline bool& respawnNivel2 = shared(false);
  static inline bool& respawnFinal2 = shared(false);
  static inline bool& respawnNivel3 = shared(false);
  static inline bool& respawnFinal3 = shared(false);
  static inline bool& respawnNivel4 = shared(false);
  static inline bool& respawnFinal4 = shared(false);
  static inline bool& respawnNivel5 = shared(false);
  static inline bool& respawnFinal5 = shared(false);
  static inline bool& respawnNivel6 = shared(false);
  static inline bool& respawnFinal6 = shared(false);

  // The level being played.
  static inline int& score = shared(0);
  static inline bool& scoreParcial1 = shared(false);  ///< A death has already given back the mid checkpoint's score.
  static inline bool& scoreParcial2 = shared(false);
  static inline bool& bossNivel = shared(false);
  static inline bool& FinNivel = shared(false);
  static inline bool& pausa = shared(false);
  static inline int& misionTimeMinutos = shared(0);
  static inline int& misionTimeSegundos = shared(0);
  static inline int& minutosNivelActual = shared(0);
  static inline int& segundosNivelActual = shared(0);

  // What is happening to the heroes.
  static inline bool& pisada = shared(false);  ///< He leaves footprints.
  static inline bool& pisada2 = shared(false);
  static inline bool& cocodrilo = shared(false);  ///< The crocodile holds him.
  static inline bool& cocodrilo2 = shared(false);
  static inline bool& invulnerable = shared(false);
  static inline bool& ratio = shared(false);
  static inline bool& speed = shared(false);
  static inline bool& speed2 = shared(false);
  static inline bool& _golpeEspecial = shared(false);
  static inline int& player1ID = shared(0);
  static inline int& player2ID = shared(0);

  // Sound.
  static inline bool& audioIn = shared(true);
  static inline bool& sonidoDisparos = shared(false);  ///< Enemy shots are heard.
  static inline bool& susurroOn = shared(false);       ///< The village's whisper.
  static inline float& __music = shared(0.f);
  static inline float& __fx = shared(0.f);

  // The build.
  static inline bool& debugVersion = shared(false);
  static inline bool& internet = shared(false);
  static inline bool& pc = shared(false);
  static inline bool& linux = shared(false);
  static inline bool& mac = shared(false);
  static inline bool& swicth = shared(false);
  static inline bool& playStation = shared(false);
  static inline bool& xbox = shared(false);
  static inline bool& mobile = shared(false);
};

/// The value of a tunable on the difficulty being played.
template <class T>
T byDifficulty(T onEasy, T onNightmare) {
  return RunState::easy ? onEasy : onNightmare;
}

/// The index into a pair of pictures, Spanish and English, of which French speakers get the second.
inline int spanishOrEnglish() { return RunState::idioma == kSpanish ? kSpanish : kEnglish; }

}  // namespace kordo
