/*
 * Runs a boss who chases the hero, breaks through walls in his path and strikes when he catches
 * him. ColisionadorBossNivel3 turns touches into targets; BossLevel3 walks to the target in its
 * physics step, takes his pose from the direction and starts the two blows, routines that both end
 * in resumeChase. The classes share the flags colisionMuro, colisionConKordo and seguirKordo,
 * which keep a touched wall and a catch apart. DespertarBoss wakes him and ReentryBossLevel3 sends
 * him out again; both set seguirKordo themselves, because Despertar does not.
 */
#include "heavy/bosses/prison/warder.h"

#include <algorithm>
#include <array>

#include "engine/animation/animator.h"
#include "engine/core/log.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/physics/collider.h"
#include "foundation/state/hero_side.h"
#include "foundation/switches.h"
#include "foundation/tags.h"
#include "world/walls/wall.h"

namespace kordo {
namespace {

constexpr float kOnTheSpot = 0.0000000001f;  // Squared units: he stands on his target.
constexpr int kChaseOrder = 90;
constexpr int kInFrontOfWallOrder = 201;
constexpr int kBehindWallOrder = 1;

constexpr Seconds kPunchLands = 1s;
constexpr Seconds kWallFalls = 2s;
constexpr Seconds kLunge = 0.5s;
constexpr Seconds kWindUp = 1s;
constexpr Seconds kStrike = 0.5s;
constexpr Seconds kCatchBreath = 2s;

/// His pose for each eighth of the compass, from straight up clockwise. The left half is the right half mirrored.
struct CompassPose {
  float upTo;
  float rotacion;
  bool flipped;
  float childRotation;
};
// The first row whose upTo is not below the angle wins, so the rows must stay ascending and end at
// 360. Straight up takes two rows because it lies on both sides of 0: 10 falls in the first, 350
// in the last. At 90 the third row gives 3 flipped, at 270 the seventh gives 3 unflipped.
constexpr std::array<CompassPose, 9> kCompassPoses{{
    {22.5f, 1, true, 0},
    {67.5f, 2, true, -45},
    {112.5f, 3, true, -90},
    {157.5f, 4, true, -135},
    {202.5f, 5, true, -180},
    {247.5f, 4, false, -225},
    {292.5f, 3, false, -270},
    {337.5f, 2, false, -315},
    {360, 1, true, 0},
}};

/// The blow he aims at a wall, by the side of it that he has come to.
struct PunchPose {
  Name side;
  float rotacion;
  bool flipped;
};
// DestruccionMuro looks up the name of the touched side here, so these must match the scene's
// object names. An unlisted name leaves the pose he arrived with.
constexpr std::array<PunchPose, 8> kPunchPoses{{
    {"Norte", 5, true},
    {"Sur", 1, true},
    {"Este", 3, false},
    {"Oeste", 3, true},
    {"NorEste", 2, false},
    {"NorOeste", 2, true},
    {"SurEste", 4, false},
    {"SurOeste", 4, true},
}};

/// 0 when the target is straight up, 90 to the right, 180 below, 270 to the left.
float compassAngle(Vec2 fromTarget) {
  const float rotZ = angleOf(fromTarget);
  // The vector points from the target to him, and this turns it into a clockwise bearing towards
  // the target. A target on the right gives 180, so 270 - 180 = 90. The branch at -90 keeps the
  // result under 360: -135 becomes 45 and not 405.
  return rotZ <= -90 ? -90 - rotZ : 270 - rotZ;
}

}  // namespace

/// A side of a wall that the boss can smash. Its first child is where he stands to do it.
class ColisionadorMuroBossNivel3 : public Component {
public:
  static void describe(Type<ColisionadorMuroBossNivel3>& type) {
    type.field("bossInFront", &ColisionadorMuroBossNivel3::bossInFront);
  }

  bool bossInFront = false;

private:
  void onCreate() override { padre = object().parent(); }

