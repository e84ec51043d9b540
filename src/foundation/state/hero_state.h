#pragma once

#include "engine/core/shared_state.h"

namespace kordo {

/// What everything reads of the first hero instead of calling him: the base of `PlayerPcAnimationManager`.
struct HeroState {
  static inline bool& _muerte = shared(false);
  static inline bool& controlJugador = shared(false);  ///< He takes input: nothing holds him.
  static inline unsigned& holds = shared(0u);          ///< Who holds him, one bit each: see `HeroSide::hold`.
  static inline bool& _movement = shared(false);       ///< He is running under input.
  static inline float& axisH = shared(0.f);
  static inline float& axisV = shared(0.f);
  static inline float& _valorAnimacionIdle = shared(0.f);  ///< His facing, 1 to 32.
  static inline bool& modoDios = shared(false);            ///< Nothing hurts him or knocks him down.
  static inline bool& inmortal = shared(false);            ///< The debug switch.
  static inline bool& _golpe = shared(false);              ///< His roll has hit scenery.
  static inline bool& finPartidaCoop1 = shared(false);     ///< In co-op, his run is over.
  static inline int& corazonRoto = shared(6);              ///< Hearts left, on easy.
  static inline bool& balasInvulnerable = shared(false);   ///< The grace after a hit.
  static inline bool& water = shared(false);               ///< Over water: in his boat, or wading in a pond.
  static inline bool& afloat = shared(false);              ///< In his boat, which the partner rides in unseen.
  static inline bool& showingCinematic = shared(false);    ///< The game cannot be paused. Cleared when he is created.
};

/// The same of the co-op hero: the base of `Player2PCManager`.
struct Hero2State {
  static inline bool& _muerte2 = shared(false);
  static inline bool& controlJugador2 = shared(false);
  static inline unsigned& holds2 = shared(0u);
  static inline bool& _movement2 = shared(false);
  static inline float& axisH2 = shared(0.f);
  static inline float& axisV2 = shared(0.f);
  static inline float& _valorAnimacionIdle2 = shared(0.f);
  static inline bool& modoDios2 = shared(false);
  static inline bool& inmortal2 = shared(false);
  static inline bool& _golpe2 = shared(false);
  static inline bool& finPartidaCoop2 = shared(false);
};

}  // namespace kordo
