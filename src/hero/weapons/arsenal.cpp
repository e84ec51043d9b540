/*
 * Maps a hero and a weapon to the slot name, carried flag and round counter kept in shared state.
 * All lookups go through one table, which holds addresses, so callers read and change the live
 * values.
 */
#include "hero/weapons/arsenal.h"

namespace kordo {
namespace {

struct Entry {
  Name name;
  bool* carried;
  int* rounds;
};

const Entry& entryOf(const HeroSide& hero, Weapon weapon) {
  static const std::array<std::array<Entry, 4>, 2> entries{{
      {{{"AK 47", &AmmoState::_ak47, nullptr},
        {"Granada", &AmmoState::_granada, &AmmoState::contadorGranadas},
        {"Tnt", &AmmoState::_tnt, &AmmoState::contadorTnt},
        {"Bazoka", &AmmoState::_bazoka, &AmmoState::contadorBazoka}}},
      {{{"AK 472", &Ammo2State::_ak472, nullptr},
        {"Granada2", &Ammo2State::_granada2, &Ammo2State::contadorGranadas2},
        {"Tnt2", &Ammo2State::_tnt2, &Ammo2State::contadorTnt2},
        {"Bazoka2", &Ammo2State::_bazoka2, &Ammo2State::contadorBazoka2}}},
  }};
  // Rows follow the hero's number from 1 and columns the order of Weapon: hero 2 with Tnt reads
  // row 1, column 2, which is "Tnt2". Values outside the table throw.
  return entries.at(static_cast<std::size_t>(hero.number - 1)).at(static_cast<std::size_t>(weapon));
}

}  // namespace

Name Arsenal::nameOf(Weapon weapon) const { return entryOf(hero_, weapon).name; }
bool& Arsenal::carries(Weapon weapon) const { return *entryOf(hero_, weapon).carried; }

int& Arsenal::rounds(Weapon throwable) const {
  int* rounds = entryOf(hero_, throwable).rounds;
  if (!rounds) throw FailedCall("the rifle's rounds are not counted");
  return *rounds;
}

// Matches this hero's names only: "Granada2" means nothing to the first hero.
std::optional<Weapon> Arsenal::named(Name name) const {
  for (const Weapon weapon : {Weapon::Rifle, Weapon::Grenade, Weapon::Tnt, Weapon::Bazooka}) {
    if (nameOf(weapon) == name) return weapon;
  }
  return std::nullopt;
}

}  // namespace kordo