  ObjectRef padre;
};

void BossLevel3::describe(Type<BossLevel3>& type) {
  type.field("currentSpeed", &BossLevel3::currentSpeed);
  type.field("_speedIncrement", &BossLevel3::_speedIncrement);
  type.field("OndaExpansivaBossLevel3", &BossLevel3::OndaExpansivaBossLevel3);
  type.message("Despertar", &BossLevel3::Despertar);
  type.message("PararBoss", &BossLevel3::PararBoss);
  type.message("ReiniciarBoss", &BossLevel3::ReiniciarBoss);
  type.message("MatarKordo", &BossLevel3::MatarKordo);
  type.message("StartWallDestructionCoroutine", &BossLevel3::StartWallDestructionCoroutine);
}

void BossLevel3::onCreate() {
  // currentSpeed will switch between 0 and the chase speed, so speed keeps the figure to return
  // to.
  speed = currentSpeed;
  player = findByTag(tag::Player);
  _bossCollision = object().findInChildren<ColisionadorBossNivel3>();
}

// Serves both the first waking and the return from a rest. It restores the speed with all that
// earlier blows added, and drops a leftover wall contact, which would make the collider ignore
// every touch.
void BossLevel3::Despertar() {
  animator().setBool("run", true);
  target = player;
  currentSpeed = speed;
  _bossCollision->colisionMuro = false;
  despertar = true;
  parado = false;
}

void BossLevel3::PararBoss() {
  currentSpeed = 0;
  animator().setBool("run", false);
  parado = true;
}

void BossLevel3::ReiniciarBoss() {
  _bossCollision->seguirKordo = false;
  animator().setBool("run", false);
  currentSpeed = 0;
  despertar = false;
  // The parent is the wake zone, whose collider DespertarBoss switched off when it fired; without
  // this it could not wake him again.
  object().parent().get<PolygonCollider>().setEnabled(true);
}

void BossLevel3::onPhysicsStep() {
  if (!despertar || !target) return;
  const Vec2 fromTarget = position() - target.position();
  const float squared = glm::dot(fromTarget, fromTarget);
  grados = compassAngle(unit(fromTarget));
  if (squared < kOnTheSpot) {
    // hecho allows one blow per wall: it is used up only when a wall is due, and resumeChase arms
    // it again. Otherwise each physics step on the spot would start another DestruccionMuro.
    if (_bossCollision->colisionMuro && std::exchange(hecho, false))
      _wallDestructionCoroutine = start(DestruccionMuro());
  } else {
    object().setPosition(moveTowards(position(), target.position(), currentSpeed * frameSeconds()));
  }
  // While he smashes a wall he keeps the pose of his blow.
  if (!smashing) pose();
}

void BossLevel3::pose() {
  if (grados < 0 || grados > 360) return;
  const CompassPose& band =
      *std::ranges::find_if(kCompassPoses, [&](const CompassPose& each) { return grados <= each.upTo; });
  animator().setFloat("rotacion", band.rotacion);
  sprite().setFlipX(band.flipped);
  if (object().childCount() > 0) object().childAt(0).setLocalRotation(band.childRotation);
}

// Takes three seconds: 1 until the blow lands and the wall is told, 2 while it falls. smashing
// holds off pose() all that time, so the compass does not overwrite the punch pose.
Routine BossLevel3::DestruccionMuro() {
  smashing = true;
  setAllActive(valla.get<IAMuro>().WallTriggers(), false);
  animator().setBool("run", false);
  currentSpeed = 0;
  const ObjectRef side = target.parent();
  const Ref<ColisionadorMuroBossNivel3> wallSide = side.find<ColisionadorMuroBossNivel3>();
  sprite().setOrder(wallSide && wallSide->bossInFront ? kInFrontOfWallOrder : kBehindWallOrder);
  nombrePadre = side.name();
  if (const auto punch = std::ranges::find(kPunchPoses, nombrePadre, &PunchPose::side); punch != kPunchPoses.end()) {
    animator().setFloat("rotacion", punch->rotacion);
    sprite().setFlipX(punch->flipped);
  }
  animator().setTrigger("golpe");
  co_await wait(kPunchLands);
  valla.send("enemyDead");
  co_await wait(kWallFalls);
  smashing = false;
  resumeChase();
}

// Takes four seconds: 0.5 lunge, 1 wind-up, 0.5 strike, 2 rest. He keeps moving through the lunge,
// since currentSpeed is zeroed only after the first wait.
Routine BossLevel3::MatarKordo() {
  // He is "catching" until the end: a wall that he brushes meanwhile does not distract him.
  _bossCollision->seguirKordo = false;
  animator().setBool("run", false);
  co_await wait(kLunge);
  currentSpeed = 0;
  animator().setTrigger("golpe");
  co_await wait(kWindUp);
  OndaExpansivaBossLevel3.setActive(true);
  co_await wait(kStrike);
  co_await wait(kCatchBreath);
  _bossCollision->colisionConKordo = false;
  resumeChase();
}

// speed grows even if he has been told to stop, and the gain then shows at the next Despertar.
// With the defaults two blows take it from 0.1 to 0.15 to 0.2.
void BossLevel3::resumeChase() {
  target = player;
  _bossCollision->colisionMuro = false;
  _bossCollision->seguirKordo = true;
  hecho = true;
  sprite().setOrder(kChaseOrder);
  _wallDestructionCoroutine = {};
  speed += _speedIncrement;
  if (parado) return;
  animator().setBool("run", true);
  currentSpeed = speed;
}

void ColisionadorBossNivel3::describe(Type<ColisionadorBossNivel3>& type) {
  type.field("wpTrigger", &ColisionadorBossNivel3::wpTrigger);
  type.field("wpReinicio", &ColisionadorBossNivel3::wpReinicio);
  type.field("triggerReentry1", &ColisionadorBossNivel3::triggerReentry1);
  type.field("triggerReentry2", &ColisionadorBossNivel3::triggerReentry2);
}

void ColisionadorBossNivel3::onCreate() {
  player = findByTag(tag::Player);
  boss = object().parent().find<BossLevel3>();
}

// While colisionMuro is set every touch is ignored, so the target stays the standing point until
// the blow is over. Any touch that fits no earlier branch turns him back to the hero, if
// seguirKordo is on.
void ColisionadorBossNivel3::onTriggerEnter(Collider& other) {
  if (colisionMuro) return;
  BossLevel3& warder = *boss;
  const ObjectRef touched = other.object();
  if (other.hasTag(tag::MuroNivel3)) {
    if (colisionConKordo) return;
    colisionMuro = true;
    seguirKordo = false;
    logWarning("Colisionando con el muro {0} orientación {1}", touched.parent().name(), touched.name());
    warder.setTarget(touched.childAt(0));
    warder.setWall(touched.parent());
  } else if (other.hasTag(tag::EnemigoCercaKordoNivel3)) {
    if (!seguirKordo || colisionConKordo) return;
    logWarning("Colisionando con Kordo: {0}", touched.name());
    colisionConKordo = true;
    player.send("ResetAxis");
    player.get<Animator>().setBool("run", false);
    player.get<Animator>().setBool("idle", true);
    boss->object().send("MatarKordo");
  } else if (touched.name() == "TriggerSalida1") {
    logWarning("Salida 1");
    warder.setTarget(wpTrigger);
    triggerSalir1 = true;
    seguirKordo = false;
    setAllActive({triggerReentry1, triggerReentry2}, true);
  } else if (touched.name() == "TriggerSalida2") {
    logWarning("Salida 2");
    if (contador < wpReinicio.count()) warder.setTarget(wpReinicio[contador]);
    triggerSalir2 = true;
  } else if (seguirKordo) {
    warder.setTarget(player);
  }
}

void ColisionadorBossNivel3::onPhysicsStep() {
  BossLevel3& warder = *boss;
  const auto arrived = [&] {
    return warder.currentTarget() && distance(warder.object().position(), warder.currentTarget().position()) < kArrival;
  };
  if (triggerSalir2 && arrived()) {
    seguirKordo = false;
    // With three waypoints contador goes to 1 and 2, naming the next point each time; at 3 the
    // route is done and he falls asleep.
    if (++contador < wpReinicio.count()) {
      warder.setTarget(wpReinicio[contador]);
    } else {
      warder.ReiniciarBoss();
      triggerSalir2 = false;
      contador = 0;
    }
  }
  if (triggerSalir1 && arrived()) {
    logWarning("Going to rest");
    triggerSalir1 = false;
    warder.PararBoss();
  }
}

namespace {

/// The zone where the sleeping boss lies, his object its first child. The hero's feet wake him. The crates fall behind
/// the heroes once every one still standing has come up to the zone, so that none is shut out on the wrong side.
class DespertarBoss : public Component {
public:
  static void describe(Type<DespertarBoss>& type) {
    type.field("_blockingCrates", &DespertarBoss::_blockingCrates);
    type.field("_escapeBoat", &DespertarBoss::_escapeBoat);
  }

private:
  void onCreate() override {
    hijo = object().childAt(0);
    _bossCollision = object().findInChildren<ColisionadorBossNivel3>();
  }

