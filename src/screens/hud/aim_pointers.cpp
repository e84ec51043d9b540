/*
 * Switches the aim pointers on request, in one of two ways. With a gamepad detected, it toggles
 * the pointer's sprite and keeps the system pointer hidden; without one, it only changes
 * WeaponState::_punteroOff. The camera's height sensors follow the first pointer in both cases.
 * The first frame hides everything, so the pointer waits for a MostrarPuntero message.
 */
#include "engine/audio/audio_source.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/input/input.h"
#include "foundation/scene_names.h"
#include "foundation/state/hero_state.h"
#include "foundation/state/pointer_state.h"
#include "foundation/state/run_state.h"
#include "foundation/state/weapon_state.h"

namespace kordo {
namespace {

/// On the main camera: shows and hides the aim pointers, and plays the score's click.
class MetodosGlobales : public Component {
public:
  static void describe(Type<MetodosGlobales>& type) {
    type.field("puntero", &MetodosGlobales::puntero, optional);
    type.field("puntero2", &MetodosGlobales::puntero2, optional);
    type.field("punteroPausa", &MetodosGlobales::punteroPausa, optional);
    type.field("coliderAlturaCamara", &MetodosGlobales::coliderAlturaCamara);
    type.field("scoreAudio", &MetodosGlobales::scoreAudio, optional);

    type.message("OcultarPuntero", &MetodosGlobales::OcultarPuntero);
    type.message("MostrarPuntero", &MetodosGlobales::MostrarPuntero);
    type.message("OcultarPuntero2", &MetodosGlobales::OcultarPuntero2);
    type.message("MostrarPuntero2", &MetodosGlobales::MostrarPuntero2);
    type.message("PunteroPausa", &MetodosGlobales::PunteroPausa);
    // Hiding the aim pointer here means bringing the system pointer back, hence the `true`.
    type.message("HidePointerDebug", [](MetodosGlobales&) { useSystemPointer(true); });
    type.message("ShowPointerDebug", [](MetodosGlobales&) { useSystemPointer(false); });
    type.message("PlayScore", &MetodosGlobales::PlayScore);
  }

  void onFirstFrame() override {
    OcultarPuntero();
    RunState::sonidoDisparos = true;
    if (coliderAlturaCamara.empty()) logInfo("Añade ColiderAlturaCamara de KOrdo al MetodosGlobales en la Camara");
  }

private:
  void OcultarPuntero() {
    if (JoystickState::mandoDetectado) {
      show(puntero, false);
      input().showSystemPointer(false);
    } else {
      WeaponState::_punteroOff = true;
    }
    for (const ObjectRef& sensor : coliderAlturaCamara) sensor.setActive(false);
  }

  void MostrarPuntero() {
    // Without a gamepad the flag stays as it is when the hero is dead or the scene is Nivel3, so a
    // show request cannot bring the pointer back there.
    if (!JoystickState::mandoDetectado) {
      if (!HeroState::_muerte && sceneName() != scene::Nivel3) WeaponState::_punteroOff = false;
    } else if (!RunState::recreativa) {
      show(puntero, true);
      input().showSystemPointer(false);
    }
    for (const ObjectRef& sensor : coliderAlturaCamara) sensor.setActive(true);
  }

  void OcultarPuntero2() {
    if (JoystickState::mandoDetectado) show(puntero2, false);
  }

  // Outside cooperative play this switches the second pointer off, so callers need not check the
  // mode first.
  void MostrarPuntero2() { show(puntero2, RunState::cooperativo); }

  // Pausing toggles whole objects, not their renderers, so a pointer that was hidden by its
  // renderer is still hidden after the pause.
  void PunteroPausa(int pause) {
    if (punteroPausa) punteroPausa.setActive(pause != 0);
    if (puntero) puntero.setActive(pause == 0);
  }

  void PlayScore() {
    if (scoreAudio) scoreAudio->play();
  }

  // Only the renderer changes and the object stays active. An unassigned pointer is skipped.
  static void show(const ObjectRef& pointer, bool shown) {
    if (pointer) pointer.get<SpriteRenderer>().setEnabled(shown);
  }

  static void useSystemPointer(bool used) {
    input().showSystemPointer(used);
    WeaponState::_punteroOff = used;
  }

  ObjectRef puntero;
  ObjectRef puntero2;
  ObjectRef punteroPausa;
  List<ObjectRef> coliderAlturaCamara;
  Ref<AudioSource> scoreAudio;
};

KORDO_COMPONENT(MetodosGlobales);

}  // namespace
}  // namespace kordo
