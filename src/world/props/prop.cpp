/*
 * Implements the steps that props share, and helpers that treat an empty link as nothing to do, so
 * that callers can pass optional fields untested.
 */
#include "world/props/prop.h"

#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"

namespace kordo {

void Prop::setSolid(bool solid) const {
  for (const Ref<Collider>& collider : object().findAll<Collider>()) collider->setEnabled(solid);
}

void Prop::stopAnimatorIn(Seconds delay) {
  callLater(delay, [this] { animator().setEnabled(false); });
}

// The object must carry an AudioSource: unlike `playIfLinked`, this makes no test for one.
void Prop::playOwnSound() const { get<AudioSource>().play(); }

void playIfLinked(const Ref<AudioSource>& source) {
  if (source) source->play();
}

void setActiveIfLinked(const ObjectRef& object, bool active) {
  if (object) object.setActive(active);
}

void sendIfLinked(const ObjectRef& object, Name message) {
  if (object) object.send(message);
}

void sendToAll(const List<ObjectRef>& objects, Name message) {
  // An empty entry is skipped and the rest still get the message.
  for (const ObjectRef& object : objects) sendIfLinked(object, message);
}

}  // namespace kordo
