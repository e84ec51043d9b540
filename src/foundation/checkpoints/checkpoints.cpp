/*
 * Carries a level's two checkpoints across a death. Touching one sets its flag in RunState and
 * records the score; when the components are next created, onCreate reads both and puts the hero
 * and the score back. The flags are found by name in a table of references, so a write through the
 * table changes RunState itself. The late flag outranks the mid one: once it is set, PlayerRespawn
 * leaves hero and score to PlayerRespawnFinal. In co-op the checkpoints switch themselves off on
 * their first frame.
 */
#include "foundation/checkpoints/checkpoints.h"

#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "foundation/camera/camera_follow.h"
#include "foundation/scene_names.h"
#include "foundation/sound/level_music.h"
#include "foundation/state/hero_side.h"
#include "foundation/state/run_state.h"
#include "foundation/switches.h"
#include "foundation/tags.h"

namespace kordo {
namespace {

constexpr Seconds kCheerTime = 2s;
constexpr Seconds kMidFaceDelay = 5s;
constexpr Seconds kLateFaceDelay = 3s;
// Only the mid checkpoint asks for this; the late one calls cheer however early it is reached.
constexpr Seconds kEarliestCheer = 3s;
constexpr Seconds kPrisonExitTime = 2.2s;
constexpr Seconds kFreeCameraDelay = 0.2s;

// Searches by either name, as `which` picks the member to compare. The result points into a static
// table, so it may be kept; it is null for a name that no row has.
const CheckpointFlags* flagsNamed(Name CheckpointFlags::*which, Name name) {
  const auto found = std::ranges::find(checkpointFlags(), name, which);
  return found == checkpointFlags().end() ? nullptr : &*found;
}

}  // namespace

// Row order matters: checkpointFlagsOfScene takes mission n from index n - 1. The last two members
// are references, which is why a caller holding a const row can still set mid and late.
const std::array<CheckpointFlags, 6>& checkpointFlags() {
  static const std::array<CheckpointFlags, 6> levels{{
      {1, "respawnNivel1", "respawnFinal", RunState::respawnNivel1, RunState::respawnFinal},
      {2, "respawnNivel2", "respawnFinal2", RunState::respawnNivel2, RunState::respawnFinal2},
      {3, "respawnNivel3", "respawnFinal3", RunState::respawnNivel3, RunState::respawnFinal3},
      {4, "respawnNivel4", "respawnFinal4", RunState::respawnNivel4, RunState::respawnFinal4},
      {5, "respawnNivel5", "respawnFinal5", RunState::respawnNivel5, RunState::respawnFinal5},
      {6, "respawnNivel6", "respawnFinal6", RunState::respawnNivel6, RunState::respawnFinal6},
  }};
  return levels;
}

const CheckpointFlags* checkpointFlagsOfScene() {
  // Mission 3 gives index 2. The index is not checked against the six rows, so a seventh mission
  // needs its row here first.
  const int mission = scene::missionNumber(sceneName());
  return mission == 0 ? nullptr : &checkpointFlags()[mission - 1];
}

void Checkpoint::describe(Type<Checkpoint>& type) {
  type.field("checkPoint1", &Checkpoint::checkPoint1);
  type.field("respawnAudio", &Checkpoint::respawnAudio);
  type.field("interiorPrisionNivel3", &Checkpoint::interiorPrisionNivel3, optional);
  type.field("interiorPrisionNivel3Hard", &Checkpoint::interiorPrisionNivel3Hard, optional);
  type.field("exteriorPrisionNivel3", &Checkpoint::exteriorPrisionNivel3, optional);
  type.field("exteriorPrisionNivel3Hard", &Checkpoint::exteriorPrisionNivel3Hard, optional);
  type.field("_enemyGroupRespawn", &Checkpoint::_enemyGroupRespawn);
  type.field("_enemyGroupRespawnInactive", &Checkpoint::_enemyGroupRespawnInactive);
}

void Checkpoint::onFirstFrame() {
  if (RunState::cooperativo) object().setActive(false);
}

// Called from onCreate of the checkpoint in force. The mission comes from that checkpoint's
// configured name, not from the scene, so the name also decides which special steps run here.
void Checkpoint::bringHeroBack(const CheckpointFlags& level, ObjectRef respawnPoint) {
  if (level.mission == 1) {
    setAllActive(_enemyGroupRespawn, true);
    setAllActive(_enemyGroupRespawnInactive, false);
  }
  findByTag(tag::Player).setPosition(respawnPoint.position());
  if (level.mission == 3) start(leavePrison());
}

Routine Checkpoint::leavePrison() {
  setAllActive({interiorPrisionNivel3, interiorPrisionNivel3Hard}, false);
  setAllActive({exteriorPrisionNivel3, exteriorPrisionNivel3Hard}, true);
  // Back outside, the yard has the tune it had when he first stepped out into it.
  for (const Ref<AudioMusicLevelManager>& music : findComponents<AudioMusicLevelManager>()) music->CambiarMusicaFondo();
  co_await wait(kPrisonExitTime);
  firstHero().letGo(Hold::Opening);  // The prison's opening scene is left out.
}

// Runs only when a flag goes from false to true. After a death the flag is already true, so
// ChekpointControl sets the same "izar" switch on its pole instead.
void Checkpoint::hoistFlag() {
  respawnAudio->play();
  checkPoint1.get<Animator>().setBool("izar", true);
}

// Runs as a delayed call, 5 seconds after creation for the mid checkpoint and 3 for the late one.
// Until then kordoCara is empty and cheer does nothing.
void Checkpoint::CargarKordoCara() { kordoCara = findByTag(tag::KordoCara); }

void Checkpoint::cheer() {
  if (!kordoCara) return;
  kordoCara.send("ManagerCara", "alegre");
  callLater(kCheerTime, &Checkpoint::PararAlegria);
}

void Checkpoint::PararAlegria() { kordoCara.send("ManagerCara", "normal"); }

void PlayerRespawn::describe(Type<PlayerRespawn>& type) {
  type.inherit<Checkpoint>();
  type.field("nombreRespawnNivel", &PlayerRespawn::nombreRespawnNivel);
  type.field("_respawnPlayer", &PlayerRespawn::_respawnPlayer, optional);
  type.field("cameraTr", &PlayerRespawn::cameraTr, optional);
}

void PlayerRespawn::onCreate() {
  // Scheduled ahead of the returns below, so the face is looked up whichever of them is taken.
  callLater(kMidFaceDelay, &PlayerRespawn::CargarKordoCara);
  if (!_respawnPlayer) _respawnPlayer = findByTag(tag::Respawn);
  const CheckpointFlags* level = flagsNamed(&CheckpointFlags::midName, nombreRespawnNivel);
  if (!level) return logInfo("Este nivel no está configurado");
  if (level->late) return;  // Even if he has since walked back past this one.
  // Without the flag the level begins at 0. With it the recorded score returns: touch the
  // checkpoint at 1200, die at 1500, and play resumes at 1200.
  RunState::score = level->mid ? respawnScore : 0;
  if (!level->mid) return;
  bringHeroBack(*level, _respawnPlayer);
  if (level->mission == 5 && cameraTr) cameraTr.setPosition(_respawnPlayer.position());
}

void PlayerRespawn::onTriggerEnter(Collider& other) {
  if (!other.hasTag(tag::Caida)) return;
  const CheckpointFlags* level = flagsNamed(&CheckpointFlags::midName, nombreRespawnNivel);
  if (!level) return logInfo("No está configurado");
  // Has to be read before the exchange below. In mission 1 level->mid is respawnNivel1 itself, so
  // a later reading would always be true and there would be no cheer.
  const bool seenItBefore = RunState::respawnNivel1 || RunState::respawnNivel6 || RunState::respawnFinal6;
  if (gameTime() > kEarliestCheer && !seenItBefore) cheer();
  // The exchange yields the old value, so a repeated touch neither hoists the flag nor sends
  // "Respawn" again, but still reaches the score below.
  if (!std::exchange(level->mid, true)) {
    hoistFlag();
    findByTag(tag::Player).send("Respawn");
  }
  // Zero stands for "nothing recorded yet". A first touch at 700 fixes 700, and coming back with
  // 900 changes nothing.
  if (respawnScore != 0) return;
  respawnScore = RunState::score;
  if (level->mission == 1) logInfo("Puntos de Respawn = {}", respawnScore);
}

void PlayerRespawnFinal::describe(Type<PlayerRespawnFinal>& type) {
  type.inherit<Checkpoint>();
  type.field("nombreRespawnFinal", &PlayerRespawnFinal::nombreRespawnFinal);
  type.field("respawnPlayer", &PlayerRespawnFinal::respawnPlayer, optional);
  type.field("parallaxBox", &PlayerRespawnFinal::parallaxBox, optional);
  type.field("colider", &PlayerRespawnFinal::colider);
}

void PlayerRespawnFinal::onCreate() {
  const bool inMission1 = sceneName() == scene::Nivel1;
  if (inMission1) montania = findByName("Montania");
  if (!respawnPlayer) respawnPlayer = findByTag(tag::FinalRespawn);
  const CheckpointFlags* level = flagsNamed(&CheckpointFlags::lateName, nombreRespawnFinal);
  // PlayerRespawn leaves the score alone when late is set, and this block leaves it alone when
  // late is not, so either onCreate may run first.
  if (level && level->late) {
    bringHeroBack(*level, respawnPlayer);
    RunState::score = respawnScoreFinal;
    if (level->mission == 1) logInfo("Cargado Score en RespawnFinal");
    if (inMission1) callLater(kFreeCameraDelay, &PlayerRespawnFinal::RespawnZone);
  }
  callLater(kLateFaceDelay, &PlayerRespawnFinal::CargarKordoCara);
  if (inMission1 && parallaxBox) parallaxBox.setActive(true);
}

/// Leaves the mountain pass as walking through it would have.
void PlayerRespawnFinal::RespawnZone() {
  if (montania) montania.setActive(false);
  CameraFollowAction::followTotal = true;
  findByTag(tag::MainCamera).send("CamaraLibreTrue");
  for (const Ref<Collider>& collider : colider) collider->setEnabled(false);
}

void PlayerRespawnFinal::onTriggerEnter(Collider& other) {
  const CheckpointFlags* level = flagsNamed(&CheckpointFlags::lateName, nombreRespawnFinal);
  // The exchange must stay last. Short-circuiting keeps other colliders from marking the
  // checkpoint as reached, and keeps a null level from being dereferenced.
  if (!other.hasTag(tag::Caida) || !level || std::exchange(level->late, true)) return;
  // Walking back over the mid checkpoint can set this again, so code that reads both flags has to
  // let late win.
  level->mid = false;
  hoistFlag();
  cheer();
  if (respawnScoreFinal != 0) return;
  respawnScoreFinal = RunState::score;
  if (level->mission == 1) logInfo("Puntos de RespawnFinal = {}", respawnScoreFinal);
}

KORDO_COMPONENT(PlayerRespawn);
KORDO_COMPONENT(PlayerRespawnFinal);

}  // namespace kordo
