/*
 * Turns messages into the animator state of a tank's hull: its heading, its run and arming flags,
 * and its death. Death happens once and leaves the object as a wreck, with a changed tag and draw
 * order. The flag that marks it is also set by gunLost, so a hull whose gun went first ignores
 * both later aiming and a later death.
 */
#include "heavy/tanks/tank_hull.h"

#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "foundation/tags.h"
#include "heavy/damage/armour.h"

namespace kordo {

void EnemyTanqueAnimationManager::describe(Type<EnemyTanqueAnimationManager>& type) {
  using Self = EnemyTanqueAnimationManager;
  type.field("timeAnimation", &Self::timeAnimation);
  type.field("distancia", &Self::distancia);
  type.field("explosion", &Self::explosion);
  type.field("ondaExpansiva", &Self::ondaExpansiva, optional);
  describeSectorMessages<kTankPoses>(type);
  type.message("animarRun", [](Self& hull) { hull.setMotion(true, false); });
  type.message("animarArmar", [](Self& hull) { hull.setMotion(false, true); });
  type.message("animarRunOff", [](Self& hull) { hull.animator().setBool("run", false); });
  type.message("animarArmarOff", [](Self& hull) { hull.animator().setBool("armar", false); });
  type.message("enemyDead", &Self::enemyDead);
}

void EnemyTanqueAnimationManager::aim(const AimSector& sector) {
  // The test is strict, so a hero at exactly distancia leaves the pose alone too.
  if (!dead && object().distanceTo(heroToWatch()) > distancia) animator().setFloat("rotacion", sector.pose);
}

void EnemyTanqueAnimationManager::setMotion(bool running, bool arming) {
  animator().setBool("armar", arming);
  // Only the full tank has its run flag set here; other hulls change just the arming flag.
  if (object().name() == kFullTank) animator().setBool("run", running);
}

void EnemyTanqueAnimationManager::enemyDead() {
  // The flag is raised before any message goes out, so a repeated death returns here and the point
  // is scored once.
  if (std::exchange(dead, true)) return;
  object().send("RunOff");
  sprite().setOrder(kWreckOrder);
  explosion->play();
  animator().setBool("run", false);
  animator().setBool("explosion", true);
  // The animator stays on for timeAnimation, 0.4 s by default, to play the explosion, and is then
  // switched off.
  callLater(timeAnimation, [this] { animator().setEnabled(false); });
  object().setTag(tag::Finish);
  object().send("SumarPuntos", 1);
  if (object().name() == kFullTank) show(ondaExpansiva);
}

KORDO_COMPONENT(EnemyTanqueAnimationManager);

}  // namespace kordo
