/*
 * Answers hits with a count, brief flashes and delayed effects. What comes later is queued on the
 * owner component and runs after the call has returned. Those later steps hold their own copies of
 * the links and test them before use.
 */
#include "heavy/damage/armour.h"

#include "foundation/state/hero_state.h"

namespace kordo {
namespace {

constexpr Color kRed{1, 0, 0, 1};
constexpr Seconds kDeathCheckDelay = 0.1s;
constexpr Seconds kSignDelay = 1s;
constexpr int kOrderOverFallenHero = 110;

}  // namespace

bool HitCount::absorb(int limit, const ObjectRef& bar) {
  // With a limit of 9, bullets one to nine are counted; the tenth leaves hits and bar as they
  // were.
  if (hits >= limit) return false;
  add(1, bar);
  return true;
}

void HitCount::add(int damage, const ObjectRef& bar) {
  hits += damage;
  if (bar) bar.send("BarraDamageBullet", hits);
}

void flashOverlay(Component& owner, const ObjectRef& overlay) {
  show(overlay);
  owner.callLater(kHitFlashTime, [overlay] { hide(overlay); });
}

void flashRed(Component& owner, Ref<SpriteRenderer> picture) {
  if (!picture) return;
  picture->setColor(kRed);
  owner.callLater(
      kHitFlashTime,
      [picture] {
        if (picture) picture->setColor(kWhite);
      },
      OnSwitchOff::Continue);
}

void coverHeroIfKilled(Component& owner, const ObjectRef& drawn) {
  owner.callLater(kDeathCheckDelay, [picture = drawn.find<SpriteRenderer>()] {
    // Read after the delay, since at the touch itself his death may not be settled yet.
    if (HeroState::_muerte && picture) picture->setOrder(kOrderOverFallenHero);
  });
}

void wonderAtFriendlyFire(Component& owner, const ObjectRef& sign) {
  owner.callLater(kSignDelay, [sign] {
    if (!sign) return;
    sign.setActive(true);
    sign.send("SpriteFadeOn");
  });
}

}  // namespace kordo
