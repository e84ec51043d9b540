/*
 * Runs each frame of a hero's weapon arm: turn to the aim, try a throw, keep the still picture in
 * step, then offer the rifle its trigger. The derived arm supplies aim and pullTrigger, while
 * attemptShot holds the common conditions for a shot. What other components must know, such as the
 * aim point and whether a throw is under way, lives in the shared HeroSide; the cooling time and
 * the snarl are kept here. A pause stops the whole frame, so the rifle does not cool during it.
 */
#include "hero/weapons/weapon_arm.h"

#include "engine/animation/animator.h"
#include "engine/graphics/sprite_renderer.h"

namespace kordo {
namespace {

constexpr Seconds kOpeningShout = 2s;
constexpr Seconds kSnarlDelay = 0.001s;
constexpr Seconds kSnarlTime = 0.6s;
constexpr float kPointBlankMargin = 0.15f;

}  // namespace

void WeaponArm::describe(Type<WeaponArm>& type) {
  using Self = WeaponArm;
  type.field("tiempoEspera", &Self::tiempoEspera);
  type.field("tranformBullet", &Self::tranformBullet);
  type.field("tranformPoint", &Self::tranformPoint);
  type.field("casquillo", &Self::casquillo);
  type.field("muzzleFlash", &Self::muzzleFlash);
  type.field("disparoAudio", &Self::disparoAudio);
  type.field("sprite", &Self::facingSprites);
  type.field("kordoCara", &Self::kordoCara, optional);
  type.field("granadaPrefabs", &Self::granadaPrefabs);
  type.field("tntPrefabs", &Self::tntPrefabs);
  type.field("bazokaPrefabs", &Self::bazokaPrefabs);
  type.field("granadaRate", &Self::granadaRate);
  type.field("errorGranada", &Self::errorGranada);
  type.field("throwAudio", &Self::throwAudio);
  type.field("granadaRecreativas", &Self::granadaRecreativas);
  type.field("transformParabola", &Self::transformParabola);
  type.field("speedMiraRec", &Self::speedMiraRec);
  type.message("VengaTrue", [](Self& self) { self.venga = true; });
  type.message("VengaFalse", [](Self& self) { self.venga = false; });
  type.message("AnimarHud", &Self::AnimarHud);
  type.message("InstanciarTnt", &Self::InstanciarTnt);
  type.message("InstanciarBazoka", &Self::InstanciarBazoka);
}

void WeaponArm::onCreate() {
  hero.throwing = false;
  hero.firingGate = true;
  hero.grenadesAllowed = true;
  animadorPlayer = object().findInParents<Animator>();
  if (!kordoCara) kordoCara = findByTag(hero.faceTag);
  // venga starts out true and blocks attemptShot until this call clears it. The call has to
  // survive a switch-off, or a hero hidden during the shout would go on holding his fire.
  callLater(
      kOpeningShout, [this] { venga = false; }, OnSwitchOff::Continue);
}

void WeaponArm::onPhysicsStep() { hero.inGrenadeRange = distance(position(), hero.aimPoint) < granadaRate; }

void WeaponArm::onFrame() {
  if (RunState::pausa) return;
  if (hero.inControl) aim();
  // Counted before the check below, so the rifle also cools while the hero is dead or out of
  // control.
  contador += frameTime();
  if (hero.dead || !hero.inControl) return;
  throwIfAsked();
  showFacing();
  // Control is tested again because throwIfAsked may just have sent ControlJugadorOff.
  if (hero.inControl && contador > tiempoEspera) pullTrigger();
  relaxFace();
}

void WeaponArm::pointAt(Vec2 target) {
  hero.aimPoint = target;
  object().setUp(unit(target - position()));
}

bool WeaponArm::isFalling() const { return animadorPlayer->getBool("caida"); }

void WeaponArm::attemptShot() {
  if (!holds(Weapon::Rifle) || isFalling() || venga || hero.heldByCrocodile) return;
  InstanciarBala();
  // Reset only when a shot goes out. A blocked attempt leaves the rifle cooled, so it can fire on
  // the first frame that allows it.
  contador = 0s;
}

void WeaponArm::InstanciarBala() {
  callLaterUnlessPending(kSnarlDelay, &WeaponArm::AnimarHud);
  // Facings count from 1 to 32 and the muzzle lists from 0, hence the check and the minus one.
  if (isFacing(facing())) {
    const Vec2 muzzle = tranformBullet[facing() - 1].position();
    const Vec2 target = RunState::recreativa ? tranformPoint[facing() - 1].position() : shotTarget(muzzle);
    spawn(shotTemplate(), muzzle).send("RunBullet", target);
    flashAt(muzzle);
  }
  spawn(casingTemplate()).send("RunBullet", facing());
  disparoAudio->play();
}

Vec2 WeaponArm::shotTarget(Vec2 muzzle) const {
  // An aim point short of the muzzle would send the shot back through the hero.
  const bool isPointBlank = distance(position(), hero.aimPoint) < distance(position(), muzzle) + kPointBlankMargin;
  // With the muzzle 0.5 from the arm, an aim point 0.6 away is below 0.65, so the shot goes
  // straight along the arm instead.
  return isPointBlank ? muzzle + object().up() : hero.aimPoint;
}

void WeaponArm::flashAt(Vec2 muzzle) {
  muzzleFlash.setActive(false);  // Rewinds it.
  muzzleFlash.setPosition(muzzle);
  muzzleFlash.setActive(true);
  if (animadorPlayer->isInState("Idle Rifle")) animadorPlayer->setTrigger("disparo");
}

/// The hero's animator draws him with his weapon. While that is frozen, a still has to show him turn.
void WeaponArm::showFacing() {
  if (!isFacing(facing())) return;
  // Two neighbouring facings share a still: 1 and 2 give 0, 31 and 32 give 15.
  const int still = (facing() - 1) / 2;
  // The new still is noted before the checks below, so a turn counts as seen even if nothing is
  // drawn for it.
  const bool turned = std::exchange(valorGranada, still) != still;
  if (!turned || animadorPlayer->isEnabled() || animadorPlayer->getBool("standby")) return;
  if (!hero.firingGate || !holds(Weapon::Rifle)) return;
  SpriteRenderer& figure = *object().findInParents<SpriteRenderer>();
  figure.setSprite(facingSprites[still]);
  figure.setFlipX(false);
}

void WeaponArm::AnimarHud() {
  pullFace("agresiva");
  tiempoHud = timeSinceSceneLoad();
  normalHecho = false;
}

void WeaponArm::relaxFace() {
  // normalHecho lets the calm face be sent once per snarl. While the HUD face is inactive it stays
  // false, so the change waits until the face is back.
  if (normalHecho || !kordoCara || !kordoCara.isActive() || timeSinceSceneLoad() - tiempoHud <= kSnarlTime) return;
  pullFace("normal");
  normalHecho = true;
}

void WeaponArm::pullFace(Name expression) const {
  if (kordoCara) kordoCara.send("ManagerCara", expression);
}

}  // namespace kordo
