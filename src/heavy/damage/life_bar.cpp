#include "heavy/damage/life_bar.h"

#include <algorithm>

#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "foundation/state/hero_side.h"
#include "foundation/tags.h"
#include "heavy/damage/armour.h"

namespace kordo {
namespace {

constexpr int kLastStage = 9;

/// A boss's hit trigger, life counter and bar in one.
class BossLifeBar : public Component {
public:
  static void describe(Type<BossLifeBar>& type) {
    type.field("barraDamage", &BossLifeBar::barraDamage);
    type.field("SPR", &BossLifeBar::SPR, optional);
    type.field("vida", &BossLifeBar::vida);
    type.field("coliderTrigger", &BossLifeBar::coliderTrigger, optional);
    type.field("colider", &BossLifeBar::colider, optional);
    type.message("BarraDamageBullet", [](BossLifeBar& bar) { bar.takeHit(1); });
    type.message("EnemyDead", &BossLifeBar::EnemyDead);
  }

  void onCreate() override {
    if (!SPR) SPR = sprite();
    if (!coliderTrigger) coliderTrigger = get<Collider>();
    contador = vida;
  }

  void onTriggerEnter(Collider& other) override {
    if (enemyDead) return;
    if (isHeroToWatch(other.tag())) {
      other.send("muertePlayer");
      coverHeroIfKilled(*this, object().parent());
    } else if (other.hasTag(tag::Bullet)) {
      get<AudioSource>().play();
      takeHit(1);
    } else if (const int damage = explosiveDamage(other.tag()); damage > 0 && isNewExplosion(other.object())) {
      takeHit(damage);
    }
  }

  void onTriggerStay(Collider& other) override {
    if (other.hasTag(tag::Bullet)) other.object().destroy();
  }

protected:
  static constexpr int kExplosiveDamage = 75;

  /// Nothing, for what is no explosive to this boss.
  virtual int explosiveDamage(Name tag) const {
    return tag.isOneOf(tag::GranadaNew, tag::Tnt, tag::Bazoka) ? kExplosiveDamage : 0;
  }
  /// The picture for the life that is left.
  virtual int stage() const { return std::min((vida - contador) / std::max(vida / (kLastStage + 1), 1), kLastStage); }
  virtual void flash() = 0;

  virtual void EnemyDead() {
    enemyDead = true;
    SPR->setEnabled(false);
    coliderTrigger->setEnabled(false);
    if (colider) colider->setEnabled(true);
  }

  int vida = 100;
  int contador = 0;  // Life left.

private:
  // A grenade's body, its shrapnel and its blast all come in at the burst, and a rocket's blast comes with the rocket:
  // one explosion counts once, by the outermost explosive among the parts that reach the bar.
  bool isNewExplosion(ObjectRef part) {
    while (part.parent() && explosiveDamage(part.parent().tag()) > 0) part = part.parent();
    std::erase_if(explosions, [](const ObjectRef& counted) { return !counted; });
    if (std::ranges::count(explosions, part) > 0) return false;
    explosions.push_back(part);
    return true;
  }

  void takeHit(int damage) {
    const auto* boss = object().parent().as<LifeBarOwner>();
    if (enemyDead || (boss && !boss->isArmed())) return;
    contador -= damage;
    if (contador <= 0) {
      EnemyDead();
      return object().parent().send("EnemyDead");
    }
    if (barraDamage.hasIndex(stage())) SPR->setSprite(barraDamage[stage()]);
    flash();
  }

  List<Sprite> barraDamage;
  Ref<SpriteRenderer> SPR;
  Ref<Collider> coliderTrigger;
  Ref<Collider> colider;  // The solid wreck.
  bool enemyDead = false;
  List<ObjectRef> explosions;  // Those already counted.
};

/// The bar of the second mission's robot, which also shows its wounds: of n of them, the first once it is down to
/// n/(n+1) of its life, the next at (n-1)/(n+1), and so on. They go with the robot's death, which has fires of its own.
class BarraDamageBossNivel2 : public BossLifeBar {
public:
  static void describe(Type<BarraDamageBossNivel2>& type) {
    type.inherit<BossLifeBar>();
    type.field("dañoRojo", &BarraDamageBossNivel2::dañoRojo, optional);
    type.field("heridas", &BarraDamageBossNivel2::heridas, optional);
  }

private:
  // Every hit that it lives through.
  void flash() override {
    flashOverlay(*this, dañoRojo);
    const int count = static_cast<int>(heridas.size());
    for (int i = 0; i < count; ++i) {
      if (contador * (count + 1) <= vida * (count - i)) show(heridas[i]);
    }
  }

  void EnemyDead() override {
    BossLifeBar::EnemyDead();
    hide(dañoRojo);
    for (const ObjectRef& wound : heridas) hide(wound);
  }

  ObjectRef dañoRojo;
  List<ObjectRef> heridas;
};

/// The bar of the bridge turret, which a barrel's blast can empty at once.
class BarraDamageTorretaPuenteNivel6 : public BossLifeBar {
public:
  static void describe(Type<BarraDamageTorretaPuenteNivel6>& type) {
    type.inherit<BossLifeBar>();
    type.field("_spriteTorreta", &BarraDamageTorretaPuenteNivel6::_spriteTorreta, optional);
    type.field("_deathByBarrel", &BarraDamageTorretaPuenteNivel6::_deathByBarrel);
  }

  void onCreate() override {
    BossLifeBar::onCreate();
    --contador;  // It starts with a scratch.
  }

private:
  static constexpr int kBarrelDamage = 101;

  int explosiveDamage(Name tag) const override {
    if (tag == tag::OndaExpansiva) return _deathByBarrel ? kBarrelDamage : kExplosiveDamage;
    return BossLifeBar::explosiveDamage(tag);
  }
  void flash() override { flashRed(*this, _spriteTorreta); }

  Ref<SpriteRenderer> _spriteTorreta;
  bool _deathByBarrel = true;
};

/// The final boss's bar, whose pictures are spread over a life of 200 whatever `vida` is.
class BossDamage : public BossLifeBar {
public:
  static void describe(Type<BossDamage>& type) {
    type.inherit<BossLifeBar>();
    type.field("damageExplosion", &BossDamage::damageExplosion);
    type.field("spriteBoss", &BossDamage::spriteBoss, optional);
    type.field("mood", &BossDamage::mood, optional);
  }

private:
  static constexpr int kLeastLifeByStage[] = {200, 180, 160, 140, 120, 100, 80, 60, 40, 19};

  int explosiveDamage(Name tag) const override {
    const bool explosive = tag.isOneOf(tag::GranadaNew, tag::Tnt, tag::Bazoka, tag::OndaExpansiva, tag::Granada);
    return explosive ? damageExplosion + 1 : 0;
  }
  int stage() const override {
    return static_cast<int>(std::ranges::count_if(kLeastLifeByStage, [this](int least) { return contador < least; })) -
           1;
  }
  void flash() override {
    flashRed(*this, spriteBoss);
    if (mood) mood->setFloat("Wounds", static_cast<float>(std::max(stage(), 0)));
  }

  int damageExplosion = 20;
  Ref<SpriteRenderer> spriteBoss;
  Ref<Animator> mood;  // Told how hurt he is, 0 to 9, so that his face can show it.
};

KORDO_COMPONENT(BarraDamageBossNivel2);
KORDO_COMPONENT(BarraDamageTorretaPuenteNivel6);
KORDO_COMPONENT(BossDamage);

}  // namespace
}  // namespace kordo
