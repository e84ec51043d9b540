#pragma once

#include <array>

#include "engine/scene/scene.h"
#include "foundation/state/hero_state.h"
#include "foundation/state/run_state.h"
#include "foundation/state/weapon_state.h"

namespace kordo {

/// One hero's share of the class-wide state, so that a rule which treats both alike is written once.
struct HeroSide {
  int number;  ///< 1 or 2.
  Name bodyTag;
  Name feetTag;
  Name faceTag;

  bool& dead;
  bool& inControl;
  bool& running;
  bool& godMode;
  bool& immortal;
  bool& bumped;
  bool& runOver;
  bool& heldByCrocodile;
  float& axisH;
  float& axisV;
  float& facing;
  int& spareLives;

  bool& firingGate;
  bool& throwing;
  bool& inGrenadeRange;
  bool& grenadesAllowed;
  Vec2& aimPoint;
  Name& aimSector;
  Name& selectedWeapon;

  ObjectRef body() const { return findByTag(bodyTag); }
  ObjectRef feet() const { return findByTag(feetTag); }
  /// The second hero only takes part in co-op.
  bool isPlaying() const { return number == 1 || RunState::cooperativo; }
  bool isAlive() const { return isPlaying() && !dead; }
  const HeroSide& partner() const;
};

const std::array<HeroSide, 2>& bothHeroes();
inline const HeroSide& firstHero() { return bothHeroes()[0]; }
inline const HeroSide& secondHero() { return bothHeroes()[1]; }
/// The hero whose feet, or whose body, carry that tag; null for any other tag.
const HeroSide* heroWithFeet(Name tag);
const HeroSide* heroWithBody(Name tag);

}  // namespace kordo
