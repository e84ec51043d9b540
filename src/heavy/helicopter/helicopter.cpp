// The attack helicopter: it takes off when Kordo walks under its pad, hangs above him firing its laser, drops fire
// bombs once he is on the bridge, and flies home when he reaches the silos.
#include <glm/geometric.hpp>

#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/physics/collider.h"
#include "foundation/stands_its_ground.h"
#include "foundation/state/hero_side.h"
#include "foundation/tags.h"
#include "heavy/aiming/aiming.h"

namespace kordo {
namespace {

/// Clockwise from its left, as heavy/parts/sector_ring lays them out for the helicopter.
constexpr AimSector kHelicopterFacings[] = {
    {"Izquierda", 0}, {"Izquierda Menor", 1}, {"Abajo", 2}, {"Derecha Menor", 3}, {"Derecha", 4},
};

// Scales the whole way down to a step of at most `most`: for a way of (3, 4) and 1 unit, the step
// is (0.6, 0.8). A gap within reach sets the goal itself, which avoids overshooting and, for a gap
// of zero, the division.
void moveTowards(const ObjectRef& object, Vec2 goal, float most) {
  const Vec2 way = goal - object.position();
  const float gap = length(way);
  object.setPosition(gap <= most ? goal : object.position() + way * (most / gap));
}

// Both sides lose the same amount per second, whatever the frame rate: from 1 to 0.7 at a rate of
// 0.25 takes 1.2 seconds. The width alone decides when it is over.
void shrinkTowards(const ObjectRef& object, float least, float rate) {
  const Vec2 scale = object.localScale();
  if (scale.x <= least) return;
  const float shrink = rate * frameSeconds();
  object.setLocalScale({std::max(scale.x - shrink, least), std::max(scale.y - shrink, least)});
}

// Three flags steer each physics step: despegar lets it fly, _goingBack swaps the hover points for
// the way home, and __enemyDead turns flight into a fall. Lasers and bombs run on timers beside
// that step, so they read the flags they depend on again when their wait is over.
class Helicoptero : public Component {
public:
  static void describe(Type<Helicoptero>& type) {
    using Self = Helicoptero;
    type.field("home", &Self::home, optional);
    type.field("altura", &Self::altura);
    type.field("escala", &Self::escala);
    type.field("damageBullet", &Self::damageBullet);
    type.field("firePos", &Self::firePos);
    type.field("firePrefabs", &Self::firePrefabs);
    type.field("bombaPrefbs", &Self::bombaPrefbs);
    type.field("barril", &Self::barril, optional);
    type.field("_bombSecondsEasy", &Self::_bombSecondsEasy);
    type.field("_bombSecondsHard", &Self::_bombSecondsHard);
    type.field("_laserSecondsEasy", &Self::_laserSecondsEasy);
    type.field("_laserSecondsHard", &Self::_laserSecondsHard);
    type.field("motorAudio", &Self::motorAudio);
    type.field("explosionAudio", &Self::explosionAudio);
    type.field("impactoAudio", &Self::impactoAudio);
    type.field("_collider", &Self::_collider, optional);
    type.field("_speedBack", &Self::_speedBack);
    type.message("Despegar", &Self::Despegar);
    type.message("DispararBomba", &Self::DispararBomba);
    type.message("GoingBack", &Self::GoingBack);
    type.message("Fire", &Self::Fire);
    standsItsGround(type);
  }

  bool isUp() const { return despegar; }
  bool isDead() const { return __enemyDead; }
  int damage() const { return contador; }
  int deadlyDamage() const { return damageBullet; }

  void Despegar() {
    despegar = true;
    SPRSombra.setActive(true);
    SPRSombra.get<SpriteRenderer>().setEnabled(true);
  }

  // Notes the start time and length of the way home, from which fly() works out its progress;
  // ordering it again restarts both from the present place. Passing false only clears the flag.
  // Without a home the length is 0 and fly() leaves the helicopter where it is.
  void GoingBack(bool state) {
    _goingBack = state;
    if (!state) return;
    _startTime = gameTime();
    _journeyLength = home ? distance(position(), home.position()) : 0;
    if (_journeyLength > kLongJourney) _speedBack = kLongJourneySpeed;
  }

