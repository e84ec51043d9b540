#pragma once

#include "rig/autopilot/hands.h"

namespace kordo::rig {

/// Knows one hero's weapons: what he can hit, from where, and with which.
class Gunner {
public:
  Gunner(const HeroSide& hero, const Surroundings& surroundings) : hero_(hero), surroundings_(surroundings) {}

  /// The foe most worth a shot or a punch from where he stands. One who will not die is left alone for a while.
  const Foe* pickFoe();
  /// Where to stand to use that weapon on that mark.
  Goal stanceFor(const ObjectRef& mark, Weapon weapon) const;
  /// Aims, and fires if that would be of use and safe.
  void attack(const ObjectRef& mark, Weapon weapon, Intent& intent) const;

  bool hasRounds(Weapon weapon) const { return weapon == Weapon::Rifle || Arsenal(hero_).rounds(weapon) > 0; }
  bool isBareHanded() const;
  /// Whether the last throw has had time to do its work.
  bool isReadyToThrow();

private:
  struct Grudge {
    Seconds since;
    Seconds lastAt;
  };

  bool canHit(const Foe& foe) const;
  bool isLeftAlone(const Foe& foe) const;
  ObjectRef obstacleTo(const ObjectRef& mark, Vec2 point, Vec2 feet, float halfWidth) const;
  Vec2 aimPointOf(const ObjectRef& mark, Weapon weapon) const;

  const HeroSide& hero_;
  const Surroundings& surroundings_;
  std::unordered_map<std::uint64_t, Grudge> grudges_;
  Seconds nextThrowAt_{};
};

}  // namespace kordo::rig
