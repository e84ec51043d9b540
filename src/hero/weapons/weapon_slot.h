#pragma once

#include "engine/graphics/sprite.h"
#include "engine/scene/component.h"
#include "hero/weapons/arsenal.h"

namespace kordo {

/// One place on a weapon bar. It takes the name of its weapon, and its first child shows the rounds left.
class WeaponSlot : public Component {
public:
  static void describe(Type<WeaponSlot>& type);

  void show(Weapon weapon);
  void close();
  /// Hands its weapon to the slot before it, and closes.
  void TransferirDatos(int ownIndex);

protected:
  explicit WeaponSlot(const HeroSide& hero) : arsenal(hero) {}

private:
  void onFrame() override { ActualizarContadorExistente(); }
  void RecibirArma(int code);
  void ActualizarContadorExistente();

  const Arsenal arsenal;
  List<Sprite> armaSpriteOff;
  List<ObjectRef> container;
  Weapon almacenValor = Weapon::Rifle;
};

}  // namespace kordo