  void Fire() { start(laser()); }

private:
  static constexpr float kHoverSpeed = 1.5f;
  static constexpr float kShrinkRate = 0.25f;
  static constexpr float kLanded = 0.8f;
  static constexpr float kLongJourney = 5;
  static constexpr float kLongJourneySpeed = 0.2f;
  static constexpr float kShortestJourney = 0.001f;
  static constexpr int kBulletDamage = 10;
  static constexpr int kGrenadeDamage = 455;
  static constexpr Seconds kFlashTime = 0.1s;
  static constexpr Seconds kFirstBomb = 3s;
  static constexpr int kWreckOrder = 5;
  static constexpr float kWreckFall = 20;

  void onCreate() override {
    player = findByTag(tag::Player);
    animadorSombra = object().child("Sombra").find<Animator>();
    animadorDaño = object().child("Daño").find<Animator>();
    SPRDaño = object().child("Daño");
    SPRSombra = object().child("Sombra");
    barraDamage = object().child("Barra Damage");
    _goTo = position();  // Until the first hover point is chosen, it climbs where it stands.
    start(chooseHoverPoints());
  }

  Routine chooseHoverPoints() {
    while (!__enemyDead && !_goingBack) {
      co_await wait(randomSeconds(1s, 2.4s));
      _xOffset = static_cast<float>(randomInt(-8, 8));
      // altura is negative by default, so taking it away lifts the goal above the hero: with him
      // at (20, 1), an offset of 5 and an altura of -3.4, the goal is (25, 4.4). With no hero to
      // watch, the last goal stays.
      if (const ObjectRef hero = heroToWatch(player, tag::Player)) _goTo = hero.position() + Vec2{_xOffset, -altura};
    }
  }

  // fly() is shut out after death, otherwise the hover would pull the wreck back up. Falling does
  // not need despegar, so a helicopter shot on its pad goes through the same steps.
  void onPhysicsStep() override {
    if (__enemyDead) fallAsAWreck();
    if (despegar && !__enemyDead) fly();
    if (despegar && watchedHeroStands()) aim();
  }

  void fly() {
    motorAudio->setLoop(true);
    motorAudio->playUnlessPlaying();
    if (!_goingBack) {
      moveTowards(object(), _goTo, kHoverSpeed * frameSeconds());
    } else if (home) {
      // A journey of no length is over before it starts.
      const float share = _journeyLength < kShortestJourney
                              ? 1.f
                              : std::clamp((gameTime() - _startTime).count() * _speedBack / _journeyLength, 0.f, 1.f);
      // The share is taken of what is left, not of the whole way, so the steps compound. On a way
      // of 4 at a speed of 0.5 the share after 2 seconds is 0.25, and that one step covers a
      // quarter of the remaining gap. It lands sooner than the 8 seconds an even flight would
      // need.
      object().setPosition(glm::mix(position(), home.position(), share));
      // Close enough counts as landed. Clearing both flags ends the flight and lets the pad launch
      // it again.
      if (distance(position(), home.position()) < kLanded) despegar = _goingBack = false;
    }
    // disparar stays set for the whole of laser(), so this starts one shot at a time and the wait
    // inside sets the pace of fire.
    if (!disparar && !_goingBack) Fire();
    shrinkTowards(object(), escala, kShrinkRate);
  }

  void aim() {
    const ObjectRef hero = heroToWatch(player, tag::Player);
    if (!hero) return;
    const AimSector* sector = castForSector(kHelicopterFacings, position(), hero.position());
    if (!sector) return;
    animator().setFloat("visor", sector->pose);
    if (animadorSombra) animadorSombra->setFloat("visor", sector->pose);
    if (animadorDaño) animadorDaño->setFloat("visor", sector->pose);
  }

  Routine laser() {
    disparar = true;
    co_await wait(RunState::easy ? _laserSecondsEasy : _laserSecondsHard);
    // The facing is read after the wait, so the shot leaves from the muzzle of the pose held now.
    // Its values 0 to 4 index firePos, which must follow the order of kHelicopterFacings.
    const int facing = static_cast<int>(animator().getFloat("visor"));
    // A shot that was waiting when the helicopter landed or died is dropped, but disparar is
    // cleared all the same, or fly() would not fire again.
    if (!__enemyDead && despegar && firePos.hasIndex(facing)) spawn(firePrefabs, firePos[facing].position(), 0);
    disparar = false;
  }

  void DispararBomba() {
    // Repeated orders leave the running timer alone, so they do not double the bombs. The first
    // falls after 3 seconds, later ones at the interval for the difficulty.
    if (__enemyDead || isPending(&Helicoptero::DispararBombaOn)) return;
    const Seconds interval = RunState::easy ? _bombSecondsEasy : _bombSecondsHard;
    callRepeating(kFirstBomb, interval, &Helicoptero::DispararBombaOn);
  }

