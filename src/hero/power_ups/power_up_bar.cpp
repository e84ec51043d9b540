/*
 * Runs the HUD's row of power-up slots and the frame that marks one of them. ActivarPowerUp
 * switches on the first free slot and tells it its kind; the slot then calls select, which moves
 * the frame there and tells the slots which one is chosen. When a slot is freed, or the player
 * asks for the next, Comprobar looks for another in use. A slot's active state is the sole record
 * of its being in use.
 */
#include "hero/power_ups/power_up_bar.h"

#include "foundation/input/input_interpreter.h"
#include "foundation/state/run_state.h"

namespace kordo {
namespace {

// The slot turns this into its picture with animation % 3 + 1, so ratio gives 2, speed 3 and
// invulnerable 1.
int animationOf(Name kind) {
  if (kind == power_up::Ratio) return 1;
  return kind == power_up::Speed ? 2 : 3;
}

}  // namespace

void ManagerPowerUp::describe(Type<ManagerPowerUp>& type) {
  type.field("huecos", &ManagerPowerUp::huecos);
  type.field("fondoPowerUp", &ManagerPowerUp::fondoPowerUp);
  type.field("cartelPowerUp", &ManagerPowerUp::cartelPowerUp);
  type.message("ActivarPowerUp", &ManagerPowerUp::ActivarPowerUp);
  type.message("LiberarHueco", &ManagerPowerUp::LiberarHueco);
}

// A slot refuses to fire a kind whose flag is set, so a flag left over from before would block it.
void ManagerPowerUp::onCreate() { RunState::invulnerable = RunState::ratio = RunState::speed = false; }

bool ManagerPowerUp::hasRoom() const { return !std::ranges::all_of(huecos, &ObjectRef::isActiveSelf); }

void ManagerPowerUp::ActivarPowerUp(Name kind) {
  const auto slot = std::ranges::find(huecos, false, &ObjectRef::isActiveSelf);
  if (slot == huecos.end()) return;
  logInfo("{}", slot - huecos.begin());
  slot->setActive(true);
  slot->send("ActivarAnimador", animationOf(kind));
  slot->send("GestionarPowerUpOn", kind);
  fondoPowerUp.setActive(false);  // A sign that is still up starts its time afresh.
  fondoPowerUp.setActive(true);
  cartelPowerUp.send("NombrePowerUp", kind);
}

void PowerUpSeleccionado::describe(Type<PowerUpSeleccionado>& type) {
  using Self = PowerUpSeleccionado;
  type.field("hueco", &Self::hueco);
  type.message("AsignarRecogida", &Self::AsignarRecogida);
  type.message("Recogido", &Self::Recogido);
  type.message("Comprobar", &Self::Comprobar);
  type.message("SeleccionPorBoton", &Self::SeleccionPorBoton);
}

void PowerUpSeleccionado::onFirstFrame() { sistemaContolMovilTarget = SistemaControlMovil::findAimInstance(); }

void PowerUpSeleccionado::onFrame() {
  // Clearing the state as it is read makes one press move the frame once.
  if (sistemaContolMovilTarget && std::exchange(sistemaContolMovilTarget->leftActionState, false)) Comprobar();
}

void PowerUpSeleccionado::select(int slot) {
  huecoSeleccionado = slot;
  object().setPosition(hueco[slot].position());
  for (const ObjectRef& each : hueco) each.send("HuecoSeleccionado", slot);
}

void PowerUpSeleccionado::Comprobar() {
  // Starts after the current slot and tries that one last: with three slots and slot 1 chosen, the
  // order is 2, 0, 1.
  for (int ahead = 1; ahead <= hueco.count(); ++ahead) {
    const int slot = (huecoSeleccionado + ahead) % hueco.count();
    if (hueco[slot].isActiveSelf()) return select(slot);
  }
  object().setActive(false);
}

void PowerUpSeleccionado::Recogido(ObjectRef slot) {
  hueco[huecoSeleccionado] = slot;
  select(huecoSeleccionado);
}

void PowerUpSeleccionado::SeleccionPorBoton(int slot) {
  if (!sistemaContolMovilTarget->claimButtonPress()) return;
  select(slot);
  powerUpButtonPressed = true;
}

KORDO_COMPONENT(ManagerPowerUp);
KORDO_COMPONENT(PowerUpSeleccionado);

}  // namespace kordo
