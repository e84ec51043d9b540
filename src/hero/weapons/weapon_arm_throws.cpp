/*
 * Carries a throw from the player's press to the grenade, charge or rocket in the scene.
 * throwIfAsked decides whether a throw may start, beginThrow locks out further ones, and
 * throwRoutine handles the pose, the release and the spent round. Outside arcade mode a grenade
 * needs the aim point in range; in arcade mode a swinging meter picks the landing point.
 */
#include "engine/animation/animator.h"
#include "engine/graphics/sprite_renderer.h"
#include "hero/weapons/grenade_arc.h"
#include "hero/weapons/weapon_arm.h"

namespace kordo {
namespace {

constexpr Seconds kSwingTime = 0.05s;
constexpr Seconds kReleaseDelay = 0.3s;  // Of a charge or a rocket.
constexpr Seconds kRearmTime = 1.5s;
constexpr Seconds kSnarlDelay = 0.2s;
constexpr Vec2 kTntOffset{0, 0.35f};
constexpr float kMeterTop = 6;
// Just under the top, so that the whole number taken from the meter stays within 0 to 5.
constexpr float kMeterRebound = 5.99f;

Name poseFor(Weapon weapon) {
  if (weapon == Weapon::Grenade) return "lanzarGranada";
  return weapon == Weapon::Tnt ? Name("tntActivar") : Name("bazokaActivar");
}

}  // namespace

void WeaponArm::throwIfAsked() {
  const std::optional<Weapon> weapon = arsenal.selected();
  if (!hero.firingGate || !weapon || weapon == Weapon::Rifle || arsenal.rounds(*weapon) <= 0) return;
  if (weapon == Weapon::Grenade && !hero.grenadesAllowed) return;
  if (weapon == Weapon::Grenade && RunState::recreativa) return workThrowMeter();
  // takeThrowPress comes last because asking uses the press up; a hero who is falling or already
  // throwing does not spend it.
  if (isFalling() || hero.throwing || !takeThrowPress()) return;
  if (weapon == Weapon::Grenade) return attemptGrenade();
  object().parent().send("ControlJugadorOff");
  beginThrow(*weapon);
  AnimarHud();
}

void WeaponArm::attemptGrenade() {
  if (!hero.inGrenadeRange) return errorGranada->playUnlessPlaying();
  beginThrow(Weapon::Grenade);
  callLaterUnlessPending(kSnarlDelay, &WeaponArm::AnimarHud);
}

void WeaponArm::workThrowMeter() {
  if (!hasThrowMeter() || !takeThrowPress()) return;
  if (!isFalling() && !hero.throwing) return swingMeter();
  granadaRecreativas.get<SpriteRenderer>().setEnabled(false);
  if (!hero.throwing) beginThrow(Weapon::Grenade);
  callLaterUnlessPending(kSnarlDelay, &WeaponArm::AnimarHud);
  // valorFuerza keeps its value, as throwRoutine still needs it after its wait to choose the
  // landing point.
  fuerzaGranadaRecreativas = 0;
}

void WeaponArm::swingMeter() {
  float& meter = fuerzaGranadaRecreativas;
  // At speed 6 a full sweep takes about a second. From 5.95, a step of 0.1 passes the top, so the
  // meter becomes 5.99, valorFuerza 5, and the next step goes down.
  meter += (fuerzaPositiva ? speedMiraRec : -speedMiraRec) * frameSeconds();
  if (meter >= kMeterTop) {
    meter = kMeterRebound;
    fuerzaPositiva = false;
  } else if (meter < 0) {
    meter = 0;
    fuerzaPositiva = true;
  }
  valorFuerza = static_cast<int>(meter);
  granadaRecreativas.send("FuerzaGranada", valorFuerza);
}

void WeaponArm::beginThrow(Weapon weapon) {
  hero.throwing = true;
  // Outlives a switch-off, or a hero hidden in mid-throw would never throw again.
  callLater(
      kSwingTime + kRearmTime, [this] { hero.throwing = false; }, OnSwitchOff::Continue);
  start(throwRoutine(weapon));
}

Routine WeaponArm::throwRoutine(Weapon weapon) {
  animadorPlayer->setBool(poseFor(weapon), true);
  const ObjectRef grenade = weapon == Weapon::Grenade ? releaseGrenade() : ObjectRef();
  if (weapon == Weapon::Tnt) callLater(kReleaseDelay, &WeaponArm::InstanciarTnt);
  // Scheduled by method, which is what lets isRocketLoading find it pending.
  if (weapon == Weapon::Bazooka) callLater(kReleaseDelay, &WeaponArm::InstanciarBazoka);

  co_await wait(kSwingTime);
  animadorPlayer->setBool("idle", true);
  animadorPlayer->setBool("run", false);
  animadorPlayer->setBool(poseFor(weapon), false);
  --arsenal.rounds(weapon);
  // The grenade is empty for a charge or a rocket. The facing is read after the wait, so it is
  // checked here before it selects a group of landing points.
  if (grenade && RunState::recreativa && isFacing(facing())) {
    grenade.send("GranadaRecreativas", transformParabola[landingGroupOf(facing())].childAt(valorFuerza));
  }
}

ObjectRef WeaponArm::releaseGrenade() {
  const ObjectRef grenade = spawn(granadaPrefabs, object().parent().position()).childAt(0);
  // In arcade mode the grenade gets its target later, from throwRoutine.
  if (!RunState::recreativa) grenade.send("PlayerLanzamiento", hero.number);
  throwAudio->play();
  return grenade;
}

// Also reachable as a message, like InstanciarBazoka. Neither spends a round; throwRoutine does
// that.
void WeaponArm::InstanciarTnt() { spawn(tntPrefabs, object().parent().position() + kTntOffset); }

void WeaponArm::InstanciarBazoka() {
  spawn(bazokaPrefabs, object().parent().position()).childAt(0).send("PlayerLanzamiento", hero.number);
}

}  // namespace kordo
