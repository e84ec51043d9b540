/*
 * Turns explosions into messages to whatever they reach. Most blasts pick their victims as
 * colliders enter them, while RangedBlast measures how far away the heroes are. Deadly hits on a
 * hero go through blowAway; other victims get "DesplazarEnemy" to be pushed and "enemyDead" to be
 * destroyed. Delayed calls set the pace: they end a blast, give a hero time to escape, or look
 * again after a hit to see whether he died, so that the explosion can be drawn in a fitting order.
 */
#include "engine/audio/audio_source.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/physics/collider.h"
#include "foundation/state/hero_side.h"
#include "foundation/tags.h"
#include "hero/projectiles/sleeper.h"

namespace kordo {
namespace {

/// The zone around an enemy that only changes the aim pointer. It shares its owner's tag.
bool isPointerZone(const Collider& other) { return other.name() == "Detector Puntero"; }

// A blast is often a child of the explosion it belongs to, and then the parent is the one to name,
// to draw in order or to push away from.
ObjectRef parentOrSelf(const ObjectRef& object) { return object.parent() ? object.parent() : object; }

// A hero who is already dead gets "muertePlayer" alone, without the message for a death by blast.
void blowAway(const ObjectRef& hero, bool alreadyDead) {
  if (!alreadyDead) hero.send("MuerteOndaExpansiva");
  hero.send("muertePlayer");
}

void setOrderIfDrawn(const ObjectRef& object, int order) {
  if (const auto picture = object.find<SpriteRenderer>()) picture->setOrder(order);
}

/// The blast of a grenade, a mine or a barrel: for an instant it pushes and kills whatever it touches.
class OndaExpansiva : public Component {
public:
  static void describe(Type<OndaExpansiva>& type) {
    type.field("autoOff", &OndaExpansiva::autoOff);
    // A hit is decided as the feet enter, so there is nothing for these to clear.
    for (const Name message : {Name("DesactiveOndaExpansiva"), Name("PlayerInFalse"), Name("Player2InFalse")}) {
      type.ignore(message);
    }
  }

protected:
  void scheduleSwitchOff() {
    if (autoOff) callLater(kLife, &OndaExpansiva::switchOff);
  }

  virtual void switchOff() {
    get<Collider>().setEnabled(false);
    object().setActive(false);
  }

private:
  static constexpr Seconds kLife = 0.1s;
  static constexpr Seconds kDeathCheckDelay = 0.1s;
  static constexpr int kOrderOverFallenHero = 120;

  void onFirstFrame() override { scheduleSwitchOff(); }

  void onTriggerEnter(Collider& other) override {
    if (const HeroSide* hero = heroWithFeet(other.tag())) return hitHero(*hero);
    const ObjectRef victim = other.object();
    // An object with a Sleeper is not pushed. It is switched on just before it is sent
    // "enemyDead", and the test for the pointer zone does not apply to it.
    const bool asleep = victim.as<Sleeper>() != nullptr;
    if (!asleep && isPointerZone(other)) return;
    if (!asleep && other.hasTag(tag::Enemy, tag::Palmera, tag::EnemyFinish)) {
      victim.send("DesplazarEnemy", parentOrSelf(object()));
    }
    // The two tag lists overlap in Enemy, which is pushed first and then killed. A Palmera is only
    // pushed, and a Barril only gets "enemyDead".
    if (other.hasTag(tag::Enemy, tag::ObjetivoTnt, tag::ObjectGranada, tag::Barril, tag::Muro, tag::Hierba)) {
      if (asleep) victim.setActive(true);
      victim.send("enemyDead");
    }
  }

  void hitHero(const HeroSide& hero) {
    const ObjectRef body = hero.body();
    if (!body) return;
    body.send("ResetAxis");
    TaskId& check = deathChecks[hero.number - 1];
    // While a check is pending, the same hero is not hit again. Each hero has his own entry,
    // number 1 at index 0 and number 2 at index 1, so one does not shield the other.
    if (isPending(check)) return;
    blowAway(body, hero.dead);
    // Has to outlast the blast itself: after a hit at 0.05 s the check is due at 0.15 s, but the
    // blast is switched off at about 0.1 s. The hero is captured by reference, so that his state
    // is read at that later moment.
    check = callLater(
        kDeathCheckDelay, [this, &hero] { coverIfDead(hero); }, OnSwitchOff::Continue);
  }

