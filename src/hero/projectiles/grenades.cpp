#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/physics/collider.h"
#include "foundation/tags.h"
#include "hero/projectiles/flight.h"

namespace kordo {
namespace {

constexpr Seconds kLaunchDelay = 0.05s;

/// A lobbed grenade of either side. It moves over the ground while its animator draws the arc; its first child is the
/// blast wave.
class Grenade : public Component {
public:
  static void describe(Type<Grenade>& type) {
    type.field("target", &Grenade::target);
    type.field("colider", &Grenade::colider);
    type.field("explosionAudio", &Grenade::explosionAudio);
    type.message("FinGranada", &Grenade::FinGranada);
    type.message("ZonaBoss", [](Grenade& self) { self.animator().setBool("empty", true); });
    type.message("renderizar", [](Grenade& self) { self.sprite().setEnabled(true); });
    type.ignore("Water");
  }

protected:
  void onCreate() override {
    target.setParent({});
    animator().setFloat("valor", static_cast<float>(randomInt(0, kVariants)));
    ondaExpanviva = object().childAt(0);
  }

  /// The marker is no longer its child, and must not outlast a grenade that something has swallowed.
  void onDeactivate() override { removeMarker(); }

  void onTriggerEnter(Collider& other) override {
    if (other.hasTag(tag::Water) && ++watersOver == 1) setWater(true);
    if (other.hasTag(tag::TargetGranadaNew)) onLandingPointTouched();
  }

  // It splashes only if it comes down in the water, not if it has merely passed over some on its way to the bank.
  void onTriggerExit(Collider& other) override {
    if (other.hasTag(tag::Water) && watersOver > 0 && --watersOver == 0 && !activarOnda) setWater(false);
  }

  void setWater(bool wet) {
    water = wet;
    animator().setBool("water", wet);
  }

  virtual void onLandingPointTouched() = 0;

  virtual void explode() {
    if (!water) animator().setBool("explosion", true);
    explosionAudio->playUnlessPlaying();
    hecho = activarOnda = true;
    callLater(kBlastDelay, [this] { ondaExpanviva.setActive(true); });
  }

  void flyTo(Vec2 landing) {
    if (distance(position(), landing) > kLandingDistance) {
      object().setPosition(moveTowards(position(), landing, speed * frameSeconds()));
    } else if (!activarOnda) {
      explode();
      callLater(kSettleDelay, [this] { sprite().setOrder(kRemainsOrder); });
    }
  }

  void launchTowards(Vec2 point) {
    playArc(object(), point);
    pushTowards(object(), point);
  }

  void comeWithinReach() {
    colider->setEnabled(true);
    stopBeingDud();
  }

  void stopBeingDud() {
    if (!water) animator().setBool("empty", false);
  }

  void removeMarker() {
    if (target) target.destroy();
  }

  ObjectRef target;
  float speed = 2.5f;  // Units a second, over the ground.
  bool activarOnda = false;
  bool hecho = false;
  bool water = false;
  int watersOver = 0;  // Overlapping stretches of water under it.

private:
  static constexpr int kVariants = 4;
  static constexpr float kLandingDistance = 0.05f;
  static constexpr Seconds kBlastDelay = 0.2s;
  static constexpr Seconds kSettleDelay = 1.5s;
  static constexpr int kExplosionOrder = 200;
  static constexpr int kRemainsOrder = 2;

  void FinGranada() {
    hecho = activarOnda = true;
    animator().setBool("explosion", true);
    sprite().setOrder(kExplosionOrder);
    removeMarker();
  }

  Ref<Collider> colider;
  Ref<AudioSource> explosionAudio;
  ObjectRef ondaExpanviva;
};

/// The heroes' hand grenade, which flies to its landing marker.
class GranadaNew : public Grenade {
public:
  static void describe(Type<GranadaNew>& type) {
    type.inherit<Grenade>();
    type.field("speed", &GranadaNew::speed);
    type.message("PlayerLanzamiento", &GranadaNew::PlayerLanzamiento);
    type.message("GranadaRecreativas", &GranadaNew::GranadaRecreativas);
    type.message("ColisionEscenario", &GranadaNew::ColisionEscenario);
  }

private:
  static constexpr Seconds kArcadeLaunchDelay = 0.2s;  // Its landing point comes after the throw.
  static constexpr Seconds kMarkerLife = 1s;
  static constexpr float kReach = 0.7f;  // From the landing point; farther out it is too high to touch anything.

