// A bunker's gunner is three objects, shown by turns: crouching inside, standing up, and blown out.

#include "engine/animation/animator.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/physics/collider.h"
#include "foundation/state/hero_side.h"
#include "foundation/state/run_state.h"
#include "foundation/tags.h"
#include "soldiers/soldier_names.h"
#include "soldiers/trenches/dug_in.h"

namespace kordo {
namespace {

/// Shoots whenever the hero is in range, seen or not. Only a grenade reaches him.
class BunkerGunner : public DugInSoldier {
protected:
  virtual void showDeath() = 0;

  void tick() override {
    if (_enemyDead) return;
    aimAtHero();
    fireIfInRange();
  }

private:
  void onCreate() override { watch(tag::Player); }

  void onTriggerStay(Collider& other) override {
    // This is asked for as long as a grenade overlaps him, not just when it enters, so the test
    // for death has to come before anything else.
    if (_enemyDead || !other.hasTag(tag::Granada)) return;
    stopFighting();
    showDeath();
  }
};

/// The gunner inside.
class IAEnemyTrincheraBunker : public BunkerGunner {
public:
  IAEnemyTrincheraBunker() {
    frecuenciaMinima = 1;
    frecuenciaMaxima = 5;
  }

  static void describe(Type<IAEnemyTrincheraBunker>& type) {
    // BunkerGunner registers no fields of its own, so this goes straight to DugInSoldier.
    type.inherit<DugInSoldier>();
    type.field("spriteTrinchera", &IAEnemyTrincheraBunker::spriteTrinchera);
  }

private:
  static constexpr int kHiddenOrder = -1;
  static constexpr int kSlumpedOrder = 120;
  static constexpr Seconds kHiddenTime = 1s;

  void aim(int sector) override {
    // Without the test, a late aim would put a living pose over the corpse that pararScript has
    // set.
    if (!_enemyDead) sprite().setSprite(spriteTrinchera[sector]);
  }

  void showDeath() override {
    // The tag works as a latch: the first call turns Untagged into Finish, and later ones return
    // before they can start a second pararScript.
    if (!object().hasTag(tag::Untagged)) return;
    object().setTag(tag::Finish);
    start(pararScript());
  }

  // He takes the corpse's sprite at once but at order -1, and after a second comes up to order
  // 120. The component is switched off last, when nothing is left to wait for.
  Routine pararScript() {
    sprite().setOrder(kHiddenOrder);
    sprite().setSprite(spriteTrinchera[kDeadSprite]);
    co_await wait(kHiddenTime);
    sprite().setOrder(kSlumpedOrder);
    setEnabled(false);
  }

  // pararScript reads the entry at kDeadSprite, so a list with the sectors alone is too short.
  List<Sprite> spriteTrinchera;  // One for each sector, then the corpse.
};

/// The gunner standing up.
class IaEnemyTrincheraBunkerUP : public BunkerGunner {
public:
  // Changes the upper limit only; the lower one stays as DugInSoldier has it, where the gunner
  // inside sets both.
  IaEnemyTrincheraBunkerUP() { frecuenciaMaxima = 5; }

private:
  static constexpr Seconds kFiringPoseTime = 0.1s;

  void aim(int sector) override {
    animator().setFloat("valor", static_cast<float>(sector));
    // Sectors above kSectorDown are shown mirrored; kSectorDown itself is not.
    sprite().setFlipX(sector > kSectorDown);
  }

  void disparar() override {
    animator().setBool("disparo", true);
    // The pose is held for a tenth of a second and then dropped, apart from the shot itself, which
    // the base class makes.
    callLater(kFiringPoseTime, [this] { animator().setBool("disparo", false); });
    BunkerGunner::disparar();
  }

  void showDeath() override { object().setTag(tag::Finish); }
};

/// The ground from which the hero makes a bunker's gunner stand up.
class BunkerEnemyTrinchera : public Component {
public:
  static void describe(Type<BunkerEnemyTrinchera>& type) {
    type.field("enemyTrinchera", &BunkerEnemyTrinchera::enemyTrinchera);
    type.field("enemyTrincheraUp", &BunkerEnemyTrinchera::enemyTrincheraUp);
    type.message("EnemyMuerto", [](BunkerEnemyTrinchera& self) { self.muerto = true; });
  }

private:
  static constexpr Seconds kClimbTime = 0.2s;

