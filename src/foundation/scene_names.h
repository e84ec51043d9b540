#pragma once

#include "engine/core/name.h"

// The scenes whose names the rules of the game depend on.
namespace kordo::scene {

inline constexpr Name Inicio = "Inicio";
inline constexpr Name Menu = "Menu";
inline constexpr Name Nivel1Intro2 = "Nivel 1 Intro2";
inline constexpr Name Nivel2Intro = "Nivel 2 Intro";
inline constexpr Name Nivel3Intro = "Nivel 3 Intro";
inline constexpr Name Nivel4Intro = "Nivel 4 Intro";
inline constexpr Name Nivel6Intro = "Nivel 6 Intro";
inline constexpr Name Nivel1 = "Nivel 1";
inline constexpr Name Nivel2 = "Nivel 2";
inline constexpr Name Nivel3 = "Nivel 3";
inline constexpr Name Nivel4 = "Nivel 4";
inline constexpr Name Nivel5 = "Nivel 5";
inline constexpr Name Nivel6 = "Nivel 6";
inline constexpr Name EndCredits = "EndCredits";

inline constexpr Name kLevels[] = {Nivel1, Nivel2, Nivel3, Nivel4, Nivel5, Nivel6};

/// 1 to 6 for a mission's level, 0 for any other scene.
constexpr int missionNumber(Name name) {
  for (int i = 0; const Name level : kLevels) {
    ++i;
    if (level == name) return i;
  }
  return 0;
}

}  // namespace kordo::scene
