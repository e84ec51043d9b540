/*
 * Sets up the first hero for a level, reads his controls and handles boss cinematics. Creation
 * resets state shared with other components and schedules the counter and the HUD for a little
 * later; the first frame then adjusts it for a hero without weapons. One control object gives
 * movement, the other gives rolling and firing. The cinematic flag links MidLevel to the delayed
 * HUD, so that neither undoes the other.
 */
#include "hero/body/first_hero.h"

#include "engine/animation/animator.h"
#include "engine/host/host.h"
#include "foundation/input/input_interpreter.h"
#include "foundation/sound/level_music.h"
#include "foundation/sound/volume_settings.h"
#include "foundation/tags.h"
#include "hero/scenes/gag_handshake.h"
#include "services/achievement_manager.h"

namespace kordo {
namespace {

constexpr float kWalkingSpeed = 1.1f;
constexpr Seconds kClockDelay = 0.1s;

}  // namespace

PlayerPcAnimationManager::PlayerPcAnimationManager() : Hero(firstHero(), kWalkingSpeed) {}

void PlayerPcAnimationManager::describe(Type<PlayerPcAnimationManager>& type) {
  using Self = PlayerPcAnimationManager;
  type.inherit<Hero>();
  type.field("sistemaControlMovil", &Self::sistemaControlMovil);
  type.field("sistemaContolMovilTarget", &Self::sistemaContolMovilTarget);
  type.field("counterTimePref", &Self::counterTimePref);
  type.message("BossAudioOn", &Self::BossAudioOn);
  type.message("RefrescarFx", &Self::RefrescarFx);
}

PlayerPcAnimationManager& PlayerPcAnimationManager::find() {
  return firstHero().body().get<PlayerPcAnimationManager>();
}

void PlayerPcAnimationManager::onCreate() {
  Hero::onCreate();
  // These values are static and outlive a hero, so without the reset he would begin with the
  // hearts and grace period that the last one had left.
  corazonRoto = kHearts;
  balasInvulnerable = water = showingCinematic = false;
  RunState::FinNivel = false;
  RunState::pisada = true;
  RefrescarFx();
  callLater(kClockDelay, &PlayerPcAnimationManager::Consulta);
  callLater(kOpeningTime, &PlayerPcAnimationManager::ActivarGUI);
}

void PlayerPcAnimationManager::onFirstFrame() {
  if (AchievementManager::I) {
    AchievementManager::I->IncrementEvent(fmt::format("{} {} start", sceneName(), byDifficulty("easy", "nightmare")),
                                          1);
  }
  if (!hasWeapons()) putUpFists();
}

// Runs on the first frame, after onCreate has set pisada to true, so the false set here is the
// value that lasts for a hero without weapons. The pointer is turned off unless one of the two
// respawn flags is set.
void PlayerPcAnimationManager::putUpFists() {
  using Weapon = WeaponState;
  animator().setBool("puño", true);
  Weapon::_punteroOff = !RunState::respawnNivel3 && !RunState::respawnFinal3;
  Weapon::_clickDisparoActive = Weapon::mirarPuerta = Weapon::juntoPuerta = false;
  Weapon::puñetazoActivo = true;
  Weapon::puertaPrision = Weapon::enemigoPuñetazo = {};
  RunState::pisada = false;
}

void PlayerPcAnimationManager::Consulta() {
  // An object already carrying the tag is kept, so the scene does not get a second counter.
  if (!findByTag(tag::CounterTime)) spawn(counterTimePref);
  if (RunState::cooperativo) showMarker(true);
}

void PlayerPcAnimationManager::ActivarGUI() {
  // A cinematic may have begun before this delayed call. The HUD then stays hidden, and
  // MidLevel(false) brings it back.
  if (GUICamara && !showingCinematic) GUICamara.setActive(true);
}

void PlayerPcAnimationManager::onPhysicsStep() {
  Hero::onPhysicsStep();
  if (!RunState::debugVersion) return;
  const auto isHeld = [](Key key, Key onMac) {
    return input().key(key).held || (host().platform() == Platform::MacOs && input().key(onMac).held);
  };
  const bool on = isHeld(Key::KeypadPlus, Key::Digit0);
  const bool off = isHeld(Key::KeypadMinus, Key::Digit9);
  // With neither key held, immortality stays as it was last set, so a tap is enough. With both
  // held, off wins.
  if (!on && !off) return;
  for (const HeroSide& each : bothHeroes()) {
    if (each.isPlaying()) each.immortal = !off;
  }
}

// The axes take directionVector as it stands before the new reading is stored, so a reading made
// here is passed on at the next call.
void PlayerPcAnimationManager::steer() {
  axisH = directionVector.x;
  axisV = directionVector.y;
  directionVector = sistemaControlMovil->movementDirectionNormalized;
}

// Reading the request also clears it, so one press gives one roll however often this is asked.
bool PlayerPcAnimationManager::takeRollRequest() {
  return std::exchange(sistemaContolMovilTarget->downActionState, false);
}

bool PlayerPcAnimationManager::isFiring() const {
  const SistemaControlMovil& aim = *sistemaContolMovilTarget;
  return aim.autoFireActive || aim.centerTapActionState || aim.centerTapGamepadState;
}

Ref<AudioMusicLevelManager> PlayerPcAnimationManager::music() const {
  return GUICamara ? GUICamara.find<AudioMusicLevelManager>() : nullptr;
}

void PlayerPcAnimationManager::BossAudioOn() {
  if (music()) music()->PlayFinalBossMusic();
}

void PlayerPcAnimationManager::RefrescarFx() {
  RunState::__fx = storedFxLevel();
  audio().setEffectsVolume(RunState::__fx);
}

// The flag is set in both directions, before the HUD is touched, because ActivarGUI may still be
// due. The same Hold is suspended and resumed, so each true needs a later false, or he stays
// frozen.
void PlayerPcAnimationManager::MidLevel(bool state) {
  showingCinematic = state;
  if (GUICamara) GUICamara.setActive(!state);
  if (state) {
    suspend(Hold::Cinematic);
    ResetAxis();
    standIdle();
    tellCamera("OcultarPuntero");
  } else {
    resume(Hold::Cinematic);
    BossAudioOn();
    tellCamera("MostrarPuntero");
  }
}

void PlayerPcAnimationManager::PaintCanGag() { get<HeroGags>().begin(); }
Routine PlayerPcAnimationManager::PaintCanGagEnd() { return get<HeroGags>().finish(HeroGags::kShortGrace); }

KORDO_COMPONENT(PlayerPcAnimationManager);

}  // namespace kordo