  void onTriggerEnter(Collider& other) override {
    if (heroes.count(other.tag(), tag::Caida, 1)) follow();
  }

  void onTriggerExit(Collider& other) override {
    if (heroes.count(other.tag(), tag::Caida, -1)) follow();
  }

  // In co-op, Kordo's fall or return changes whom he waits for.
  void onFrame() override {
    if (RunState::cooperativo) follow();
  }

  void follow() {
    const bool inside = heroes.watchedHeroInside();
    // The new state is stored even when the gunner is dead, and an unchanged one ends here. That
    // keeps the check made every frame in co-op from restarting the swap.
    if (std::exchange(heroInside, inside) == inside || muerto) return;
    if (inside) logInfo("Cambio de posicion del tirador");
    inside ? swap(enemyTrinchera, enemyTrincheraUp) : swap(enemyTrincheraUp, enemyTrinchera);
  }

  // One gunner goes at once and the other comes 0.2 s later, so for that moment neither is shown.
  void swap(const ObjectRef& leaving, const ObjectRef& coming) {
    leaving.setActive(false);
    // Drops a swap still under way. If the hero steps in at 0 s and out at 0.1 s, the standing
    // gunner due at 0.2 s must not appear, as the crouching one is now due at 0.3 s; without this
    // both would be up.
    stop(climb);
    climb = callLater(
        kClimbTime,
        [this, coming] {
          // Asked again when the time is up, since the gunner may have died during the climb.
          if (!muerto && !object().parent().hasTag(tag::Finish)) coming.setActive(true);
        },
        OnSwitchOff::Continue);
  }

  ObjectRef enemyTrinchera;
  ObjectRef enemyTrincheraUp;
  bool muerto = false;
  HeroesInside heroes;
  bool heroInside = false;
  TaskId climb{};
};

/// The gunner flying out of his ruined bunker, along a path.
class EnemyTrincheraBunkerCaida : public Component {
public:
  static void describe(Type<EnemyTrincheraBunkerCaida>& type) {
    using Self = EnemyTrincheraBunkerCaida;
    type.field("actualSpeed", &Self::actualSpeed);
    type.field("waypoints", &Self::waypoints);
    type.field("distance", &Self::arrival);
    type.field("caidaClip", &Self::caidaClip);
    type.field("porrazo", &Self::porrazo);
    type.field("tiempoPorrazo", &Self::tiempoPorrazo);
  }

private:
  static constexpr Seconds kCryDelay = 0.05s;
  // Comes to 0.8, so the thud plays at four fifths of the source's volume.
  static constexpr float kThudVolume = 1 / 1.25f;

  void onCreate() override {
    callLater(kCryDelay, [this] { playAny(object().find<AudioSource>(), caidaClip); });
    // Counted from creation and not from the path, so a change to actualSpeed or the waypoints
    // needs tiempoPorrazo changed to match the landing.
    callLater(tiempoPorrazo, [this] {
      get<AudioSource>().scaleVolume(kThudVolume);
      get<AudioSource>().play(porrazo);
    });
  }

  void onFrame() override {
    // Reached once the last waypoint is passed, or on the first frame if the list is empty. He is
    // then sorted with the corpses and stops moving.
    if (!waypoints.hasIndex(counter)) {
      sprite().setOrder(kFallenOrder);
      return setEnabled(false);
    }
    walkToward(object(), waypoints[counter], actualSpeed);
    // At most one waypoint is passed in a frame. The test is strict, so arrival has to be above
    // zero or he would never get past the first.
    if (object().distanceTo(waypoints[counter]) < arrival) ++counter;
  }

  float actualSpeed = 1;  // Units a second.
  List<ObjectRef> waypoints;
  float arrival = 0.05f;
  List<Sound> caidaClip;
  Sound porrazo;
  Seconds tiempoPorrazo{};
  int counter = 0;
};

KORDO_COMPONENT(IAEnemyTrincheraBunker);
KORDO_COMPONENT(IaEnemyTrincheraBunkerUP);
KORDO_COMPONENT(BunkerEnemyTrinchera);
KORDO_COMPONENT(EnemyTrincheraBunkerCaida);

}  // namespace
}  // namespace kordo
