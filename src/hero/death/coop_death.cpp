#include "engine/physics/collider.h"
#include "foundation/flow/scene_fade.h"
#include "foundation/scene_names.h"
#include "hero/death/hero_death.h"

namespace kordo {
namespace {

constexpr Seconds kReviveDelay = 5s;
constexpr Seconds kFuneralTime = 6s;
constexpr int kHudFuneral = 3;  // What "FadeExit" takes in place of a hero's number.

}  // namespace

Routine CoopDeath::sequence() {
  hero().guard(Hold::Death, kGodMode);
  hero().showMarker(false);
  setSolid(false);
  const HeroSide& payer = side().spareLives > 0 ? side() : side().partner();
  if (payer.spareLives > 0) {
    if (&payer != &side()) hero().showFace("muerte");
    co_await wait(kReviveDelay);
  } else {
    logInfo("No hay vidas disponibles en ningún player");
  }
  // The partner may have spent that life meanwhile.
  if (payer.spareLives > 0) {
    revive(payer);
  } else {
    co_await endRun();
  }
}

void CoopDeath::setSolid(bool solid) {
  get<Collider>().setEnabled(solid);
  hero().caida.get<Collider>().setEnabled(solid);
}

void CoopDeath::revive(const HeroSide& payer) {
  --payer.spareLives;
  get<HeroDeath>().rise();
  // A partner who is out of the game lies where he fell, perhaps far behind the camera.
  if (!side().partner().runOver) object().setPosition(side().partner().body().position());
  setSolid(true);
  hero().showMarker(true);
  hero().showFace("normal");
  hero().tellHud(payer.number == 1 ? Name("RefrescarVidas") : Name("RefrescarVidas2"));
  hero().tellHud("FadeExit", payer.number);
}

Routine CoopDeath::endRun() {
  side().runOver = true;
  get<HeroDeath>().layFlat();
  hero().caida.setActive(false);
  hero().showFace("muerte");
  if (!side().partner().runOver) {
    hero().tellCamera(hero().isFirst() ? Name("TargetPlayer2") : Name("TargetPlayer1"));
    co_return;
  }
  get<HeroDeath>().actorMuerte.setActive(true);
  hero().tellHud("FadeExit", kHudFuneral);
  hero().tellHud("AudioOffCoop");
  co_await wait(kFuneralTime);
  SceneFade::find().FadeOut();
  co_await wait(SceneFade::kDuration);
  loadScene(scene::Menu);
}

KORDO_COMPONENT(CoopDeath);

}  // namespace kordo