  void DispararBombaOn() {
    if (__enemyDead) return cancelCall(&Helicoptero::DispararBombaOn);
    spawn(bombaPrefbs, position(), 0);
  }

  void onTriggerEnter(Collider& other) override {
    if (other.hasTag(tag::HelicopterNoFollow)) {
      logWarning("Helicopter should turn back");
      return GoingBack(true);
    }
    // A grenade counts once, by its burst ("Granada"): the grenade itself ("GranadaNew") lands in the same place.
    const bool grenade = other.hasTag(tag::Granada);
    // Bullets count only against a live helicopter, while a grenade is used up and flashes on a
    // wreck too; the test further down keeps the wreck from dying twice.
    if (!grenade && !(other.hasTag(tag::Bullet) && !__enemyDead)) return;
    if (!isPending(&Helicoptero::FinImpacto)) {
      SPRDaño.setActive(true);
      callLater(kFlashTime, &Helicoptero::FinImpacto);
    }
    other.object().destroy();
    if (grenade) {
      contador += kGrenadeDamage;
      impactoAudio->playUnlessPlaying();
    } else {
      contador += kBulletDamage;
    }
    if (__enemyDead) return;
    // The bar is told the damage taken so far, not the life left. With 1000 to take, two grenades
    // make 910 and leave it flying; the third makes 1365 and kills.
    if (contador < damageBullet) return barraDamage.send("BarraDamageBullet", contador);
    object().setTag(tag::Enemy);
    barraDamage.setActive(false);
    die();
  }

  void FinImpacto() { SPRDaño.setActive(false); }

  void die() {
    if (!animator().getBool("explosion")) {
      motorAudio->stop();
      explosionAudio->play();
    }
    __enemyDead = true;
    SPRDaño.setActive(false);
    SPRSombra.get<SpriteRenderer>().setEnabled(false);
    if (animadorSombra) animadorSombra->setEnabled(false);
    if (animadorDaño) animadorDaño->setEnabled(false);
    animator().setBool("explosion", true);
    object().setTag(tag::Finish);
    if (barril) barril.setActive(true);
    if (_collider) _collider->setEnabled(false);
    sprite().setOrder(kWreckOrder);
  }

  void fallAsAWreck() {
    // The height to fall to is fixed once, at the first step of the fall, so a hero who jumps or
    // walks on afterwards does not shift it.
    if (!std::exchange(seguimientoDead, true)) deltayDead = player ? player.localPosition().y : position().y;
    if (object().localPosition().y > deltayDead) {
      object().move({0, -deltayDead * frameSeconds() / kWreckFall});
    } else if (!std::exchange(_masked, true)) {
      sprite().setMasked(true);
    }
  }

  ObjectRef player;
  ObjectRef home;
  bool despegar = false;
  bool seguimientoDead = false;
  float deltayDead = 0;
  float altura = -3.4f;
  bool _goingBack = false;
  float escala = 0.7f;
  Ref<Animator> animadorSombra;
  Ref<Animator> animadorDaño;
  bool __enemyDead = false;
  ObjectRef SPRDaño;
  ObjectRef SPRSombra;
  int contador = 0;
  ObjectRef barraDamage;
  int damageBullet = 1000;
  List<ObjectRef> firePos;
  bool disparar = false;
  TemplateRef firePrefabs;
  TemplateRef bombaPrefbs;
  ObjectRef barril;
  Seconds _bombSecondsEasy = 5s;
  Seconds _bombSecondsHard = 3s;
  Seconds _laserSecondsEasy = 1.5s;
  Seconds _laserSecondsHard = 1s;
  Ref<AudioSource> motorAudio;
  Ref<AudioSource> explosionAudio;
  Ref<AudioSource> impactoAudio;
  Ref<Collider> _collider;
  Seconds _startTime{};
  float _journeyLength = 0;
  float _speedBack = 0.5f;
  float _xOffset = 0;
  Vec2 _goTo{0, 0};
  bool _masked = false;
};

/// The helicopter's bar: ten pictures, from whole to nearly down.
class BarraDamageHelicoptero : public Component {
public:
  static void describe(Type<BarraDamageHelicoptero>& type) {
    type.field("barraDamage", &BarraDamageHelicoptero::barraDamage);
    type.field("_helicopter", &BarraDamageHelicoptero::_helicopter);
    type.message("BarraDamageBullet", &BarraDamageHelicoptero::BarraDamageBullet);
  }

private:
  static constexpr int kStages = 10;

