/*
 * Keeps a hero's row of weapon slots in step with his arsenal. A crate's message adds rounds and,
 * for a weapon he does not carry yet, fills the first free slot; each frame looks for throwables
 * that have run out and drops them. Slots in use stay packed at the front of the row, which the
 * selection frame relies on when it counts them to step round.
 */
#include "hero/weapons/weapon_slot.h"

namespace kordo {
namespace {

constexpr int kRoundsPerCrate = 3;

/// A hero's weapon bar: it gives each weapon that he picks up a slot, and takes it back when the rounds run out.
class WeaponBar : public Component {
public:
  static void describe(Type<WeaponBar>& type) {
    type.field("container", &WeaponBar::container);
    type.field("_select", &WeaponBar::_select);
    type.field("puntero", &WeaponBar::puntero, optional);
    type.field("armaInicial", &WeaponBar::armaInicial);
    type.message("CajonRecogido", &WeaponBar::CajonRecogido);
  }

protected:
  WeaponBar(const HeroSide& hero, const char* noPointer) : arsenal(hero), noPointer(noPointer) {}

private:
  void onCreate() override {
    // The arsenal belongs to the hero rather than to the bar, so what it held before is cleared
    // here.
    for (const Weapon weapon : kThrowables) {
      arsenal.carries(weapon) = false;
      arsenal.rounds(weapon) = 0;
    }
    if (!puntero) logInfo("{}", noPointer);
    arsenal.carries(Weapon::Rifle) = false;
    if (armaInicial) add(Weapon::Rifle);
  }

  void onFrame() override {
    for (const Weapon weapon : kThrowables) {
      if (arsenal.carries(weapon) && arsenal.rounds(weapon) <= 0) drop(weapon);
    }
  }

  void CajonRecogido(Name name) {
    const std::optional<Weapon> weapon = arsenal.named(name);
    _select.setActive(true);
    if (!weapon || weapon == Weapon::Rifle) return;
    // Added before the slot is filled, because WeaponSlot::show reads the rounds at once. A second
    // crate of the same weapon only raises the count, so 2 rounds become 5.
    arsenal.rounds(*weapon) += kRoundsPerCrate;
    if (!arsenal.carries(*weapon)) add(*weapon);
  }

  void add(Weapon weapon) {
    arsenal.carries(weapon) = true;
    _select.setActive(true);
    const auto free = std::ranges::find(container, false, &ObjectRef::isActiveSelf);
    // With every slot taken, the weapon is carried but has no place on the bar.
    if (free != container.end()) free->get<WeaponSlot>().show(weapon);
  }

  void drop(Weapon weapon) {
    arsenal.carries(weapon) = false;
    const auto slot = std::ranges::find_if(
        container, [&](const ObjectRef& each) { return each.isActiveSelf() && each.name() == arsenal.nameOf(weapon); });
    if (slot == container.end()) return;
    slot->get<WeaponSlot>().close();
    const int freed = static_cast<int>(slot - container.begin());
    // Each later slot moves its weapon one place forward, in ascending order so that the place
    // before it has already been emptied. With rifle, grenade and TNT, losing the grenade moves
    // the TNT from slot 2 to slot 1 and closes slot 2.
    for (int later = freed + 1; later < container.count(); ++later) container[later].send("TransferirDatos", later);

    // The frame falls back to the slot before the freed one, or stays at 0 if the first was freed.
    const int before = std::max(freed - 1, 0);
    _select.setPosition(container[before].position());
    _select.send("ResetearPosion", before);
  }

  const Arsenal arsenal;
  const char* noPointer;
  List<ObjectRef> container;  // A slot is in use while it is switched on.
  ObjectRef _select;
  ObjectRef puntero;
  bool armaInicial = true;
};

class ManagerWeapon : public WeaponBar, public AmmoState {
public:
  ManagerWeapon() : WeaponBar(firstHero(), "Añade Puntero a ManagerWeapon en Canvas Armas de la GUICamera") {}
};

class ManagerWeapon2 : public WeaponBar, public Ammo2State {
public:
  ManagerWeapon2() : WeaponBar(secondHero(), "Añade Puntero2 a ManagerWeapon2 en Canvas Armas2 de la GUICamera") {}

private:
  // Outside cooperative play the second bar hides itself. The base's onCreate is left in place to
  // reset the second hero's arsenal either way.
  void onFirstFrame() override { object().setActive(RunState::cooperativo); }
};

KORDO_COMPONENT(ManagerWeapon);
KORDO_COMPONENT(ManagerWeapon2);

}  // namespace
}  // namespace kordo
