/*
 * Gives soldiers their shot and reload, with small helpers for walking, dying and crying out.
 * fireIfLoaded fires only while _disparando is down; disparar raises it, and a delayed call lowers
 * it again. A derived soldier may override disparar, and then both the message and fireIfLoaded
 * reach his version.
 */
#include "soldiers/troops/shooter.h"

#include "engine/animation/animator.h"
#include "engine/physics/collider.h"

namespace kordo {

void Shooter::describe(Type<Shooter>& type) {
  type.inherit<HeroWatcher>();
  type.field("enemyBullet", &Shooter::enemyBullet);
  type.message("disparar", &Shooter::disparar);
  type.message("_disparandoFalse", &Shooter::_disparandoFalse);
}

// Does not look at _disparando, so the message fires even during a reload. With the default limits
// of 3 and 6, the reload takes 3, 4 or 5 seconds.
void Shooter::disparar() {
  _disparando = true;
  spawn(enemyBullet, position(), 0);
  // A soldier who is switched off meanwhile must not come back with an empty rifle.
  const Seconds reload(static_cast<float>(randomInt(frecuenciaMinima, frecuenciaMaxima)));
  callLater(reload, &Shooter::_disparandoFalse, OnSwitchOff::Continue);
  const Ref<Animator> animador = object().find<Animator>();
  if (animador && animador->hasParameter("retroceso")) animador->setTrigger("retroceso");
}

void Shooter::fireIfLoaded() {
  if (!_disparando) disparar();
}

void switchCollidersOff(const ObjectRef& object) {
  for (const Ref<Collider>& collider : object.findAll<Collider>()) collider->setEnabled(false);
}

void walkToward(const ObjectRef& walker, const ObjectRef& target, float speed) {
  walker.setPosition(moveTowards(walker.position(), target.position(), speed * frameSeconds()));
}

void logIfNoCries(const List<Sound>& cries) {
  if (cries.empty()) logInfo("Debes Añadir los Clip de Audio Muerte en el Inspector");
}

void playAny(const Ref<AudioSource>& source, const List<Sound>& clips) {
  if (source && !clips.empty()) source->play(clips.pick());
}

}  // namespace kordo
