/*
 * An eleven-pose gun that shells the hero, and the zone that wakes it. Sector messages reach
 * aim(), which keeps the pose in spr; onFrame fires from that pose's waypoint when a standing hero
 * is in range and no shot cycle runs. Hits arrive in onTriggerEnter and share one count until
 * destroyByHit starts explode(). The zone, CannionBossColliderDetect, works on the gun only by
 * enabling and disabling its component.
 */
#include "engine/core/random.h"
#include "foundation/stands_its_ground.h"
#include "foundation/state/hero_side.h"
#include "heavy/aiming/aiming.h"
#include "heavy/damage/emplacement.h"

namespace kordo {
namespace {

/// From the far left, through straight down, to the far right: what the sensors of heavy/parts/cannon_sensors say.
constexpr AimSector kCannonSectors[] = {
    {"A", 0},          {"B", 1},          {"C", 2},          {"D", 3},          {"E", 4},           {"F", 5},
    {"EInvertido", 6}, {"DInvertido", 7}, {"CInvertido", 8}, {"BInvertido", 9}, {"AInvertido", 10},
};

/// The great gun on the way to the robot. It wakes only while a hero stands in its zone, and takes twenty bullets,
/// two charges, one grenade or one rocket.
class IACannionBossNivel2 : public Emplacement {
public:
  static void describe(Type<IACannionBossNivel2>& type) {
    using Self = IACannionBossNivel2;
    type.inherit<Emplacement>();
    type.field("player", &Self::player, optional);
    type.field("enemyBulletPref", &Self::enemyBulletPref);
    type.field("rangoAtaque", &Self::rangoAtaque);
    type.field("tiempoAnimation", &Self::tiempoAnimation);
    type.field("animationTime", &Self::animationTime);
    type.field("ondaExpansivaPP", &Self::ondaExpansivaPP, optional);
    type.field("spriteCanionStandby", &Self::spriteCanionStandby);
    type.field("explosionPref", &Self::explosionPref, optional);
    type.field("humoPref", &Self::humoPref);
    type.field("waypointHumoPref", &Self::waypointHumoPref);
    type.field("damageBullet", &Self::damageBullet);
    type.field("waypoints", &Self::waypoints);
    type.field("bigCanon", &Self::bigCanon, optional);
    type.field("colisionDetect", &Self::colisionDetect);
    type.field("explosionAudio", &Self::explosionAudio);
    type.field("impactoAudio", &Self::impactoAudio);
    type.field("detectarPuntero", &Self::detectarPuntero, optional);
    describeSectorMessages<kCannonSectors>(type);
    standsItsGround(type);
  }

  // spr indexes both the standby sprites and the firing points, so those lists must follow the
  // order of kCannonSectors: "CInvertido" sets 8, and the next shell leaves from waypoints[8].
  void aim(const AimSector& sector) {
    spr = static_cast<int>(sector.pose);
    animator().setFloat("rotacion", sector.pose);
  }

private:
  static constexpr int kExplosiveDamage = 10;
  static constexpr int kWreckOrder = 6;

  void onCreate() override {
    if (!ondaExpansivaPP || !explosionPref) logInfo("Debes de añadir el objeto Onda Expansiva en el inspector");
    if (waypoints.count() != static_cast<int>(std::size(kCannonSectors))) {
      logInfo("Los Waypoints deben de ser 11, mismo numero que animaciones del Cannion");
    }
    if (!detectarPuntero) logInfo("Debes de Añadir Detectar Puntero en el hijo del Cañon Boss");
  }

  void onFrame() override {
    // With the animator off the pose would not show, so the sprite is set by hand. This stands
    // before the returns below, so the gun turns even with nobody in range.
    if (!animator().isEnabled() && spriteCanionStandby.hasIndex(spr)) sprite().setSprite(spriteCanionStandby[spr]);
    if (!player) player = findByTag(tag::Player);
    const ObjectRef hero = heroToWatch(player, tag::Player);
    if (dead || !hero || !watchedHeroStands() || _disparando) return;
    if (object().distanceTo(hero) < rangoAtaque) fire();
  }

  void fire() {
    _disparando = true;
    animator().setEnabled(true);
    if (waypoints.hasIndex(spr)) spawn(enemyBulletPref, waypoints[spr].position(), 0);
    // Two timers run side by side: "fire" drops after tiempoAnimation, 0.2 seconds by default,
    // while the next shot waits 1 to 3 seconds, or up to 4 on easy. If spr has no waypoint, the
    // cycle runs without a shell.
    callLater(RunState::easy ? randomSeconds(1s, 4s) : randomSeconds(1s, 3s), [this] { _disparando = false; });
    animator().setBool("fire", true);
    callLater(tiempoAnimation, [this] { animator().setBool("fire", false); });
  }

