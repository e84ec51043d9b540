/*
 * Turns input, holds and guards into what a hero does in each frame. onFrame first derives
 * inControl from the holds, then moves him by directionVector, and only then lets followInput read
 * new steering and set the animator's poses. Holds take his input away and guards protect him;
 * both are kept per holder, so overlapping causes such as a ride and a throw end independently.
 * The flags live in a HeroSide outside the component, where the hero's other parts read and write
 * them too.
 */
#include "hero/body/hero.h"

#include <charconv>

#include "engine/animation/animator.h"
#include "engine/graphics/sprite_renderer.h"
#include "foundation/scene_names.h"
#include "foundation/tags.h"

namespace kordo {
namespace {

constexpr Seconds kRallyTime = 1s;
constexpr Seconds kThrowTime = 0.4s;

/// How a hero carries the weapon of a slot; the slots' names differ between the heroes.
struct WeaponPose {
  Name firstSlot;
  Name secondSlot;
  Name parameter;
};
constexpr WeaponPose kThrownWeapons[] = {
    {"Granada", "Granada2", "granadaSelect"}, {"Tnt", "Tnt2", "tntSelect"}, {"Bazoka", "Bazoka2", "bazokaSelect"}};

}  // namespace

// Accepts three spellings and needs the whole name to be digits: "7" gives 7, "333" gives 333 /
// 111 = 3, and "250" gives 250 / 10 = 25. The ranges cannot clash, because no multiple of 111 lies
// between 250 and 320.
int facingOfSector(Name sector) {
  const std::string text = sector.str();
  int number = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  // The error test has to come first: an empty name fails to parse, so front() is not reached on
  // an empty string.
  if (error != std::errc() || end != text.data() + text.size() || text.front() == '0') return 0;
  if (number >= 1 && number <= 32) return number;
  if (number >= 111 && number <= 888 && number % 111 == 0) return number / 111;
  if (number >= 250 && number <= 320 && number % 10 == 0) return number / 10;
  return 0;
}

void Hero::describe(Type<Hero>& type) {
  type.field("rifle", &Hero::rifle);
  type.field("caida", &Hero::caida);
  type.field("colisionadorSpecialMove", &Hero::colisionadorSpecialMove);
  type.field("indicador", &Hero::indicador);
  type.field("GUICamara", &Hero::GUICamara, optional);
  type.field("kordoCara", &Hero::kordoCara, optional);

  type.message("ResetAxis", &Hero::ResetAxis);
  type.message("FinSpeed", &Hero::FinSpeed);
  type.message("ControlJugadorOff", &Hero::ControlJugadorOff);
  type.message("ControlJugadorOn", [](Hero& self) { self.resume(Hold::Throw); });
  type.message("ModoDiosFalse", [](Hero& self) { self.side_.godMode = false; });
  type.message("IndicadorTrue", [](Hero& self) { self.showMarker(true); });
  type.message("IndicadorFalse", [](Hero& self) { self.showMarker(false); });
  type.message("ActivarIndicadorPlayer", [](Hero& self) { self.showMarker(true); });
  type.message("DesActivarIndicadorPlayer", [](Hero& self) {
    if (!self.isFirst() || !RunState::cooperativo) self.showMarker(false);
  });
}

void Hero::onCreate() {
  side_.dead = side_.inControl = side_.running = side_.runOver = side_.bumped = false;
  // Cleared before opening() starts, since that takes the first hold and a later reset would wipe
  // it.
  side_.holds = 0;
  side_.godMode = side_.immortal = side_.heldByCrocodile = false;
  RunState::sonidoDisparos = true;
  ordenInicial = sprite().order();
  if (!kordoCara) logInfo("Debes de agregar Kordo Cara a Kordo script");
  start(opening());
}

Routine Hero::opening() {
  suspend(Hold::Opening);
  guard(Hold::Opening, kShield);
  co_await wait(kRallyTime);
  animator().setBool("venga", false);
  animator().setBool("idle", true);
  co_await wait(kOpeningTime - kRallyTime);
  unguard(Hold::Opening);
  if (hasWeapons()) resume(Hold::Opening);  // The prison's own opening scene lets go of him there.
}

bool Hero::hasWeapons() const { return !isFirst() || sceneName() != scene::Nivel3; }

void Hero::onPhysicsStep() {
  const auto isSelected = [&](const WeaponPose& pose) {
    return side_.selectedWeapon.isOneOf(pose.firstSlot, pose.secondSlot);
  };
  // For any other weapon the parameters keep their last values. With an AK selected the loop below
  // sets all three to false; with "Tnt2" only tntSelect becomes true.
  if (!side_.selectedWeapon.isOneOf("AK 47", "AK 472") && std::ranges::none_of(kThrownWeapons, isSelected)) return;
  for (const WeaponPose& pose : kThrownWeapons) animator().setBool(pose.parameter, isSelected(pose));
}

void Hero::onFrame() {
  if (timeScale() == 0) return;
  side_.inControl = side_.holds == 0 && !side_.dead;  // Only the holds say whether he takes input.
  // Runs whether or not he is in control: a roll holds his input yet must carry him on in the last
  // direction read. Whoever takes control and wants him still has to call ResetAxis.
  if (!side_.dead && !animator().getBool("caida")) object().move(directionVector * speed * frameSeconds());
  if (side_.inControl) followInput();
  if (animator().getBool("idle") || animator().getBool("run")) faceAim();
}

void Hero::followInput() {
  steer();
  Animator& poses = animator();
  if (directionVector == Vec2{0, 0}) {
    // The exchange raises onRest once per stop, not in every frame he stands still.
    if (std::exchange(side_.running, false)) onRest();
    poses.setBool("run", false);
    if (!poses.getBool("standby")) poses.setBool("idle", true);
  } else {
    poses.setBool("idle", false);
    if (!poses.getBool("caida")) {
      poses.setBool("run", true);
      side_.running = true;
      onStir();
    }
  }
  poses.setFloat("axisHO", directionVector.x);
  poses.setFloat("axisVE", directionVector.y);
}

void Hero::faceAim() {
  const int facing = facingOfSector(side_.aimSector);
  if (facing == 0) return;
  side_.facing = static_cast<float>(facing);
  animator().setFloat("animacionIdle", side_.facing);
}

void Hero::suspend(Hold holder) {
  side_.hold(holder);
  onStir();
}

// Pays the gate debt only when letGo reports true; until then the short circuit leaves gateOwed
// set, for a later resume to settle.
void Hero::resume(Hold holder) {
  if (!side_.letGo(holder) || !std::exchange(gateOwed, false)) return;
  if (hasWeapons()) side_.firingGate = true;
}

void Hero::seize(Hold holder) {
  suspend(holder);
  side_.firingGate = false;
  ResetAxis();
}

void Hero::release(Hold holder) {
  gateOwed = true;
  resume(holder);
}

// The value of silenced has to be worked out before the holder masks are zeroed, and the masks
// zeroed before endPowerUpGodMode tests them. A power-up's god mode stays, as controlModoDios is
// left alone. The gate is decided last, from inControl as letGoOfAll leaves it.
void Hero::releaseAll() {
  const bool silenced = (shieldHolders & ~HeroSide::bit(Hold::Opening)) != 0;
  shieldHolders = godModeHolders = 0;
  colisionadorSpecialMove.setActive(false);
  if (silenced) RunState::sonidoDisparos = true;
  endPowerUpGodMode();
  side_.letGoOfAll();
  gateOwed = false;
  if (side_.inControl && hasWeapons()) side_.firingGate = true;
}

// Holders are bits, so guarding twice for one holder still takes a single unguard.
void Hero::guard(Hold holder, unsigned guards) {
  if (guards & kShield) {
    shieldHolders |= HeroSide::bit(holder);
    colisionadorSpecialMove.setActive(true);
    if (holder != Hold::Opening) RunState::sonidoDisparos = false;  // The level's opening leaves the enemy heard.
  }
  if (guards & kGodMode) {
    godModeHolders |= HeroSide::bit(holder);
    side_.godMode = true;
  }
}

// Drops only what this holder really has, so the default of both guards suits a holder that took
// one. If Opening and Death both hold the shield, unguarding Death brings the shot sounds back but
// leaves the collider active for Opening.
void Hero::unguard(Hold holder, unsigned guards) {
  const unsigned mine = HeroSide::bit(holder);
  const unsigned opening = HeroSide::bit(Hold::Opening);
  if ((guards & kShield) && (shieldHolders & mine)) {
    shieldHolders &= ~mine;
    if (shieldHolders == 0) colisionadorSpecialMove.setActive(false);
    if (holder != Hold::Opening && (shieldHolders & ~opening) == 0) RunState::sonidoDisparos = true;
  }
  if ((guards & kGodMode) && (godModeHolders & mine) && !(godModeHolders &= ~mine)) endPowerUpGodMode();
}

Routine Hero::ControlJugadorOff() {
  suspend(Hold::Throw);
  co_await wait(kThrowTime);
  resume(Hold::Throw);
}

// Clears running directly, so followInput does not raise onRest for this stop.
void Hero::ResetAxis() {
  directionVector = {0, 0};
  side_.running = false;
  animator().setBool("run", false);
}

void Hero::standIdle() {
  animator().setBool("run", false);
  animator().setBool("idle", true);
}

void Hero::endPowerUpGodMode() {
  if (!controlModoDios && godModeHolders == 0) side_.godMode = false;
}

bool Hero::canBeHurt() const { return !side_.immortal && !side_.godMode && !side_.dead && !isHeldBy(Hold::LevelEnd); }

void Hero::setVisible(bool visible) { sprite().setEnabled(visible); }

void Hero::rideAlongUnseen() {
  seize(Hold::Aboard);
  setVisible(false);
  showMarker(false);
  guard(Hold::Aboard, kGodMode);
}

void Hero::stepOff(Vec2 where) {
  object().setPosition(where);
  setVisible(true);
  showMarker(true);
  unguard(Hold::Aboard);
  release(Hold::Aboard);
}
void Hero::restoreOrder() { sprite().setOrder(ordenInicial); }
void Hero::showMarker(bool shown) { indicador.setActive(shown); }

void Hero::showFace(Name expression) const {
  if (kordoCara) kordoCara.send("ManagerCara", expression);
}

void Hero::tellCamera(Name message) const {
  if (const ObjectRef camera = findByTag(tag::MainCamera)) camera.send(message);
}

void Hero::tellHud(Name message, const Value& argument) const {
  if (GUICamara) GUICamara.send(message, argument);
}

}  // namespace kordo
