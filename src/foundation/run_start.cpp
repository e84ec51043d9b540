/*
 * Prepares the store and RunState for a new run. Stored progress, volumes and language are kept
 * where they exist and filled in where they don't, while the run's own flags are overwritten each
 * time.
 */
#include "foundation/run_start.h"

#include "engine/host/host.h"
#include "engine/scene/template_loading.h"
#include "engine/storage/storage.h"
#include "foundation/checkpoints/checkpoints.h"
#include "foundation/flow/level_loader.h"
#include "foundation/scene_names.h"
#include "foundation/sound/volume_settings.h"
#include "foundation/state/run_state.h"

namespace kordo {

void storeFirstRunSettings() {
  // The marker keeps later starts from overwriting volumes that the player has changed.
  if (store().getString("_music") == "hechoMusic") return;
  store().setString("_music", "hechoMusic");
  store().setFloat("music", 1);
  store().setFloat("fx", 1);
}

void resetRun(int spareLives, bool arcadeAiming) {
  using Run = RunState;
  for (const CheckpointFlags& level : checkpointFlags()) level.mid = level.late = false;
  // Only fills a gap, so a new run keeps the mission already reached.
  if (store().getString("mision").empty()) store().setString("mision", "nivel0");
  Run::cajonVidaCogidoNivel = {false};
  Run::vidas = Run::vidas2 = spareLives;
  Run::easy = Run::pisada = Run::sonidoDisparos = true;
  Run::bossNivel = Run::FinNivel = Run::cooperativo = false;
  Run::_golpeEspecial = Run::invulnerable = Run::ratio = Run::speed = Run::speed2 = false;
  Run::nombreNivel = scene::Nivel1Intro2;
  Run::recreativa = arcadeAiming;
}

void chooseLanguage() {
  // Replaces the stored choice, so English remains stored even after forceEnglish is switched off.
  if (RunState::forceEnglish) store().setInt("idioma", kEnglish);
  if (!store().has("idioma")) {
    const std::string& language = host().systemLanguage();
    // A system set to "de", for example, gets English.
    store().setInt("idioma", language == "fr" ? kFrench : language == "es" ? kSpanish : kEnglish);
    RunState::susurroOn = false;
  }
  const int stored = store().getInt("idioma", kEnglish);
  // An unknown stored index, such as 7, is read as English but left in the store.
  RunState::idioma = stored == kSpanish || stored == kFrench ? stored : kEnglish;
}

void skipToPlay(RunChoices choices) {
  storeFirstRunSettings();
  spawn(loadTemplate("services/direct_start"));
  resetRun(kDefaultSpareLives, false);
  chooseLanguage();
  resetLevelProgress(kMostLifeCrates);
  RunState::__music = storedMusicLevel();
  RunState::__fx = storedFxLevel();
  RunState::mobile = host().platform() == Platform::Android;
  // The choices have to follow resetRun(), which sets easy to true and cooperativo to false.
  RunState::easy = !choices.nightmare;
  RunState::cooperativo = choices.coop;
}

}  // namespace kordo