  // seguirKordo must be set here, since ReiniciarBoss clears it and without it he would run to the
  // hero but not catch him. Switching off the zone's collider makes this happen once per sleep.
  void onTriggerEnter(Collider& other) override {
    if (!other.hasTag(tag::Caida)) return;
    _bossCollision->seguirKordo = true;
    hijo.send("Despertar");
    get<PolygonCollider>().setEnabled(false);
    setAllActive({_escapeBoat}, true);
    cratesDue = true;
  }

  void onFrame() override {
    if (!cratesDue) return;
    const auto isBehind = [&](const HeroSide& hero) {
      // A hero level with the zone counts as through. The fallen are left out, or one lying below
      // would hold up the crates.
      return hero.isAlive() && hero.body().position().y < position().y;
    };
    if (std::ranges::any_of(bothHeroes(), isBehind)) return;
    _blockingCrates.setActive(true);
    cratesDue = false;
  }

  bool cratesDue = false;
  ObjectRef hijo;
  ObjectRef _blockingCrates;
  ObjectRef _escapeBoat;
  Ref<ColisionadorBossNivel3> _bossCollision;
};

/// A line that sends a resting boss after the hero again.
class ReentryBossLevel3 : public Component {
public:
  static void describe(Type<ReentryBossLevel3>& type) { type.field("_boss", &ReentryBossLevel3::_boss); }

private:
  void onCreate() override { _bossCollision = _boss.findInChildren<ColisionadorBossNivel3>(); }

  void onTriggerEnter(Collider& other) override {
    if (!other.hasTag(tag::Caida)) return;
    logWarning("Go after Kordo again");
    // A route flag left set would make the collider stop him, or send him to a waypoint, once he
    // came within 0.05 of the hero.
    _bossCollision->endExitRoutes();
    _bossCollision->seguirKordo = true;
    _boss.get<BossLevel3>().Despertar();
  }

  ObjectRef _boss;
  Ref<ColisionadorBossNivel3> _bossCollision;
};

}  // namespace

KORDO_COMPONENT(BossLevel3);
KORDO_COMPONENT(ColisionadorBossNivel3);
KORDO_COMPONENT(ColisionadorMuroBossNivel3);
KORDO_COMPONENT(DespertarBoss);
KORDO_COMPONENT(ReentryBossLevel3);

}  // namespace kordo