  // Walks up the thresholds until the damage no longer passes one. With 1000 the step is 100 and
  // the first threshold 100, so 455 passes 100 to 400 and shows picture 4. What the division
  // leaves over widens the first stage: 1005 starts at 105.
  void BarraDamageBullet(int damage) {
    if (damage <= 0) return;
    const int whole = _helicopter->deadlyDamage();
    // At least 1, so that lives under ten still climb through the pictures: for 5 the thresholds
    // start at -4, and a damage of 1 shows picture 5.
    const int step = std::max(whole / kStages, 1);
    // Sprite 0 up to a tenth of the way, sprite 9 past nine tenths.
    int threshold = whole - (kStages - 1) * step;
    int picture = 0;
    while (picture < kStages - 1 && damage > threshold) {
      ++picture;
      threshold += step;
    }
    if (barraDamage.hasIndex(picture)) sprite().setSprite(barraDamage[picture]);
  }

  List<Sprite> barraDamage;
  Ref<Helicoptero> _helicopter;
};

/// The helicopter's shadow, which shrinks and drops away from it as it climbs.
class HelicopteroSombra : public Component {
public:
  static void describe(Type<HelicopteroSombra>& type) {
    type.field("altura", &HelicopteroSombra::altura);
    type.field("escala", &HelicopteroSombra::escala);
  }

private:
  static constexpr float kRate = 0.25f;

  void onFrame() override {
    shrinkTowards(object(), escala, kRate);
    // Local height is measured from the parent, so the shadow keeps following while the gap grows.
    // From 0 down to -3 at 0.25 a second takes 12 seconds.
    if (object().localPosition().y > altura) object().move({0, -kRate * frameSeconds()});
  }

  float altura = -3;
  float escala = 0.5f;
};

/// The pad: the helicopter takes off when Kordo walks onto it. It sits beside the helicopter, whose own colliders take
/// its hits, and finds it by its animator.
class TriggerHelicoptero : public Component {
public:
  static void describe(Type<TriggerHelicoptero>& type) {
    type.field("helicopteroAnimator", &TriggerHelicoptero::helicopteroAnimator);
  }

private:
  void onCreate() override { _helicopter = helicopteroAnimator->object().find<Helicoptero>(); }

  void onTriggerEnter(Collider& other) override {
    if (!isHeroToWatch(other.tag(), tag::Caida) || !_helicopter || _helicopter->isUp()) return;
    helicopteroAnimator->setBool("run", true);
    _helicopter->object().send("Despegar");
    // Cancels a return that was ordered earlier, perhaps while it stood on the pad; otherwise
    // fly() would head home at once.
    _helicopter->GoingBack(false);
  }

  Ref<Animator> helicopteroAnimator;
  Ref<Helicoptero> _helicopter;
};

/// From here on the helicopter bombs, and Kordo's shots fly over the bridge's girders to reach it.
class TriggerBombasHelicoptero : public Component {
public:
  static void describe(Type<TriggerBombasHelicoptero>& type) {
    type.field("helicoptero", &TriggerBombasHelicoptero::helicoptero);
  }

private:
  void onTriggerEnter(Collider& other) override {
    if (!isHeroToWatch(other.tag(), tag::Caida)) return;
    // The bombs are ordered at the first entry only, while the rifle is told again at later ones.
    if (!std::exchange(hecho, true)) helicoptero.send("DispararBomba");
    if (const ObjectRef rifle2D = findByTag(tag::PlayerWeapon)) rifle2D.send("CambiarTipoBullet", true);
  }

  ObjectRef helicoptero;
  bool hecho = false;
};

/// The silos' gate: the helicopter goes home, and what stood in the way is cleared.
class ColisionadorSiloNivel6 : public Component {
public:
  static void describe(Type<ColisionadorSiloNivel6>& type) {
    type.field("_silo", &ColisionadorSiloNivel6::_silo);
    type.field("helicopter", &ColisionadorSiloNivel6::helicopter);
  }

private:
  void onTriggerEnter(Collider& other) override {
    if (!isHeroToWatch(other.tag(), tag::Caida)) return;
    for (const ObjectRef& each : _silo) each.setActive(false);
    _active = true;
    helicopter->GoingBack(true);
  }

