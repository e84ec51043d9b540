/*
 * Shows and edits the stored progress of the easy and the nightmare game. The store holds all the
 * state: every button writes to it and then calls RefrescarUI, which reads it again, so the panel
 * shows what was stored and not what was asked for.
 */
#include "engine/ui/text.h"
#include "foundation/flow/mission_progress.h"

namespace kordo {
namespace {

/// A tester's panel that sets the missions completed and unlocks nightmare.
class LevelHardSelector : public Component {
public:
  static void describe(Type<LevelHardSelector>& type) {
    using Self = LevelHardSelector;
    type.field("currentEasyLevelText", &Self::currentEasyLevelText);
    type.field("currentHardLevelText", &Self::currentHardLevelText);
    type.field("currentModeLevelText", &Self::currentModeLevelText);
    type.message("ChangeCurrentEasyLevel", [](Self& self) { self.stepOn(true); });
    type.message("ChangeCurrentHardLevel", [](Self& self) { self.stepOn(false); });
    type.message("ChangeCurrentLevelMode", &Self::ChangeCurrentLevelMode);
    type.message("RefrescarUI", &Self::RefrescarUI);
  }

private:
  // Finds the first mission stored as "false"; any other text counts as completed. With none left
  // it returns kFlaggedMissions + 1.
  static int currentLevel(bool easy) {
    int mission = 1;
    while (mission <= kFlaggedMissions && store().getString(completionKey(mission, easy)) != "false") ++mission;
    return mission;
  }

  static bool isNightmareOn() { return store().getString(kNightmareUnlockedKey) == "true"; }

  void onFirstFrame() override { RefrescarUI(); }

  void RefrescarUI() {
    currentEasyLevelText->setText(std::to_string(currentLevel(true)));
    currentHardLevelText->setText(std::to_string(currentLevel(false)));
    currentModeLevelText->setText(isNightmareOn() ? "True" : "False");
  }

  void stepOn(bool easy) {
    // Steps round in a circle. If kFlaggedMissions were 5, level 5 would give 5 % 6 + 1 = 6, and
    // level 6 would give 6 % 6 + 1 = 1.
    setNextMission(currentLevel(easy) % (kFlaggedMissions + 1) + 1, easy);
    RefrescarUI();
  }

  void ChangeCurrentLevelMode() {
    store().setString(kNightmareUnlockedKey, isNightmareOn() ? "false" : "true");
    RefrescarUI();
  }

  Ref<Text> currentEasyLevelText, currentHardLevelText, currentModeLevelText;
};

KORDO_COMPONENT(LevelHardSelector);

}  // namespace

}  // namespace kordo