  void onTriggerEnter(Collider& other) override {
    const bool bullet = other.hasTag(tag::Bullet);
    // Comes before the test for dead, so bullets are used up even on a gun that is already
    // wrecked.
    if (bullet) other.object().destroy();
    if (dead || !(bullet || other.hasTag(tag::Granada, tag::Tnt, tag::Bazoka))) return;
    impactoAudio->play();
    flash();
    if (bullet) {
      if (!contador.absorb(damageBullet, bar())) destroyByHit();
    } else if (other.hasTag(tag::Tnt)) {
      // Charges and bullets share this count. With damageBullet at 20, a charge on a fresh gun
      // makes 10 and is shown on the bar; a second makes 20 and wrecks it.
      contador.hits += kExplosiveDamage;
      if (contador.hits >= damageBullet) return destroyByHit();
      bar().send("BarraDamageBullet", contador.hits);
    } else {
      destroyByHit();  // A rocket, or a grenade of the kind that lands at once.
    }
  }

  void onTriggerExit(Collider& other) override {
    if (other.object().name() == Name("Objetivo Granada")) hide(bunkerAmarillo);
  }

  void flash() {
    const ObjectRef overlay = object().child("Canion Boss Rojo");
    // The overlay first takes the sprite of the present pose, or the flash would show the gun
    // turned another way.
    if (overlay && spriteCanionStandby.hasIndex(spr)) overlay.get<SpriteRenderer>().setSprite(spriteCanionStandby[spr]);
    flashOverlay(*this, overlay);
  }

  void destroyByHit() {
    explosionAudio->play();
    // Not at once: the rocket that wrecks it hears of the same contact after it, and must still find a boss to burst
    // on.
    callLater(0s, [this] {
      // The tag is tested when this runs, so a Finish that explode() has set in the meantime is
      // left alone.
      if (object().tag() == tag::Boss) object().setTag(tag::Enemy);
    });
    start(explode());
    hide(bar());
    if (detectarPuntero) detectarPuntero.send("Cambiar");
  }

  Routine explode() {
    // Nothing below runs when blowUp() refuses, so the points and the smoke come only from a call
    // it accepts.
    if (!blowUp()) co_return;
    hide(colisionDetect);
    // destroyByHit has already started this sound, and a plain play() would begin it again.
    explosionAudio->playUnlessPlaying();
    show(ondaExpansivaPP);
    if (explosionPref) spawn(explosionPref, position());
    for (const Ref<Collider>& collider : object().findAll<Collider>()) collider->setEnabled(false);
    co_await nextFrame();
    // The animator may still be off if the gun has not fired, and the wreck is animated.
    animator().setEnabled(true);
    hide(object().child("Colliders Trincheras"));
    object().setTag(tag::Finish);
    hide(bigCanon);
    findByTag(tag::MainCamera).send("CameraShakeMedio");
    object().send("SumarPuntos", 1);
    co_await wait(animationTime);
    object().setTag(tag::Enemy);
    sprite().setOrder(kWreckOrder);
    spawn(humoPref, waypointHumoPref.position(), 0);
    setEnabled(false);
  }

  ObjectRef player;
  TemplateRef enemyBulletPref;
  float rangoAtaque = 10;
  Seconds tiempoAnimation = 0.2s;
  Seconds animationTime = 1.5s;
  ObjectRef ondaExpansivaPP;
  List<Sprite> spriteCanionStandby;
  TemplateRef explosionPref;
  TemplateRef humoPref;
  ObjectRef waypointHumoPref;
  int damageBullet = 20;
  List<ObjectRef> waypoints;
  ObjectRef bigCanon, colisionDetect, detectarPuntero;
  Ref<AudioSource> explosionAudio, impactoAudio;

  HitCount contador;
  int spr = 8;
  bool _disparando = false;  // A shot cycle runs.
};

/// The cannon's zone: the gun above is awake only while Kordo's feet are inside.
class CannionBossColliderDetect : public Component {
public:
  static void describe(Type<CannionBossColliderDetect>& type) {
    type.field("cannion", &CannionBossColliderDetect::cannion, optional);
  }

private:
  void onCreate() override {
    // An unset field falls back on the parent, so the zone must then hang under the gun's object.
    if (!cannion) cannion = object().parent();
  }

  void onTriggerEnter(Collider& other) override {
    if (heroes.count(other.tag(), tag::Caida, 1)) wakeOrSleep();
  }

  void onTriggerExit(Collider& other) override {
    if (heroes.count(other.tag(), tag::Caida, -1)) wakeOrSleep();
  }

  // In co-op, Kordo's fall or return changes whom it waits for.
  void onFrame() override {
    if (RunState::cooperativo && heroes.watchedHeroInside() != awake) wakeOrSleep();
  }

  // awake remembers the last answer given to the gun, so onFrame acts only when that answer
  // changes and not on each frame.
  void wakeOrSleep() {
    awake = heroes.watchedHeroInside();
    if (const Ref<IACannionBossNivel2> gun = cannion.find<IACannionBossNivel2>()) gun->setEnabled(awake);
  }

  ObjectRef cannion;
  HeroesInside heroes;
  bool awake = false;
};

KORDO_COMPONENT(IACannionBossNivel2);
KORDO_COMPONENT(CannionBossColliderDetect);

}  // namespace
}  // namespace kordo
