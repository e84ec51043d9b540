#pragma once

#include "engine/scene/component.h"
#include "foundation/stands_its_ground.h"

namespace kordo {

class AudioSource;

/// Scenery that breaks or reacts. Each kind decides for itself what harms it; these are the steps that they share.
class Prop : public Component {
protected:
  /// Switches every collider of the object on or off.
  void setSolid(bool solid) const;
  /// The wreck needs no more animating after that long.
  void stopAnimatorIn(Seconds delay);
  void playOwnSound() const;
};

// For links that may be left empty.
void playIfLinked(const Ref<AudioSource>& source);
void setActiveIfLinked(const ObjectRef& object, bool active);
void sendIfLinked(const ObjectRef& object, Name message);
void sendToAll(const List<ObjectRef>& objects, Name message);

}  // namespace kordo
