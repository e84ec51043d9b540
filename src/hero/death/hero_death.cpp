/*
 * Puts a hero into and out of the dead state. The die method collapses him and then hands over to
 * the co-op or solo sequence on the same object; rise reverses the flags, poses and holds for a
 * co-op revival. The pose number is kept so that the solo ending can show the same one.
 */
#include "hero/death/hero_death.h"

#include "engine/animation/animator.h"
#include "engine/graphics/sprite_renderer.h"

namespace kordo {
namespace {

constexpr int kDeathPoses = 8;
constexpr int kCorpseOrder = 1;
constexpr int kAshesOrder = 4;

}  // namespace

void HeroDeath::describe(Type<HeroDeath>& type) {
  type.field("actorMuerte", &HeroDeath::actorMuerte);
  type.field("actorMuerteOnaExpansiva", &HeroDeath::actorMuerteOnaExpansiva);
  type.field("sangrePrefab", &HeroDeath::sangrePrefab);
  type.field("muerteAudio", &HeroDeath::muerteAudio);
  type.field("muertesVarias", &HeroDeath::muertesVarias);
  type.message("MuertePlayerConEasy", &HeroDeath::MuertePlayerConEasy);
}

/// Death whatever the hearts, as under a tank.
void HeroDeath::MuertePlayerConEasy() {
  if (hero().canBeHurt()) return die();
  // Only a dead hero's checkpoint score is settled: one whom the bump leaves standing earns nothing by it.
  if (!RunState::cooperativo && side().dead) get<SoloDeath>().settleScore();
}

// Does not ask canBeHurt, so the caller has to: a second call would start a second sequence beside
// the first.
void HeroDeath::die() {
  collapse();
  if (RunState::cooperativo) {
    start(get<CoopDeath>().sequence());
  } else {
    if (RunState::easy) hero().showFace("muerte");
    get<SoloDeath>().settleScore();
    start(get<SoloDeath>().sequence());
  }
}

void HeroDeath::collapse() {
  hero().seize(Hold::Death);
  side().dead = true;
  bleed();
  if (!muerteAudio->isPlaying()) muerteAudio->play(muertesVarias.pick());
  opciom = randomInt(1, kDeathPoses + 1);
  animator().setFloat("animacionMuerte", static_cast<float>(opciom));
  animator().setBool("idle", false);
  animator().setBool("muerte", true);
}

void HeroDeath::rise() {
  animator().setBool("muerte", false);
  hero().standIdle();
  showCinder(false);
  // The dead flag has to be cleared before releaseAll, which gives the weapons back only to a hero
  // in control.
  side().dead = side().heldByCrocodile = false;
  hero().releaseAll();  // Nothing that held him when he died holds him now.
}

void HeroDeath::bleed(Vec2 offset) const { spawn(sangrePrefab, position() + offset); }

void HeroDeath::showCinder(bool shown) {
  Animator& cinder = actorMuerteOnaExpansiva.get<Animator>();
  cinder.setBool("muerte", shown);
  cinder.setBool("reiniciar", !shown);
  // Hero and cinder swap places, so passing false also makes the hero's own sprite visible again.
  hero().setVisible(!shown);
}

void HeroDeath::layFlat() {
  sprite().setOrder(kCorpseOrder);
  actorMuerteOnaExpansiva.get<SpriteRenderer>().setOrder(kAshesOrder);
}

KORDO_COMPONENT(HeroDeath);

}  // namespace kordo
