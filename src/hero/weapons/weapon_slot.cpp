/*
 * Shows one carried weapon with its picture and rounds. The bar fills and closes slots directly,
 * and messages let a slot receive a weapon by number or pass its own to the slot before it.
 */
#include "hero/weapons/weapon_slot.h"

#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace kordo {

void WeaponSlot::describe(Type<WeaponSlot>& type) {
  type.field("armaSpriteOff", &WeaponSlot::armaSpriteOff);
  type.field("container", &WeaponSlot::container);
  type.message("RecibirArma", &WeaponSlot::RecibirArma);
  type.message("RecogidaDatosTransferidos", &WeaponSlot::RecibirArma);
  type.message("TransferirDatos", &WeaponSlot::TransferirDatos);
  type.message("ActualizarContadorExistente", &WeaponSlot::ActualizarContadorExistente);
}

void WeaponSlot::show(Weapon weapon) {
  get<Image>().setSprite(armaSpriteOff[static_cast<int>(weapon)]);
  almacenValor = weapon;
  // The name is working data: WeaponBar finds the slot by it, and the selector takes it as the
  // weapon in hand.
  object().setName(arsenal.nameOf(weapon));
  object().setActive(true);
  object().childAt(0).setActive(weapon != Weapon::Rifle);
  // Refreshed at once, so a reused slot does not show the old weapon's count until its next frame.
  ActualizarContadorExistente();
}

void WeaponSlot::close() {
  object().childAt(0).setActive(false);
  object().setActive(false);
}

void WeaponSlot::RecibirArma(int code) {
  // The number comes from a message, so it must have a picture before it is taken as a weapon.
  if (armaSpriteOff.hasIndex(code)) show(static_cast<Weapon>(code));
}

void WeaponSlot::TransferirDatos(int ownIndex) {
  // ownIndex must be at least 1, since the first slot has none before it.
  container[ownIndex - 1].get<WeaponSlot>().show(almacenValor);
  close();
}

void WeaponSlot::ActualizarContadorExistente() {
  if (almacenValor != Weapon::Rifle) object().childAt(0).get<Text>().setNumber(arsenal.rounds(almacenValor));
}

namespace {

class ArmaObject : public WeaponSlot {
public:
  ArmaObject() : WeaponSlot(firstHero()) {}
};

class ArmaObject2 : public WeaponSlot {
public:
  ArmaObject2() : WeaponSlot(secondHero()) {}
};

KORDO_COMPONENT(ArmaObject);
KORDO_COMPONENT(ArmaObject2);

}  // namespace
}  // namespace kordo
