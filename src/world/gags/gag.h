#pragma once

#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/physics/collider.h"
#include "hero/body/first_hero.h"

namespace kordo {

inline PlayerPcAnimationManager& theHero() { return PlayerPcAnimationManager::find(); }
/// Whether those are the feet of a living Kordo.
bool isKordo(const Collider& other);
/// The same, unless he is rolling.
bool isKordoOnFoot(const Collider& other);
/// Ends a scene at once: he is seen, moves and fires again, and can be hurt.
void giveKordoBack(Hold holder = Hold::Gag);
void unlockAchievement(const std::string& key);
/// Turns a figure that is drawn facing right. Its bubbles stay readable.
void turnTowards(ObjectRef figure, Vec2 point);
/// Switches an object on afresh, so that its animation and sound start over.
void popUp(ObjectRef object);

/// A comic scene told in speech bubbles. A bubble keeps its last line up until the scene hides it, so the speakers
/// stand far enough apart for their bubbles to be read side by side. It never plays in co-op.
class Gag : public Component {
public:
  static void describe(Type<Gag>& type);

  void onEnable() override;

protected:
  /// Zooms in on the hero.
  void closeIn() const;
  /// Offers the skip button.
  void raiseCurtain();
  /// Stops the scene wherever it is, and takes its bubble, voice, skip button and zoom away.
  void dropCurtain();
  bool isPlaying() const { return playing; }
  /// Puts the actor where the hero is. He only shows if the hero is hidden.
  void bringOnActor() const;

  /// Pops the bubble up, gives it the line a physics step later, speaks it, cues the cast with its number, and then
  /// waits for the time given.
  Routine say(ObjectRef bubble, int picture, Seconds time = 0s);
  /// Gives the bubble its line at once.
  void show(ObjectRef bubble, int picture);
  void hideBubble(ObjectRef bubble);
  void hideBubbles();

  ObjectRef actor;
  ObjectRef skipButton;
  Ref<AudioSource> voice;

private:
  static constexpr int kCurtainCue = 99;

  void cue(int line) const;

  List<Sprite> spriteSP, spriteEN;
  List<Sound> voices;        // One for each picture, or none.
  List<Ref<Animator>> cast;  // Each has the int "linea".
  std::vector<ObjectRef> shownBubbles;
  bool playing = false;
};

}  // namespace kordo
