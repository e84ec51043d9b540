#pragma once

#include "engine/scene/component.h"

namespace kordo {

class SistemaControlMovil;

namespace power_up {
inline constexpr Name Invulnerable = "invulnerable";
inline constexpr Name Ratio = "ratio";
inline constexpr Name Speed = "speed";

inline constexpr Seconds kDuration = 10s;
}  // namespace power_up

/// The HUD's three power-up slots. A slot holds one while it is switched on.
class ManagerPowerUp : public Component {
public:
  static void describe(Type<ManagerPowerUp>& type);

  bool hasRoom() const;
  /// Stores a power-up in the first free slot, if there is one.
  void ActivarPowerUp(Name kind);
  void LiberarHueco(int slot) { huecos[slot].setActive(false); }

private:
  void onCreate() override;

  List<ObjectRef> huecos;
  ObjectRef fondoPowerUp;
  ObjectRef cartelPowerUp;
};

/// The frame around the power-up that the next press will fire.
class PowerUpSeleccionado : public Component {
public:
  static void describe(Type<PowerUpSeleccionado>& type);

  void select(int slot);
  /// Moves on to the next slot in use; with none, the frame goes.
  void Comprobar();

  bool powerUpButtonPressed = false;

private:
  void onFirstFrame() override;
  void onFrame() override;
  void AsignarRecogida(int slot) { huecoSeleccionado = slot; }
  void Recogido(ObjectRef slot);
  void SeleccionPorBoton(int slot);

  List<ObjectRef> hueco;
  int huecoSeleccionado = 0;
  Ref<SistemaControlMovil> sistemaContolMovilTarget;
};

}  // namespace kordo
