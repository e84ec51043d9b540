#pragma once

#include "engine/animation/animator.h"
#include "engine/graphics/sprite_renderer.h"
#include "foundation/state/hero_side.h"
#include "foundation/tags.h"
#include "soldiers/senses/compass.h"
#include "soldiers/soldier_names.h"
#include "soldiers/troops/trooper_brain.h"

namespace kordo {

/// The body of the simpler foot soldiers: it faces the hero, gloats when he dies, and falls. `Base` is `HeroWatcher`,
/// or `Shooter` for a soldier who has no separate brain.
template <class Base>
class TrooperBody : public Base {
public:
  static void describe(Type<TrooperBody>& type) {
    type.template inherit<Base>();
    type.field("enemyTalk", &TrooperBody::enemyTalk);
    type.field("enemyTalkPrefabs", &TrooperBody::enemyTalkPrefabs);
    type.field("altura", &TrooperBody::altura);
    type.field("timeAnimation", &TrooperBody::timeAnimation);
    type.field("muerteAudio", &TrooperBody::muerteAudio, optional);
    type.field("clipMuerteAudio", &TrooperBody::clipMuerteAudio);
    type.message("enemyDead", &TrooperBody::enemyDead);
    describeCompassMessages(type);
  }

  void face(const CompassPoint& point) {
    if (this->_enemyDead || !wantsToTurn()) return;
    poses().setBool("idle", false);
    poses().setBool("run", true);
    poses().setBool("muertePlayer", false);  // In co-op the hero comes back.
    turn(point);
  }

protected:
  using Base::object;

  virtual bool wantsToTurn() const { return true; }
  virtual void turn(const CompassPoint& point) { showFacing(object(), point); }

  /// Mirrors the ring along with the picture, so its left sensors only speak again when the hero has changed sides.
  void turnWholeObject(const CompassPoint& point) {
    poses().setFloat("rotacion", point.rotacion);
    if (point.mirrored) object().setLocalScale(object().localScale() * Vec2{-1, 1});
  }

  /// Whether this is the frame in which he learns that no hero stands. He then strikes his pose.
  bool startTaunt() {
    if (watchedHeroStands() || this->_enemyDead || std::exchange(muertePlayer, true)) return false;
    this->callLater(enemyTalk, &TrooperBody::enemyTalkAnimation);
    return true;
  }

  void showBubble() const { spawn(enemyTalkPrefabs, object().position() + Vec2{0, altura}, 0); }

  void showBubbleSoonIfHeard() {
    this->callLater(kBubbleDelay, [this] {
      if (!this->_enemyDead && this->isHeroWithin(kEarshot)) showBubble();
    });
  }

  virtual void enemyDead() { die(kFallenOrder); }

  void die(int order) {
    if (this->_enemyDead) return;
    dropOut();
    playAny(muerteAudio, clipMuerteAudio);
    picture().setOrder(order);
    poses().setFloat("caida", static_cast<float>(randomInt(0, kWaysToFall)));
    showOnly("muerte");
    this->callLater(timeAnimation, &TrooperBody::pararAnimador);
  }

  /// Takes him out of the fight.
  void dropOut() {
    this->_enemyDead = true;
    object().setTag(tag::Finish);
    if (const Ref<Shooter> brain = object().template find<Shooter>()) brain->setEnabled(false);
    switchCollidersOff(object());
    switchRingOff(object());
    object().child("sombra enemigos").setActive(false);
  }

  /// Leaves the corpse on its last picture.
  virtual void pararAnimador() {
    poses().setEnabled(false);
    this->setEnabled(false);
  }

  Animator& poses() const { return this->animator(); }
  SpriteRenderer& picture() const { return this->sprite(); }

  Seconds enemyTalk = 0.3s;
  Seconds timeAnimation = 0.4s;
  Ref<AudioSource> muerteAudio;
  List<Sound> clipMuerteAudio;

private:
  static constexpr Seconds kBubbleDelay = 0.2s;
  static constexpr float kEarshot = 6;
  static constexpr int kWaysToFall = 3;

  void enemyTalkAnimation() {
    if (!this->_enemyDead) showOnly("muertePlayer");
  }

  void showOnly(Name pose) {
    for (const Name other : {Name("idle"), Name("run"), Name("muertePlayer")}) poses().setBool(other, false);
    poses().setBool(pose, true);
  }

  TemplateRef enemyTalkPrefabs;
  float altura = 1.25f;  // Of the bubble.
  bool muertePlayer = false;
};

}  // namespace kordo
