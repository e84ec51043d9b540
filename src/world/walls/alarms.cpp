/*
 * Sets off alarms when something crosses a trigger zone. A player entering a SirenaManager starts
 * its sound and lights, and off the easy setting its soldiers too. A HangarAlarma waits for a
 * collider tagged Caida instead, then either brings out its tank at once or tells a HangarPuerta
 * to open, which brings out the tank linked to the door. Zones and door each keep a flag that is
 * never cleared, so each works once.
 */
#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/physics/collider.h"
#include "foundation/state/run_state.h"
#include "foundation/tags.h"
#include "world/props/prop.h"

namespace kordo {
namespace {

/// An alarm light.
class Sirena : public Component {
public:
  static void describe(Type<Sirena>& type) {
    type.message("ActivarSirena", [](Sirena& light) { light.animator().setBool("sirena", true); });
    type.message("DesactivarSirena", [](Sirena& light) { light.animator().setBool("sirena", false); });
  }
};

/// A line that the hero cannot cross unnoticed. On nightmare it also calls out more soldiers.
class SirenaManager : public Component {
public:
  static void describe(Type<SirenaManager>& type) {
    type.field("sirenas", &SirenaManager::sirenas);
    type.field("enemysBasics", &SirenaManager::enemysBasics);
    // Only takes the loop away; nothing here stops the sound outright.
    type.message("AudioLoopFalse", [](SirenaManager& zone) { zone.get<AudioSource>().setLoop(false); });
  }

  void onTriggerEnter(Collider& other) override {
    // The tag is tested first, so that a bullet or an enemy passing through does not use up the
    // alarm.
    if (!other.hasTag(tag::Player) || std::exchange(_sirenas, true)) return;
    get<AudioSource>().setLoop(true);
    get<AudioSource>().play();
    sendToAll(sirenas, "ActivarSirena");
    if (RunState::easy) return;
    // A soldier with no link is skipped, so the list may have gaps.
    for (const ObjectRef& soldier : enemysBasics) setActiveIfLinked(soldier, true);
  }

private:
  List<ObjectRef> sirenas;
  List<ObjectRef> enemysBasics;

  bool _sirenas = false;
};

/// The zone before a hangar, and its warning light.
class HangarAlarma : public Component {
public:
  static void describe(Type<HangarAlarma>& type) {
    type.field("puerta", &HangarAlarma::puerta, optional);
    type.field("tanque", &HangarAlarma::tanque, optional);
    type.field("hangarConPuerta", &HangarAlarma::hangarConPuerta);
  }

  void onCreate() override {
    // Only a warning: without the door the light and sound still come on, but nothing opens.
    if (hangarConPuerta && !puerta) logWarning("Debes de añadir el objeto Hangar Puerta al Inspector");
  }

  void onTriggerEnter(Collider& other) override {
    if (!other.hasTag(tag::Caida) || std::exchange(hangarOn, true)) return;
    sprite().setEnabled(true);
    // Without a door the tank linked here comes out now. With one, this link is not used, and the
    // door's own tank counts.
    if (!hangarConPuerta) return setActiveIfLinked(tanque, true);
    get<AudioSource>().playUnlessPlaying();
    sendIfLinked(puerta, "AbrirPuerta");
  }

private:
  ObjectRef puerta;
  ObjectRef tanque;
  bool hangarConPuerta = true;

  bool hangarOn = false;
};

/// A hangar's door. Its name says which way it opens.
class HangarPuerta : public Prop {
public:
  static void describe(Type<HangarPuerta>& type) {
    type.field("tanque", &HangarPuerta::tanque, optional);
    type.message("AbrirPuerta", &HangarPuerta::AbrirPuerta);
  }

  void onCreate() override {
    if (!tanque) logWarning("Debes de añadir el objeto Enemy Tanque al Inspector");
  }

private:
  static constexpr Seconds kOpening = 2s;
  static constexpr Seconds kSettle = 0.5s;

  // A second message during or after the opening ends here, so the wait and the tank are not
  // started twice.
  Routine AbrirPuerta() {
    if (std::exchange(puertaOn, true)) co_return;
    // Each name raises its own flag in the animator. A door by another name shows no movement, yet
    // still brings out its tank after the wait.
    const Name nombrePuerta = object().name();
    if (nombrePuerta == "Hangar Puerta") animator().setBool("abrir", true);
    if (nombrePuerta == "Hangar Puerta 2") animator().setBool("abrir2", true);
    if (nombrePuerta == "Hangar Puerta 3") animator().setBool("abrir3", true);
    // The tank waits until the door has had its 2 s; the animator is stopped half a second later,
    // at 2.5 s.
    co_await wait(kOpening);
    setActiveIfLinked(tanque, true);
    stopAnimatorIn(kSettle);
  }

  ObjectRef tanque;

  bool puertaOn = false;
};

KORDO_COMPONENT(Sirena);
KORDO_COMPONENT(SirenaManager);
KORDO_COMPONENT(HangarAlarma);
KORDO_COMPONENT(HangarPuerta);

}  // namespace
}  // namespace kordo
