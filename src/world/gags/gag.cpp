/*
 * Holds the stagecraft that the gags share: tests for who walked in, the return of control to the
 * hero, and the curtain, bubbles, voice and cues of a scene. A scene opens with raiseCurtain,
 * speaks through say, and closes with dropCurtain, which undoes what the others put up. To make
 * that possible from any point, show records each bubble in shownBubbles and hideBubble takes it
 * out again.
 */
#include "world/gags/gag.h"

#include "foundation/tags.h"
#include "services/achievement_manager.h"

namespace kordo {

bool isKordo(const Collider& other) { return other.hasTag(tag::Caida) && !HeroState::_muerte; }

bool isKordoOnFoot(const Collider& other) {
  return isKordo(other) && !theHero().object().get<Animator>().getBool("rotar");
}

void giveKordoBack(Hold holder) {
  Hero& hero = theHero();
  hero.release(holder);
  hero.unguard(holder);
  // A dead hero still loses the hold and the guard above, but is not made visible here.
  if (HeroState::_muerte) return;
  hero.setVisible(true);
  WeaponState::_punteroOff = false;
}

void unlockAchievement(const std::string& key) {
  if (AchievementManager::I) AchievementManager::I->Unlock(key);
}

// A point straight above or below counts as being on the right, since equal x does not flip.
void turnTowards(ObjectRef figure, Vec2 point) { figure.get<SpriteRenderer>().setFlipX(point.x < figure.position().x); }

void popUp(ObjectRef object) {
  object.setActive(false);
  object.setActive(true);
}

// The actor and the skip button are not bound here; the gags bind them under field names of their
// own.
void Gag::describe(Type<Gag>& type) {
  type.field("spriteSP", &Gag::spriteSP);
  type.field("spriteEN", &Gag::spriteEN);
  type.field("voices", &Gag::voices, optional);
  type.field("voice", &Gag::voice);
  type.field("cast", &Gag::cast);
}

void Gag::onEnable() {
  if (RunState::cooperativo) object().setActive(false);
}

void Gag::closeIn() const {
  theHero().tellCamera("DevolverAltura");
  theHero().tellCamera("ZoomTrue");
}

void Gag::raiseCurtain() {
  playing = true;
  skipButton.setActive(true);
  for (const Ref<Animator>& player : cast) player->setSpeed(1);  // Dodging bullets changes a hostage's pace.
}

void Gag::dropCurtain() {
  playing = false;
  // The scenes that call this from their own routine do what is left without another co_await.
  stopRoutines();
  hideBubbles();  // Once the scene is over, nobody is left to say them.
  voice->stop();
  cue(kCurtainCue);
  skipButton.setActive(false);
  theHero().tellCamera("ZoomFalse");
}

void Gag::bringOnActor() const {
  const ObjectRef player = theHero().object();
  actor.setPosition(player.position());
  actor.setActive(true);
  actor.get<SpriteRenderer>().setEnabled(!player.get<SpriteRenderer>().isEnabled());
}

Routine Gag::say(ObjectRef bubble, int picture, Seconds time) {
  bubble.setActive(true);
  co_await nextPhysicsStep();
  show(bubble, picture);
  co_await wait(time);
}

void Gag::show(ObjectRef bubble, int picture) {
  bubble.setActive(true);
  // A speaker with several lines in a row is listed once.
  if (std::ranges::find(shownBubbles, bubble) == shownBubbles.end()) shownBubbles.push_back(bubble);
  // One number picks the sprite, the voice and the cue, so both language lists and the voices must
  // keep the same order.
  bubble.get<SpriteRenderer>().setSprite((RunState::idioma == kSpanish ? spriteSP : spriteEN)[picture]);
  if (!voices.empty()) voice->play(voices[picture]);
  cue(picture);
}

void Gag::hideBubble(ObjectRef bubble) {
  bubble.setActive(false);
  bubble.get<SpriteRenderer>().setSprite({});  // So that it cannot pop up again with the line it had.
  std::erase(shownBubbles, bubble);
}

void Gag::hideBubbles() {
  // Walks over a copy, because hideBubble erases from shownBubbles, which would upset a loop over
  // the list itself.
  for (const ObjectRef bubble : std::vector(shownBubbles)) hideBubble(bubble);
}

void Gag::cue(int line) const {
  for (const Ref<Animator>& player : cast) player->setInt("linea", line);
}

namespace {

/// Keeps a piece of a gag on the hero, wherever the gag itself stands or walks.
class StaysOnKordo : public Component {
public:
  static void describe(Type<StaysOnKordo>& type) { type.field("offset", &StaysOnKordo::offset); }

private:
  // Places it at once on enabling, so that it does not wait at its old spot for the first late
  // frame.
  void onEnable() override { onLateFrame(); }
  void onLateFrame() override { object().setPosition(firstHero().body().position() + offset); }

  Vec2 offset{0, 0};
};

KORDO_COMPONENT(StaysOnKordo);

}  // namespace
}  // namespace kordo