  void coverIfDead(const HeroSide& hero) {
    const ObjectRef explosion = parentOrSelf(object());
    if (hero.dead && explosion.name() != "Minas") setOrderIfDrawn(explosion, kOrderOverFallenHero);
  }

  bool autoOff = true;
  std::array<TaskId, 2> deathChecks{};
};

/// The same blast, ready again each time it is switched on.
class OndaExpansivaLevel3 : public OndaExpansiva {
  void onEnable() override { scheduleSwitchOff(); }
  // Leaves the collider enabled, unlike the base class, because onEnable does not turn it on again
  // for the next blast.
  void switchOff() override { object().setActive(false); }
};

/// The prison boss's strike, which lasts a second and only hurts the first hero.
class OndaExpansivaBossLevel3 : public Component {
public:
  static void describe(Type<OndaExpansivaBossLevel3>& type) {
    type.field("player", &OndaExpansivaBossLevel3::player, optional);
    type.field("autoOff", &OndaExpansivaBossLevel3::autoOff);
    type.field("explosionAudio", &OndaExpansivaBossLevel3::explosionAudio);
    type.message("PlayerInFalse", [](OndaExpansivaBossLevel3& self) { self.playerIn = false; });
  }

private:
  static constexpr Seconds kLife = 1s;

  void onEnable() override {
    playerIn = explosionHecho = false;
    // Undoes the switch-off below, which disables the collider as well as the object; without this
    // a second strike would touch nothing.
    get<Collider>().setEnabled(true);
    if (!autoOff) return;
    callLater(kLife, [this] {
      get<Collider>().setEnabled(false);
      object().setActive(false);
    });
  }

  void onTriggerEnter(Collider& other) override {
    if (!player) player = firstHero().body();
    if (other.hasTag(tag::Caida)) {
      player.send("ResetAxis");
      playerIn = true;
    }
    // From here on it no longer matters who entered. Until the feet leave or "PlayerInFalse"
    // arrives, another collider coming in strikes the hero again.
    if (!playerIn) return;
    blowAway(player, HeroState::_muerte);
    if (const ObjectRef camera = findByTag(tag::MainCamera)) camera.send("CameraShakeFuerte");
    // The exchange stands last, so explosionHecho is used up only when the sound really starts. It
    // allows one start for each time the strike is switched on.
    if (!HeroState::_muerte && !explosionAudio->isPlaying() && !std::exchange(explosionHecho, true))
      explosionAudio->play();
  }

  void onTriggerExit(Collider& other) override {
    if (other.hasTag(tag::Caida)) playerIn = false;
  }

  ObjectRef player;
  Ref<AudioSource> explosionAudio;
  bool autoOff = true;
  bool playerIn = false;
  bool explosionHecho = false;
};

/// The blast of a falling cannon or gate, which kills a hero who does not get out of it in time.
class OndaExpansivaPP : public Component {
public:
  static void describe(Type<OndaExpansivaPP>& type) {
    type.field("PP", &OndaExpansivaPP::PP, optional);
    type.message("DesactiveOndaExpansiva", &OndaExpansivaPP::DesactiveOndaExpansiva);
  }

private:
  static constexpr Seconds kLife = 0.5s;
  static constexpr Seconds kEscapeTime = 0.75s;
  static constexpr Seconds kDeathCheckDelay = 0.05s;
  static constexpr int kOrderOverFallenHero = 115;
  static constexpr int kWreckOrder = 2;

  void onCreate() override {
    if (!PP) PP = parentOrSelf(object());
    callLater(kLife, &OndaExpansivaPP::switchOff);
  }

  void onTriggerEnter(Collider& other) override {
    if (other.hasTag(tag::Player)) playerIn = true;
  }

  void onTriggerExit(Collider& other) override {
    if (other.hasTag(tag::Player)) playerIn = false;
  }

  void onTriggerStay(Collider&) override {
    if (!playerIn) return;
    // The planned switch-off at 0.5 s would come before the 0.75 s of escape time are over. For a
    // hero who is inside at 0.1 s, the decision falls at about 0.85 s.
    cancelCall(&OndaExpansivaPP::switchOff);
    start(DesactiveOndaExpansiva());
  }

