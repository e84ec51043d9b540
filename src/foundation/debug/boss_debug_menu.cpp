/*
 * Freezes the game, shows the boss's figures as editable text and writes them back on request.
 * Opening saves the sound, firing, pause and time settings it is about to override, then fills the
 * text fields. Accept parses the fields into the boss and closes; CloseDebugMenu closes without
 * touching the boss. A single list of field and figure pairs serves both directions.
 */
#include <charconv>

#include "engine/audio/audio.h"
#include "engine/input/input.h"
#include "engine/ui/text_field.h"
#include "foundation/debug/boss_tuning.h"
#include "foundation/state/run_state.h"
#include "foundation/state/weapon_state.h"
#include "foundation/tags.h"

namespace kordo {
namespace {

/// A menu on the key O that tunes the final boss in mid-fight.
class DebugController : public Component {
public:
  static void describe(Type<DebugController>& type) {
    type.field("debugMenu", &DebugController::debugMenu);
    type.field("pauseMenuCamera", &DebugController::pauseMenuCamera);
    type.field("bossController", &DebugController::bossController);
    type.field("txtSpeed", &DebugController::txtSpeed);
    type.field("txtWaves", &DebugController::txtWaves);
    type.field("txtMinAttackTime", &DebugController::txtMinAttackTime);
    type.field("txtMaxAttackTime", &DebugController::txtMaxAttackTime);
    type.field("txtMinSpecialTime", &DebugController::txtMinSpecialTime);
    type.field("txtMaxSpecialTime", &DebugController::txtMaxSpecialTime);
    type.field("txtMinRumbleTime", &DebugController::txtMinRumbleTime);
    type.field("txtMaxRumbleTime", &DebugController::txtMaxRumbleTime);
    type.message("OpenDebugMenu", &DebugController::OpenDebugMenu);
    type.message("CloseDebugMenu", &DebugController::CloseDebugMenu);
    type.message("Reset", &DebugController::Reset);
    type.message("Accept", &DebugController::Accept);
  }

private:
  void onFrame() override {
    // Without the _showDebug test, a second O would save the menu's own zero volume and zero time
    // scale as the values to give back.
    if (input().key(Key::O).up && !_showDebug) OpenDebugMenu();
  }

  void OpenDebugMenu() {
    setOpen(true);
    Reset();
  }

  void CloseDebugMenu() { setOpen(false); }

  /// Closing gives back what opening found: the player's volume, a gate that a scene had shut, a pause menu's pause.
  void setOpen(bool open) {
    // Must come before the lines below, which overwrite all four. Opened over a pause with time
    // scale 0, the menu closes with pausa still true and the scale still 0.
    if (open) found = {audio().listenerVolume(), WeaponState::_clickDisparoActive, RunState::pausa, timeScale()};
    _showDebug = open;
    RunState::pausa = open || found.paused;
    pauseMenuCamera.setActive(open);
    audio().setListenerVolume(open ? 0 : found.volume);
    WeaponState::_clickDisparoActive = !open && found.firingGate;
    findByTag(tag::MainCamera).send(open ? Name("HidePointerDebug") : Name("ShowPointerDebug"));
    setTimeScale(open ? 0 : found.timeScale);
    debugMenu.setActive(open);
  }

  // A template because the figures differ in type: the waves are an int, the others floats.
  // Reset's visitor takes copies and Accept's takes references, so only Accept can change the
  // boss.
  template <class Visit>
  void forEachFigure(Visit visit) {
    BossTuning& boss = *bossController;
    visit(*txtSpeed, boss.speed);
    visit(*txtWaves, boss.specialAttackWaves);
    visit(*txtMinAttackTime, boss.minAttackTime);
    visit(*txtMaxAttackTime, boss.maxAttackTime);
    visit(*txtMinSpecialTime, boss.minSpecialAttackTime);
    visit(*txtMaxSpecialTime, boss.maxSpecialAttackTime);
    visit(*txtMinRumbleTime, boss.minSpecialRumbleTime);
    visit(*txtMaxRumbleTime, boss.maxSpecialRumbleTime);
  }

  void Reset() {
    forEachFigure([](TextField& field, auto figure) { field.setText(fmt::format("{}", figure)); });
  }

  void Accept() {
    forEachFigure([](const TextField& field, auto& figure) {
      const std::string text = field.text();
      // Copied for its type, which makes from_chars parse an int for the waves and a float
      // elsewhere.
      auto typed = figure;
      const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), typed);
      // The whole text must be a number. For the waves "2.5" stops at the point and is refused;
      // empty text, trailing letters and overflow fail too, and isfinite refuses "inf" and "nan".
      // A refused field keeps its old figure while the others are still taken.
      if (error == std::errc{} && end == text.data() + text.size() && std::isfinite(typed)) figure = typed;
    });
    CloseDebugMenu();
  }

  ObjectRef debugMenu;
  ObjectRef pauseMenuCamera;
  Ref<BossTuning> bossController;
  Ref<TextField> txtSpeed, txtWaves;
  Ref<TextField> txtMinAttackTime, txtMaxAttackTime;
  Ref<TextField> txtMinSpecialTime, txtMaxSpecialTime;
  Ref<TextField> txtMinRumbleTime, txtMaxRumbleTime;
  bool _showDebug = false;

  // setOpen fills this by position, so the order here must match its list; swapping the two bools
  // would still compile.
  struct Found {
    float volume = 1;
    bool firingGate = true;
    bool paused = false;
    float timeScale = 1;
  } found;
};

KORDO_COMPONENT(DebugController);

}  // namespace

}  // namespace kordo
