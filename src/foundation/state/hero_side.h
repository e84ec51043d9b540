#pragma once

#include <array>

#include "engine/scene/scene.h"
#include "foundation/state/hero_state.h"
#include "foundation/state/run_state.h"
#include "foundation/state/weapon_state.h"
#include "foundation/tags.h"

namespace kordo {

/// Whoever takes a hero out of the player's hands. Each holds him once at most, however often it says so, and he has
/// his input back, while he lives, when the last of them lets go: a roll that ends inside a gag, or a gag that ends
/// while the cat sulks, does not set him free.
enum class Hold : unsigned {
  Opening,
  Throw,
  Roll,
  Wince,
  KnockDown,
  Blast,
  Death,
  LevelEnd,
  MissionExit,  ///< A way out of a mission: the prison door, the boat, the line past the last bridge.
  Aboard,
  Gag,
  Fishing,
  Complaint,
  Cinematic,
  BossEntrance,
  Crocodile,
  PalmSnare,
  SpecialMove,
  SpikePit,
  ZipLine,
  CellMate,
  AlienRoom,
  FallenPrisoner,
  PrisonGate,
  Village,
};

/// One hero's share of the class-wide state, so that a rule which treats both alike is written once.
struct HeroSide {
  int number;  ///< 1 or 2.
  Name bodyTag;
  Name feetTag;
  Name faceTag;

  bool& dead;
  bool& inControl;  ///< What the holds come to: nobody holds him, and he lives.
  unsigned& holds;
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

  void hold(Hold holder) const;
  /// Whether he is free now.
  bool letGo(Hold holder) const;
  bool isHeldBy(Hold holder) const { return (holds & bit(holder)) != 0; }
  /// A new life: nothing that held him before holds him now.
  void letGoOfAll() const;
  static constexpr unsigned bit(Hold holder) { return 1u << static_cast<unsigned>(holder); }
  const HeroSide& partner() const;
};

const std::array<HeroSide, 2>& bothHeroes();
inline const HeroSide& firstHero() { return bothHeroes()[0]; }
inline const HeroSide& secondHero() { return bothHeroes()[1]; }
/// The hero whose feet, or whose body, carry that tag; null for any other tag.
const HeroSide* heroWithFeet(Name tag);
const HeroSide* heroWithBody(Name tag);

// Whom the enemies mind. In co-op, while Kordo is down and his partner stands, they turn to the partner: a fallen Kordo
// has nobody left to be shot at, and may lie far behind.

/// Whether the partner stands in for a fallen Kordo.
bool partnerStandsForKordo();
/// Whether the hero whom enemies mind is on his feet: Kordo, or in co-op the partner while he stands for Kordo.
inline bool watchedHeroStands() { return !HeroState::_muerte || partnerStandsForKordo(); }
/// The part of the hero to mind that answers to one of Kordo's tags (`Player`, `Caida` or `PlayerWeapon`, and the
/// body for any other): Kordo's own, or the partner's while he stands for Kordo. Asked at the moment it is needed.
ObjectRef heroToWatch(Name kordosTag = tag::Player);
/// The same, keeping the part of Kordo that an enemy was given while it is Kordo whom he minds.
ObjectRef heroToWatch(const ObjectRef& kordosPart, Name kordosTag);
/// Whether a tag met by a trigger is that of one of Kordo's parts, or, while his partner stands for him, that of the
/// partner's feet (for `Caida`) or body (for any other).
bool isHeroToWatch(Name tag, Name kordosTag = tag::Player);

/// Which heroes stand in a trigger zone, from its enter and exit calls: a zone that waits for Kordo must also know of a
/// partner who came in while Kordo stood, and then stands for him there.
class HeroesInside {
public:
  /// Counts what carries that one of Kordo's tags, or the partner's like one, coming in (+1) or going out (-1).
  /// Whether it was either.
  bool count(Name tag, Name kordosTag, int change);
  /// Whether the hero to watch is inside: Kordo, or the partner while he stands for Kordo.
  bool watchedHeroInside() const { return inside[partnerStandsForKordo() ? 1 : 0] > 0; }

private:
  std::array<int, 2> inside{};
};

}  // namespace kordo