  Routine DesactiveOndaExpansiva() {
    co_await wait(kEscapeTime);
    // Asked again after the wait, since the trigger handlers go on updating playerIn: a hero who
    // has left in time is spared, and the wreck is given its low order.
    if (playerIn) {
      blowAway(firstHero().body(), false);
      co_await wait(kDeathCheckDelay);
      if (HeroState::_muerte && playerIn) setOrderIfDrawn(PP, kOrderOverFallenHero);
    } else {
      setOrderIfDrawn(PP, kWreckOrder);
    }
    switchOff();
  }

  void switchOff() { object().setActive(false); }

  ObjectRef PP;
  bool playerIn = false;
};

/// A big blast, which kills a hero who is close and knocks down one who is not far.
class RangedBlast : public Component {
public:
  static void describe(Type<RangedBlast>& type) {
    type.field("minimo", &RangedBlast::minimo);
    type.field("maximo", &RangedBlast::maximo);
  }

protected:
  virtual void hitHeroes() = 0;
  virtual void end() = 0;

  // Skips a hero who is not alive or has no feet. With the default ranges, one at 0.8 is killed,
  // one at 1.7 is knocked down and one at 3 feels nothing. The messages go to the parent of the
  // feet.
  void hit(const HeroSide& hero) {
    const ObjectRef feet = hero.isAlive() ? hero.feet() : ObjectRef();
    if (!feet) return;
    const float gap = object().distanceTo(feet);
    if (gap < minimo) blowAway(feet.parent(), false);
    if (gap > minimo && gap < maximo) feet.parent().send("ejecutarCaida");
  }

  static void push(Collider& other, const ObjectRef& centre) {
    if (other.hasTag(tag::Enemy, tag::Palmera) && !isPointerZone(other)) other.send("DesplazarEnemy", centre);
  }

private:
  static constexpr Seconds kHeroDelay = 0.2s;
  static constexpr Seconds kLife = 0.3s;

  void onCreate() override {
    // Has to come before end, which for a rocket switches the whole object off.
    callLater(kHeroDelay, &RangedBlast::hitHeroes);
    callLater(kLife, &RangedBlast::end);
  }

  float minimo = 1;
  float maximo = 2.5f;
};

/// A TNT charge's blast. It spares the second hero.
class TntOndaExpansiva : public RangedBlast {
  void hitHeroes() override { hit(firstHero()); }
  // Only the collider goes, so the object stays active after the blast.
  void end() override { get<Collider>().setEnabled(false); }

  void onTriggerEnter(Collider& other) override {
    // No distance is tested here: whatever the collider reaches counts, apart from the pointer
    // zone of an enemy.
    const bool kills = other.hasTag(tag::ObjetivoTnt, tag::ObjectGranada, tag::Muro) ||
                       (other.hasTag(tag::Enemy) && !isPointerZone(other));
    push(other, object());
    if (kills) other.send("enemyDead");
  }
};

/// A rocket's blast.
class BazokaOndaExpansiva : public RangedBlast {
public:
  static void describe(Type<BazokaOndaExpansiva>& type) {
    type.inherit<RangedBlast>();
    type.field("alcanceEstructura", &BazokaOndaExpansiva::alcanceEstructura);
  }

private:
  void hitHeroes() override {
    for (const HeroSide& hero : bothHeroes()) hit(hero);
  }
  void end() override { object().setActive(false); }

  void onTriggerEnter(Collider& other) override {
    push(other, parentOrSelf(object()));
    // The push above has no such limit. With the default reach, an enemy touched at a distance of
    // 3.4 is pushed but survives, and one at 2.5 is killed as well.
    if (other.hasTag(tag::ObjetivoTnt, tag::ObjectGranada, tag::Enemy, tag::Barril, tag::Montania) &&
        object().distanceTo(other.object()) < alcanceEstructura && !isPointerZone(other)) {
      other.send("enemyDead");
    }
  }

  float alcanceEstructura = 3;  // World units.
};

KORDO_COMPONENT(OndaExpansiva);
KORDO_COMPONENT(OndaExpansivaLevel3);
KORDO_COMPONENT(OndaExpansivaBossLevel3);
KORDO_COMPONENT(OndaExpansivaPP);
KORDO_COMPONENT(TntOndaExpansiva);
KORDO_COMPONENT(BazokaOndaExpansiva);

}  // namespace
}  // namespace kordo
