/*
 * Plays a solo death from the shock to the next scene. HeroDeath::die calls settleScore and then
 * starts sequence, which runs leaveTombstone alongside its own waits and ends in FinPartida.
 * RunState::vidas chooses the path at several points and is lowered here only in FinPartida, at
 * the very end: with a life left the level loads again, without one the actor bursts and the menu
 * follows.
 */
#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "engine/storage/storage.h"
#include "foundation/checkpoints/checkpoints.h"
#include "foundation/flow/scene_fade.h"
#include "foundation/scene_names.h"
#include "foundation/tags.h"
#include "hero/death/hero_death.h"
#include "hero/death/tombstones.h"
#include "services/advertisements.h"

namespace kordo {
namespace {

constexpr Seconds kShockTime = 0.2s;
constexpr Seconds kMourningTime = 6s;
constexpr Seconds kSwellTime = 0.4s;
constexpr Seconds kSpotSearchTime = 0.6s;
constexpr Seconds kBurialTime = 1s;
constexpr Seconds kClearingDelay = 1.6s;
constexpr Seconds kRegistryLinger = 0.1s;
constexpr Vec2 kBurstSplashes[] = {{0, 0.05f}, {-0.05f, 0}, {0, 0}};

bool hasSpareLife() { return RunState::vidas > 0; }
std::string recordKey() { return sceneName().str() + byDifficulty("scoreEasy", "scoreHard"); }

void storeRecord() {
  logInfo("Se ha producido un nuveo RECORD de Puntos en = {} en {}", sceneName(), byDifficulty("Easy", "Hard"));
  store().setInt(recordKey(), RunState::score);
}

void endRun() {
  // An equal score counts here, unlike in settleScore: after that has stored 700, a final score of
  // 700 is stored again.
  if (RunState::score >= store().getInt(recordKey())) {
    storeRecord();
    if (!RunState::easy) logInfo("{}", RunState::score);
    logInfo("Se ha grabado para clip puntos en Nivel Easy Hecho True= {}", RunState::score);
  }
  if (const ObjectRef clock = findByTag(tag::CounterTime)) clock.destroy();
  loadScene(scene::Menu);
}

}  // namespace

void SoloDeath::describe(Type<SoloDeath>& type) {
  type.field("WaypointRipManager", &SoloDeath::WaypointRipManager);
  type.field("waypointRip", &SoloDeath::waypointRip);
  type.field("ripPref", &SoloDeath::ripPref);
  type.message("WayRip", &SoloDeath::WayRip);
  type.message("LimpiarLapidas", &SoloDeath::LimpiarLapidas);
  type.message("FinPartida", &SoloDeath::FinPartida);
}

// Each flag lets its checkpoint pay once, and a call pays at most one. With both flags clear, the
// first call adds respawnScore, the second respawnScoreFinal and a third nothing.
void SoloDeath::settleScore() {
  if (!std::exchange(RunState::scoreParcial1, true)) {
    RunState::score += PlayerRespawn::respawnScore;
  } else if (!std::exchange(RunState::scoreParcial2, true)) {
    RunState::score += PlayerRespawnFinal::respawnScoreFinal;
  }
  if (RunState::score <= store().getInt(recordKey())) return;
  storeRecord();
  logInfo("{}{}", byDifficulty("Se ha grabado para clip puntos= ", ""), RunState::score);
}

Routine SoloDeath::sequence() {
  WeaponState::_punteroOff = true;
  // No unguard follows in this sequence; when the level loads again, Hero::onCreate turns the shot
  // sounds back on.
  hero().guard(Hold::Death, kShield);
  hero().tellHud("BaileSonido");
  if (!hasSpareLife()) hero().tellCamera("ZoomTrueMuerteKordo");
  co_await wait(kShockTime);
  if (hasSpareLife()) hero().tellCamera("ZoomTrueMuerteKordo");
  // Started, not awaited: the tombstone takes 0.6 + 1 = 1.6 s, or 2 s with the burst, and so
  // stands before the 6 s of mourning end.
  start(leaveTombstone());
  co_await wait(kMourningTime);

  SceneFade::find().FadeOut();
  if (!hasSpareLife()) {
    if (const ObjectRef registry = findTombstoneRegistry()) registry.send("DestruirLapidas");
    callLater(kClearingDelay, &SoloDeath::LimpiarLapidas);
  }
  callLater(SceneFade::kDuration, &SoloDeath::FinPartida);
}

Routine SoloDeath::burst() {
  HeroDeath& death = get<HeroDeath>();
  death.showCinder(false);
  // Has to follow showCinder(false), which makes the hero visible.
  hero().setVisible(false);
  death.actorMuerte.setActive(true);
  Animator& actor = death.actorMuerte.get<Animator>();
  actor.setFloat("rotacion", static_cast<float>(death.opciom));
  actor.setFloat("animacionMuerte", static_cast<float>(death.opciom));
  for (const Vec2 offset : kBurstSplashes) death.bleed(offset);
  co_await wait(kSwellTime);
  actor.setBool("muerteExplosion", true);
  if (hero().GUICamara) hero().GUICamara.setActive(false);
}

Routine SoloDeath::leaveTombstone() {
  if (!hasSpareLife()) co_await burst();
  WaypointRipManager.setActive(true);
  // Gives WayRip messages time to empty the blocked spots; the first one left gets the tombstone.
  co_await wait(kSpotSearchTime);
  if (const Ref<BoxCollider> cameraBox = findByTag(tag::MainCamera).find<BoxCollider>()) cameraBox->setEnabled(false);
  co_await wait(kBurialTime);
  for (int i = 0; i < waypointRip.count(); ++i) {
    if (!waypointRip[i]) continue;
    logInfo("Instanciando Lápida en {}", i + 1);
    spawn(ripPref, waypointRip[i].position());
    co_return;
  }
  logInfo("Sin sitio Disponible");
}

void SoloDeath::WayRip(int number) {
  // Spots are numbered from 1 and emptied in place, so the numbers of the rest stay valid; a
  // number out of range is ignored.
  if (waypointRip.hasIndex(number - 1)) waypointRip[number - 1] = {};
}

void SoloDeath::LimpiarLapidas() {
  removeTombstones();
  if (const ObjectRef registry = findTombstoneRegistry()) registry.destroy(kRegistryLinger);
}

void SoloDeath::FinPartida() {
  if (const Ref<loadInterstitial> advertisement = findComponent<loadInterstitial>()) advertisement->ShowAd();
  // The check comes before the decrement: with vidas at 1 the level loads once more and leaves 0,
  // and a death at 0 ends the run.
  if (!hasSpareLife()) return endRun();
  --RunState::vidas;
  loadScene(sceneName());
  logInfo("FIN PARTIDA");
}

KORDO_COMPONENT(SoloDeath);

}  // namespace kordo
