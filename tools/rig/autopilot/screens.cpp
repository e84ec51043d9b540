/*
 * Presses its way through the screens around play, acting once every 1.5 seconds of idle frames.
 * In the menu it clicks the buttons for the run's choices; elsewhere it presses Enter for the
 * selected button. The caller must use reset() when something happens, or the count runs on
 * towards the limit for shows.
 */
#include "rig/autopilot/screens.h"

#include "engine/ui/ui.h"
#include "foundation/scene_names.h"
#include "rig/autopilot/hands.h"
#include "rig/frames.h"

namespace kordo::rig {
namespace {

constexpr double kSecondsBetweenPresses = 1.5;
constexpr double kSecondsToWatch = 100;  // Shows are watched to their end, unless they have none.

bool skipsAShow(const Selectable& button) { return button.object().path().find("Skip") != std::string::npos; }

}  // namespace

void Screens::work(VirtualDevices& devices) {
  if (++idleFrames_ % framesIn(kSecondsBetweenPresses) != 0 || clickOwnChoice(devices)) return;
  const Ref<Selectable> selected = ui().selected();
  // A selected skip button is left alone, except in the Inicio scene, until 100 idle seconds have
  // passed.
  const bool isAsked = selected && (!skipsAShow(*selected) || sceneName() == scene::Inicio);
  if (isAsked || idleFrames_ > framesIn(kSecondsToWatch)) tap(devices, Control::of(Key::Enter));
}

bool Screens::clickOwnChoice(VirtualDevices& devices) const {
  if (sceneName() != scene::Menu) return false;
  const Name mode = choices_.coop ? "2 Players Provisional" : Name("Jugar");
  const Name difficulty = choices_.nightmare ? "Dificultad Hard" : Name("Dificultad Easy");
  // Difficulty goes first: the mode is clicked only on a turn when no difficulty button is found.
  for (const Name name : {difficulty, mode}) {
    const ObjectRef button = findByName(name);
    if (!button) continue;
    devices.feed({Control::Kind::MousePosition}, button.get<Selectable>().screenArea().centre());
    tap(devices, Control::of(MouseButton::Left));
    return true;
  }
  return false;
}

}  // namespace kordo::rig
