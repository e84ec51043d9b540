#pragma once

#include <array>
#include <optional>

#include "foundation/state/hero_side.h"

namespace kordo {

/// The order is that of the weapon bar's pictures.
enum class Weapon { Rifle, Grenade, Tnt, Bazooka };

inline constexpr std::array kThrowables{Weapon::Grenade, Weapon::Tnt, Weapon::Bazooka};

/// What the first hero carries: the base of `ManagerWeapon`.
struct AmmoState {
  static inline bool& _ak47 = shared(false);
  static inline bool& _granada = shared(false);
  static inline bool& _tnt = shared(false);
  static inline bool& _bazoka = shared(false);
  static inline int& contadorGranadas = shared(0);
  static inline int& contadorTnt = shared(0);
  static inline int& contadorBazoka = shared(0);
};

/// The base of `ManagerWeapon2`.
struct Ammo2State {
  static inline bool& _ak472 = shared(false);
  static inline bool& _granada2 = shared(false);
  static inline bool& _tnt2 = shared(false);
  static inline bool& _bazoka2 = shared(false);
  static inline int& contadorGranadas2 = shared(0);
  static inline int& contadorTnt2 = shared(0);
  static inline int& contadorBazoka2 = shared(0);
};

/// One hero's weapons: what his slots call them, which he carries, and the rounds left.
class Arsenal {
public:
  explicit Arsenal(const HeroSide& hero) : hero_(hero) {}

  Name nameOf(Weapon weapon) const;
  std::optional<Weapon> named(Name name) const;
  std::optional<Weapon> selected() const { return named(hero_.selectedWeapon); }
  bool& carries(Weapon weapon) const;
  /// Of a throwable; the rifle never runs out.
  int& rounds(Weapon throwable) const;

private:
  const HeroSide& hero_;
};

}  // namespace kordo