  void onCreate() override {
    Grenade::onCreate();
    callLater(RunState::recreativa ? kArcadeLaunchDelay : kLaunchDelay, &GranadaNew::MarcarVelocidad);
    if (!RunState::recreativa && !RunState::cooperativo) PlayerLanzamiento(1);
    awaitingTarget = RunState::recreativa;
  }

  void PlayerLanzamiento(int hero) { aimAt((hero == 1 ? firstHero() : secondHero()).aimPoint); }
  void GranadaRecreativas(ObjectRef point) { aimAt(point.position()); }

  void aimAt(Vec2 point) {
    target.setPosition(point);
    awaitingTarget = false;
  }

  void MarcarVelocidad() {
    awaitingTarget = false;
    if (target) launchTowards(target.position());
  }

  void onFrame() override {
    // Until an arcade throw has its point, the marker lies wherever the grenade was made.
    if (hecho || awaitingTarget) return;
    flyTo(target.position());
    if (object().distanceTo(target) < kReach) comeWithinReach();
  }

  void onLandingPointTouched() override { explode(); }

  void ColisionEscenario() {
    if (!activarOnda) {
      if (!water) logWarning("{} explodes!", object().name());
      explode();
    }
    stopBeingDud();
  }

  void explode() override {
    Grenade::explode();
    if (target && !RunState::recreativa) target.destroy(kMarkerLife);
  }

  bool awaitingTarget = false;
};

/// A soldier's grenade, which flies to where a hero stood when it was thrown.
class EnemyGranada : public Grenade {
public:
  static void describe(Type<EnemyGranada>& type) {
    type.inherit<Grenade>();
    type.field("_speed", &EnemyGranada::speed);
    type.message("DestruirGranada", &EnemyGranada::DestruirGranada);
  }

private:
  static constexpr int kFartherHeroOdds = 4;
  static constexpr float kReach = 0.1f;  // From the hero.
  static constexpr Seconds kRemovalDelay = 0.1s;

  void onCreate() override {
    Grenade::onCreate();
    callLater(kLaunchDelay, [this] { launchTowards(player ? player.position() : _finalPosition); });
  }

  void onFirstFrame() override {
    player = pickHeroToAimAt(position(), kFartherHeroOdds);
    _finalPosition = player ? player.position() : position();
  }

  void onFrame() override {
    if (hecho) return;
    flyTo(_finalPosition);
    if (player && object().distanceTo(player) < kReach) comeWithinReach();
  }

  void onLandingPointTouched() override {
    if (!activarOnda) explode();
  }

  void DestruirGranada() {
    removeMarker();
    object().destroy(kRemovalDelay);
  }

  ObjectRef player;
  Vec2 _finalPosition{0, 0};
};

/// A warning sign that turns into an explosion, and then into ashes.
class GranadaAlerta : public Component {
public:
  static void describe(Type<GranadaAlerta>& type) {
    type.field("explosionPrefabs", &GranadaAlerta::explosionPrefabs);
    type.field("spriteImage", &GranadaAlerta::spriteImage);
    type.field("altura", &GranadaAlerta::altura);
    type.field("tiempo", &GranadaAlerta::tiempo);
  }

private:
  static constexpr Seconds kAshesDelay = 0.6s;

  void onCreate() override { callLater(tiempo, &GranadaAlerta::instanciarExplosion); }

  Routine instanciarExplosion() {
    sprite().setEnabled(false);
    spawn(explosionPrefabs, position() + Vec2{0, altura});
    co_await wait(kAshesDelay);
    animator().setEnabled(false);
    sprite().setSprite(spriteImage);
    sprite().setEnabled(true);
    object().move({0, altura});
  }

  TemplateRef explosionPrefabs;
  Sprite spriteImage;
  float altura = 0;
  Seconds tiempo{};
};

/// A zone in which no grenade leaves remains.
class RestosGranadasOff : public Component {
  void onTriggerEnter(Collider& other) override {
    if (other.hasTag(tag::GranadaNew)) other.object().setActive(false);
  }
};

KORDO_COMPONENT(GranadaNew);
KORDO_COMPONENT(EnemyGranada);
KORDO_COMPONENT(GranadaAlerta);
KORDO_COMPONENT(RestosGranadasOff);

}  // namespace
}  // namespace kordo
