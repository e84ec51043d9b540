#pragma once

#include "engine/audio/audio_source.h"
#include "engine/scene/component.h"
#include "foundation/state/hero_side.h"

namespace kordo {

/// An enemy who minds where the hero is, until he dies.
class HeroWatcher : public Component {
public:
  static void describe(Type<HeroWatcher>& type) { type.field("player", &HeroWatcher::player, optional); }

protected:
  /// Takes the part of the hero with that tag, unless the scene has named another.
  void watch(Name heroTag) {
    watchedTag = heroTag;
    if (!player) player = findByTag(heroTag);
  }
  /// That part of the hero whom he minds now: Kordo's, or in co-op his partner's while Kordo is down.
  ObjectRef hero() const { return heroToWatch(player, watchedTag); }
  /// Never true while there is no hero.
  bool isHeroWithin(float range) const {
    const ObjectRef watched = hero();
    return watched && object().distanceTo(watched) < range;
  }

  ObjectRef player;  ///< Kordo's part, as found or named.
  Name watchedTag = tag::Player;
  bool _enemyDead = false;
};

/// A soldier who fires one bullet and then reloads for some whole seconds.
class Shooter : public HeroWatcher {
public:
  static void describe(Type<Shooter>& type);

protected:
  virtual void disparar();
  void fireIfLoaded();

  // The reload lasts from the first up to, but not including, the second.
  int frecuenciaMinima = 3;
  int frecuenciaMaxima = 6;

private:
  void _disparandoFalse() { _disparando = false; }

  TemplateRef enemyBullet;
  bool _disparando = false;
};

/// Switches off all of an object's colliders, so that nothing hits it or trips over it.
void switchCollidersOff(const ObjectRef& object);

/// Moves an object for this frame at `speed` units a second, never past the target.
void walkToward(const ObjectRef& walker, const ObjectRef& target, float speed);

void logIfNoCries(const List<Sound>& cries);
/// Plays one of the clips, if there are any.
void playAny(const Ref<AudioSource>& source, const List<Sound>& clips);

}  // namespace kordo
