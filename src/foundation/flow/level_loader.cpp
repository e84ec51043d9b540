/*
 * Moves the game from one scene to the next and resets the mission's counters on the way. On a
 * fading exit StartFadeOut hooks LoadLevel to the scene's SceneFade and starts it, and the fade's
 * own event then loads levelName. Of the small components below, the two animator listeners go
 * through the tagged CargarNivel, while the others load a scene by themselves. They share their
 * progress with the levels through RunState and HeroState.
 */
#include "foundation/flow/level_loader.h"

#include "engine/animation/animator.h"
#include "engine/audio/audio.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/ui/image.h"
#include "foundation/checkpoints/checkpoints.h"
#include "foundation/flow/scene_fade.h"
#include "foundation/scene_names.h"
#include "foundation/sound/volume_settings.h"
#include "foundation/state/hero_state.h"
#include "foundation/state/run_state.h"
#include "foundation/tags.h"

namespace kordo {

// The crate list gets one false per crate, so a count of 3 gives three crates not yet taken. A
// negative count is raised to 0 first and gives an empty list.
void resetLevelProgress(int extraLifeCrates) {
  RunState::minutosNivelActual = RunState::segundosNivelActual = RunState::score = 0;
  RunState::cajonVidaCogidoNivel.assign(std::max(extraLifeCrates, 0), false);
  RunState::scoreParcial1 = RunState::scoreParcial2 = false;
  PlayerRespawn::respawnScore = PlayerRespawnFinal::respawnScoreFinal = 0;
}

void CargarNivel::describe(Type<CargarNivel>& type) {
  type.field("levelName", &CargarNivel::levelName);
  type.field("numeroVidasExtrasNivel", &CargarNivel::numeroVidasExtrasNivel);
  type.field("startsMission", &CargarNivel::startsMission);
  type.message("StartFadeOut", &CargarNivel::StartFadeOut);
  type.message("Salida", &CargarNivel::Salida);
  type.message("CargarNivelNoFade", &CargarNivel::CargarNivelNoFade);
}

CargarNivel& CargarNivel::find() { return findByTag(tag::LevelLoader).get<CargarNivel>(); }

void CargarNivel::onFirstFrame() {
  if (startsMission) resetLevelProgress(numeroVidasExtrasNivel);
  restoreMasterVolume();
  input().showSystemPointer(false);
}

void CargarNivel::onFrame() {
  // The volume falls by one unit a second, so from 1 it reaches 0 halfway through the two-second
  // fade.
  if (salida) audio().setListenerVolume(audio().listenerVolume() - frameSeconds());
}

void CargarNivel::StartFadeOut() {
  logInfo("Start fade out...");
  // The exchange lets the first call through and turns back later ones. Otherwise a second trigger
  // would hook LoadLevel up again and restart the fade.
  if (std::exchange(_fadeOut, true)) return;
  SceneFade& fade = SceneFade::find();
  fade.onFadeOut.add(this, &CargarNivel::LoadLevel);
  fade.FadeOut();
}

void CargarNivel::LoadLevel() {
  logInfo("Loading level...");
  // Unhooked before the load starts, so another fade-out in this scene cannot ask for the level
  // twice.
  SceneFade::find().onFadeOut.remove(this, &CargarNivel::LoadLevel);
  loadSceneAsync(levelName);
}

void CargarNivel::Salida() {
  // The flag is set even if a fade is already running, so Salida after StartFadeOut still adds the
  // falling sound.
  StartFadeOut();
  salida = true;
}

void CargarNivel::CargarNivelNoFade() {
  logInfo("Loading level (no fade)");
  loadSceneAsync(levelName);
}

namespace {

/// Starts a mission afresh and goes straight on, with no fade.
class CargarNivel2 : public Component {
public:
  static void describe(Type<CargarNivel2>& type) {
    type.field("levelName", &CargarNivel2::levelName);
    type.field("numeroVidasExtrasNivel", &CargarNivel2::numeroVidasExtrasNivel);
    type.field("cargarScena", &CargarNivel2::cargarScena);
  }

private:
  static constexpr Seconds kLoadDelay = 0.1s;

  // Beyond the shared reset, this clears the death, boss, level-end and respawn flags, which
  // resetLevelProgress leaves alone.
  void onCreate() override {
    resetLevelProgress(numeroVidasExtrasNivel);
    HeroState::_muerte = RunState::bossNivel = RunState::FinNivel = false;
    RunState::respawnNivel1 = RunState::respawnNivel2 = RunState::respawnNivel3 = false;
    RunState::respawnFinal = RunState::respawnFinal2 = false;
    callLater(kLoadDelay, &CargarNivel2::CargarNivelSiguiente);
  }

  void onFirstFrame() override { restoreMasterVolume(); }

  void CargarNivelSiguiente() {
    // With cargarScena false, its default, the component only resets the state and the scene
    // stays.
    if (cargarScena) loadSceneAsync(levelName);
  }

  SceneName levelName;
  int numeroVidasExtrasNivel = 0;
  bool cargarScena = false;
};

/// Leaves the scene when the studio's logo has played.
class LogoStateController : public Component, public AnimatorListener {
  void onStateExit(Name state) override {
    if (state == "Logo BQ Invertido") CargarNivel::find().StartFadeOut();
  }
};

/// Leaves the credits when their last picture has played.
class EndCreditsStateController : public Component, public AnimatorListener {
  void onStateExit(Name state) override {
    // The picture is hidden at the end of each state, not just the last one.
    get<Image>().setEnabled(false);
    if (state == "EndCreditsImage") CargarNivel::find().StartFadeOut();
  }
};

/// A way out to the menu.
class PuertaMuroTrigger : public Component {
public:
  static void describe(Type<PuertaMuroTrigger>& type) {
    type.field("sceneFade", &PuertaMuroTrigger::sceneFade, optional);
  }

private:
  void onCreate() override {
    if (!sceneFade) logInfo("Añade SceneFade a Puerta Muro");
  }

  void onTriggerEnter(Collider& other) override {
    // The tag is tested first, so another collider passing through does not use up hecho. After
    // that only the player's first entry counts.
    if (!other.hasTag(tag::Player) || std::exchange(hecho, true)) return;
    if (sceneFade) sceneFade.send("FadeOut", SceneFade::kWithLoadingPicture);
    // A timer of the fade's length leads to the menu, not the fade's event, so the door also works
    // when sceneFade is not set.
    callLater(SceneFade::kDuration, &PuertaMuroTrigger::SceneFadeReturn);
  }

  void SceneFadeReturn() { loadScene(scene::Menu); }

  ObjectRef sceneFade;
  bool hecho = false;
};

/// Goes straight to the first mission.
class LoadSceneName : public Component {
  void onFirstFrame() override { loadScene(scene::Nivel1); }
};

KORDO_COMPONENT(CargarNivel);
KORDO_COMPONENT(CargarNivel2);
KORDO_COMPONENT(LogoStateController);
KORDO_COMPONENT(EndCreditsStateController);
KORDO_COMPONENT(PuertaMuroTrigger);
KORDO_COMPONENT(LoadSceneName);

}  // namespace

}  // namespace kordo