  List<ObjectRef> _silo;
  Ref<Helicoptero> helicopter;
  bool _active = false;
};

/// A fire bomb. It sits on a child of the falling body, and bursts into six fires at Kordo's height.
class BombaHelicoptero : public Component {
public:
  static void describe(Type<BombaHelicoptero>& type) {
    using Self = BombaHelicoptero;
    type.field("fragmentos1", &Self::fragmentos1);
    type.field("fragmentos2", &Self::fragmentos2);
    type.field("fragmentos3", &Self::fragmentos3);
    type.field("fragmentos4", &Self::fragmentos4);
    type.field("fragmentos5", &Self::fragmentos5);
    type.field("fragmentos6", &Self::fragmentos6);
    type.field("fuego", &Self::fuego);
    type.field("altura", &Self::altura);
    type.field("speed", &Self::speed);
  }

private:
  static constexpr Seconds kBurstDelay = 0.05s;
  static constexpr Seconds kBodyLifetime = 5s;
  static constexpr float kSlowestFall = 1;  // Units a second, however low the bomb is.

  // What falls and is destroyed is the parent; this component hangs below it and goes with it.
  ObjectRef body() const { return object().parent(); }

  void onCreate() override {
    player = heroToWatch();
    // The hero's height is taken once, so his later jumps do not move the burst. With no hero the
    // bomb's own height stands in, and with a positive altura it then bursts on its first frame.
    playerY = player ? player.localPosition().y : body().localPosition().y;
    for (const List<ObjectRef>* points :
         {&fragmentos1, &fragmentos2, &fragmentos3, &fragmentos4, &fragmentos5, &fragmentos6}) {
      // An empty list still adds an empty link, since burst() pairs fire k with entry k and a gap
      // would shift the ones after it.
      elegido.push_back(points->empty() ? ObjectRef() : points->pick());
    }
  }

  void onFrame() override {
    if (defragacion) return;
    const float y = body().localPosition().y;
    if (y > playerY + altura) {
      // The fall slows as the bomb comes down, and never stops.
      body().move({0, -std::max(y / speed, kSlowestFall) * frameSeconds()});
      return;
    }
    defragacion = true;
    get<AudioSource>().playUnlessPlaying();
    callLater(kBurstDelay, &BombaHelicoptero::burst);
    if (const Ref<SpriteRenderer> picture = body().find<SpriteRenderer>()) picture->setEnabled(false);
  }

  void burst() {
    for (int k = 0; k < fuego.count(); ++k) {
      fuego[k].setActive(true);
      // Fires beyond the chosen points get no order. An empty point is sent too, and
      // DefragacionFuego then stays where it was lit.
      if (elegido.hasIndex(k)) fuego[k].send("ComenzarTrue", elegido[k]);
    }
    body().destroy(kBodyLifetime);
  }

  List<ObjectRef> fragmentos1, fragmentos2, fragmentos3, fragmentos4, fragmentos5, fragmentos6;
  List<ObjectRef> elegido;
  List<ObjectRef> fuego;
  ObjectRef player;
  float playerY = 0;
  float altura = 2;
  float speed = 20;
  bool defragacion = false;
};

/// One fire of a burst bomb: it skids to its landing point and burns there.
class DefragacionFuego : public Component {
public:
  static void describe(Type<DefragacionFuego>& type) {
    type.field("speed", &DefragacionFuego::speed);
    type.message("ComenzarTrue", &DefragacionFuego::ComenzarTrue);
  }

private:
  static constexpr Seconds kSkidDelay = 0.2s;
  static constexpr float kThere = 0.1f;

  void ComenzarTrue(ObjectRef landing) {
    elegido = landing;
    callLater(kSkidDelay, [this] { comenzar = true; });
  }

  void onFrame() override {
    if (!comenzar || burning || !elegido) return;
    moveTowards(object(), elegido.position(), speed * frameSeconds());
    // Near enough counts as there. burning is not cleared again, so the move ends for good and the
    // animation is started once.
    if (distance(position(), elegido.position()) >= kThere) return;
    burning = true;
    animator().setBool("fuego", true);
  }

  void onTriggerEnter(Collider& other) override {
    // Scenery met while skidding is ignored; only a fire already burning goes out of sight on
    // entering it.
    if (burning && other.hasTag(tag::Escenario)) sprite().setEnabled(false);
  }

  bool comenzar = false;
  bool burning = false;
  float speed = 1.5f;
  ObjectRef elegido;
};

KORDO_COMPONENT(Helicoptero);
KORDO_COMPONENT(BarraDamageHelicoptero);
KORDO_COMPONENT(HelicopteroSombra);
KORDO_COMPONENT(TriggerHelicoptero);
KORDO_COMPONENT(TriggerBombasHelicoptero);
KORDO_COMPONENT(ColisionadorSiloNivel6);
KORDO_COMPONENT(BombaHelicoptero);
KORDO_COMPONENT(DefragacionFuego);

}  // namespace
}  // namespace kordo
