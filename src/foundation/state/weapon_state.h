#pragma once

#include "engine/core/shared_state.h"
#include "engine/scene/object_ref.h"

namespace kordo {

/// The first hero's weapon arm as others see it: the base of `Rifle2D`.
struct WeaponState {
  static inline bool& _clickDisparoActive = shared(false);   ///< The firing gate: shots and throws need it open.
  static inline bool& _punteroOff = shared(false);           ///< The aim pointer is hidden.
  static inline Vec2& mouseScreenPosition = shared<Vec2>();  ///< The aim point in the world, or the stick's direction.
  static inline bool& puBulllet = shared(false);             ///< Power-up bullets are on.

  static inline bool& _lanzaGranada = shared(false);  ///< A throw is under way.
  static inline bool& RangoGranada = shared(false);   ///< The aim point is within a grenade's reach.
  static inline bool& granadasActivas = shared(true);

  // What a punch would reach.
  static inline bool& mirarPuerta = shared(false);
  static inline bool& juntoPuerta = shared(false);
  static inline bool& juntoLapida = shared(false);
  static inline bool& puñetazoActivo = shared(false);
  static inline ObjectRef& puertaPrision = shared<ObjectRef>();
  static inline ObjectRef& lapida = shared<ObjectRef>();
  static inline ObjectRef& enemigoPuñetazo = shared<ObjectRef>();
};

/// The base of `Rifle2DPlayer2`.
struct Weapon2State {
  static inline bool& _clickDisparoActive = shared(false);
  static inline Vec2& mouseScreenPosition2 = shared<Vec2>();
  static inline bool& _lanzaGranada = shared(false);
  static inline bool& RangoGranada2 = shared(false);
  static inline bool& granadasActivas2 = shared(true);
};

/// The name of the slot under the weapon bar's frame: the base of `SelectWeapon`.
struct SelectionState {
  static inline Name& armaSeleccionada = shared<Name>();
};

/// The base of `SelectWeapon2`.
struct Selection2State {
  static inline Name& armaSeleccionada2 = shared<Name>();
};

/// The name of the facing sector that the arm points into: the base of `DireccionBullet`.
struct AimSectorState {
  static inline Name& direccionBullet = shared<Name>("1");
};

/// The base of `DirectionBullet2`.
struct AimSector2State {
  static inline Name& direccionBullet2 = shared<Name>("1");
};

}  // namespace kordo
