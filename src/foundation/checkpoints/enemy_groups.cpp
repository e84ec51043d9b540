/*
 * Switches enemies and other objects on or off to suit the checkpoint flags, the difficulty and
 * co-op play. GameManager reads the flags once, on its first frame, so a checkpoint reached
 * afterwards does not change the groups through it during that run. The smaller components each
 * settle a single condition for their own object or list.
 */
#include "foundation/checkpoints/checkpoints.h"
#include "foundation/state/run_state.h"
#include "foundation/switches.h"

namespace kordo {
namespace {

/// Chooses a level's enemy groups by the checkpoint reached and by the difficulty.
class GameManager : public Component {
public:
  static void describe(Type<GameManager>& type) {
    type.field("enemysBeforeRespawn", &GameManager::enemysBeforeRespawn, optional);
    type.field("enemyFianlRespawn", &GameManager::enemyFianlRespawn, optional);
    type.field("hardLevel", &GameManager::hardLevel, optional);
    type.field("enemigosOnTrasPrimerCP", &GameManager::enemigosOnTrasPrimerCP);
    type.field("enemigosOffTrasPrimerCP", &GameManager::enemigosOffTrasPrimerCP);
    type.field("enemigosHardTrasPrimerCP", &GameManager::enemigosHardTrasPrimerCP);
    type.field("enemigosOnTrasSegundoCP", &GameManager::enemigosOnTrasSegundoCP);
    type.field("enemigosOffTrasSegundoCP", &GameManager::enemigosOffTrasSegundoCP);
    type.field("enemigosHardTrasSegundoCP", &GameManager::enemigosHardTrasSegundoCP);
  }

private:
  using Groups = List<ObjectRef>;

  // The order settles objects that are listed twice: one in both `on` and `off` ends up off, and
  // one in `nightmareOnly` follows the difficulty whatever the other lists say. `before` may be
  // empty.
  static void toggle(ObjectRef before, const Groups& on, const Groups& off, const Groups& nightmareOnly) {
    if (before) before.setActive(false);
    setAllActive(on, true);
    setAllActive(off, false);
    setAllActive(nightmareOnly, !RunState::easy);
  }

  void onFirstFrame() override {
    logInfo("{}", object().name());
    const CheckpointFlags* level = checkpointFlagsOfScene();
    // Outside the numbered missions nothing is touched, hardLevel included.
    if (!level) return;
    if (level->mid) enemyToggleFirstCheckpoint();
    // Not an else: with both flags set, the second checkpoint's lists are applied over the first's
    // and win where they overlap. With neither set, the groups stay as the scene has them.
    if (level->late) enemyToggleSecondCheckpoint();
    if (hardLevel) hardLevel.setActive(!RunState::easy);
  }

  void enemyToggleFirstCheckpoint() {
    toggle(enemysBeforeRespawn, enemigosOnTrasPrimerCP, enemigosOffTrasPrimerCP, enemigosHardTrasPrimerCP);
  }

  void enemyToggleSecondCheckpoint() {
    toggle(enemyFianlRespawn, enemigosOnTrasSegundoCP, enemigosOffTrasSegundoCP, enemigosHardTrasSegundoCP);
  }

  ObjectRef enemysBeforeRespawn;
  Groups enemigosOnTrasPrimerCP, enemigosOffTrasPrimerCP, enemigosHardTrasPrimerCP;
  ObjectRef enemyFianlRespawn;
  Groups enemigosOnTrasSegundoCP, enemigosOffTrasSegundoCP, enemigosHardTrasSegundoCP;
  ObjectRef hardLevel;
};

/// Brings in enemies that only nightmare has.
class EasyHardControl : public Component {
public:
  static void describe(Type<EasyHardControl>& type) { type.field("enemys", &EasyHardControl::enemys); }

private:
  void onCreate() override {
    // Only switches on. In an easy game the enemies keep the state the scene gave them, so the
    // scene has to hold them inactive.
    if (!RunState::easy) setAllActive(enemys, true);
  }

  List<ObjectRef> enemys;
};

/// Keeps its object out of easy games.
class HardLevel : public Component {
  void onCreate() override {
    if (RunState::easy) object().setActive(false);
  }
};

/// Keeps its object out of one-player games.
class DetectCooperativo : public Component {
  // The reverse of Checkpoint::onFirstFrame, which takes the checkpoints out of co-op games.
  void onFirstFrame() override {
    if (!RunState::cooperativo) object().setActive(false);
  }
};

KORDO_COMPONENT(GameManager);
KORDO_COMPONENT(EasyHardControl);
KORDO_COMPONENT(HardLevel);
KORDO_COMPONENT(DetectCooperativo);

}  // namespace

}  // namespace kordo
