/*
 * Turns mouse, touch and gamepad input into aiming, shooting, throwing and punching for the first
 * hero. Each frame it first works out which device is in use and notes it in
 * RunState::tipoEntrada, then hands over to WeaponArm. That note decides where the cursor is read
 * from, whether a crosshair is drawn and whether the roll button shows. Aiming has two modes, by
 * stick direction or at a point on screen, and _punteroOff records which one applies.
 */
#include "hero/weapons/rifle.h"

#include "engine/animation/animator.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/drawing.h"
#include "engine/host/host.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui.h"
#include "foundation/input/device_hints.h"
#include "foundation/input/input_interpreter.h"
#include "foundation/scene_names.h"
#include "foundation/tags.h"

namespace kordo {
namespace {

constexpr Seconds kFireInterval = 0.15s;
constexpr Seconds kPowerUpTime = 10s;
constexpr float kMouseJitterSquared = 0.1f;  // Pixels.

/// In co-op the mouse is the second hero's.
ButtonState fireButton() {
  return input().button("Fire", RunState::cooperativo ? Devices::gamepads() : Devices::all());
}

bool isMouseInUse() {
  const Vec2 moved = input().mouseDelta();
  // Compares squared lengths, so the threshold is about 0.32 pixels of movement. A click counts
  // even when the mouse lies still.
  return dot(moved, moved) > kMouseJitterSquared || input().mouseButton(MouseButton::Left).down;
}

}  // namespace

void Rifle2D::describe(Type<Rifle2D>& type) {
  using Self = Rifle2D;
  type.inherit<WeaponArm>();
  type.field("sistemaContolMovilTarget", &Self::sistemaContolMovilTarget);
  type.field("bulletNivel3PrefabsSiColision", &Self::bulletNivel3PrefabsSiColision);
  type.field("bulletNivel3PrefabsNoColision", &Self::bulletNivel3PrefabsNoColision);
  type.field("_bulletNoCollisionHelicopter", &Self::_bulletNoCollisionHelicopter);
  type.field("BulletPu", &Self::BulletPu);
  type.field("BulletPuNoCollision", &Self::BulletPuNoCollision);
  type.field("casquilloPu", &Self::casquilloPu);
  type.field("punioVacioAudio", &Self::punioVacioAudio);
  type.field("punioVacioClip", &Self::punioVacioClip);
  type.field("punioGolpeaAudio", &Self::punioGolpeaAudio);
  type.field("punioGolpeaClip", &Self::punioGolpeaClip);
  type.field("cursorTexture", &Self::cursorTexture);
  type.field("granadaTexture", &Self::granadaTexture);
  type.field("CrosshairSizeX", &Self::CrosshairSizeX);
  type.field("CrosshairSizeY", &Self::CrosshairSizeY);
  type.message("CambiarTipoBullet", &Self::CambiarTipoBullet);
  type.message("CambiarLongBullet", &Self::CambiarLongBullet);
  type.message("ActivarPowerUp", &Self::ActivarPowerUp);
  type.message("FinPowerUpRAtioFire", &Self::FinPowerUpRAtioFire);
}

Rifle2D::Rifle2D() : WeaponArm(firstHero(), kFireInterval) {}

void Rifle2D::onCreate() {
  detectPlatform();
  WeaponArm::onCreate();
  mirarPuerta = juntoPuerta = juntoLapida = puBulllet = false;
  _punteroOff = true;
  if (!kordoCara) logInfo("Debes de agregar Kordo Cara a Rifle2D script");
}

void Rifle2D::detectPlatform() {
  isStorePC = isStorePcEdition();
  // The store edition counts as a desktop even where the host reports Android.
  isDesktopLike = isStorePC || host().platform() != Platform::Android;
  if (!isStorePC) return;
  logInfo("RIFLE2D: Plataforma Store PC detectada. Configurando entrada para PC.");
  useDevice(input_kind::Pc);
}

void Rifle2D::onFrame() {
  detectDevice();
  // The roll button comes and goes with the device only while he can roll: a scene that holds him keeps it as it is.
  if (!RunState::tipoEntrada.empty() && hero.inControl) {
    showRollButton(RunState::tipoEntrada == input_kind::Touchscreen);
  }
  WeaponArm::onFrame();
}

// Later tests overrule earlier ones, so a touch beats a mouse movement in the same frame and a
// sideways stick beats both. With no input the last device stays. The store edition leaves before
// these tests, and in co-op the mouse is not asked, as it belongs to the second hero.
void Rifle2D::detectDevice() {
  if (RunState::cooperativo && RunState::tipoEntrada != input_kind::Touchscreen) useDevice(input_kind::Gamepad);
  if (isStorePC) return;
  if (!RunState::cooperativo && isMouseInUse()) useDevice(input_kind::Pc);
  if (!input().touches().empty()) useDevice(input_kind::Touchscreen);
  if (isStickPushedSideways()) useDevice(input_kind::Gamepad);
}

void Rifle2D::useDevice(Name kind) {
  RunState::tipoEntrada = kind;
  if (kind != input_kind::Gamepad) sistemaContolMovilTarget->gamepadActive = false;
}

void Rifle2D::showRollButton(bool shown) {
  // The flag means hidden, so it equals the wanted state only when a change is due: shown true
  // with the flag false is already right. If the button is not found the flag stays, and the next
  // frame tries again.
  if (shown != rodarButtonIsOmited) return;
  if (!rollButton) rollButton = findByName("Rodar Button");  // Kept, since it cannot be found once hidden.
  if (!rollButton) return;
  rollButton.setActive(shown);
  rodarButtonIsOmited = !shown;
}

Vec2 Rifle2D::cursor() const {
  return RunState::tipoEntrada == input_kind::Pc ? input().mousePosition()
                                                 : sistemaContolMovilTarget->mobileCursorPosition;
}

void Rifle2D::aim() {
  if (RunState::cocodrilo) return;
  // The last rocket leaves when the bar is back on the rifle, and still needs a point to fly to.
  const bool aimsByDirection = (holds(Weapon::Rifle) || holds(Weapon::Tnt)) && !isRocketLoading();
  _punteroOff = sistemaContolMovilTarget->gamepadActive && aimsByDirection;
  if (_punteroOff) {
    mouseScreenPosition = sistemaContolMovilTarget->autofireGamepadDirectionNormalized;
    object().setUp(mouseScreenPosition);
    return;
  }
  // onLateFrame clears the flag while the stick aims, so the first frame back in pointer mode
  // starts from the middle. A screen of 1281 by 720 gives 640, 360.
  if (!std::exchange(punteroReseted, true))
    sistemaContolMovilTarget->mobileCursorPosition = glm::floor(screenSize() / 2.f);
  pointAt(mainCamera().screenToWorld(cursor()));
}

void Rifle2D::onLateFrame() {
  if (_punteroOff) {
    punteroReseted = false;
  } else if (!RunState::pausa && !ui().isModalShown()) {  // It is drawn over everything, screens too.
    drawCrosshair();
  }
}

void Rifle2D::drawCrosshair() const {
  const bool needsPoint = holds(Weapon::Grenade) || holds(Weapon::Bazooka);
  // On a gamepad the rifle and the TNT are aimed by direction, so there is no point to mark.
  if (RunState::tipoEntrada.empty() || (RunState::tipoEntrada == input_kind::Gamepad && !needsPoint)) return;
  const Sprite picture = holds(Weapon::Grenade) ? granadaTexture[RangoGranada ? 1 : 0] : cursorTexture;
  const Vec2 size = Canvas::toScreen().vector({CrosshairSizeX, CrosshairSizeY});
  drawImmediate(picture, Rect::around(cursor(), size));
}

// On a desktop, holding the button keeps asking for shots, while a punch needs a fresh press.
void Rifle2D::pullTrigger() {
  if (isDesktopLike) {
    if (_clickDisparoActive && fireButton().held) attemptShot();
    if (fireButton().down && canPunch()) punch();
    return;
  }
  SistemaControlMovil& controls = *sistemaContolMovilTarget;
  const bool tapped = controls.centerTapActionState || controls.centerTapGamepadState;
  const bool shoots = _clickDisparoActive && (tapped || controls.autoFireActive);
  // A tap that leads to neither a shot nor a punch is left standing, so that takeThrowPress can
  // still use it. Autofire needs no tap.
  if (!shoots && !(tapped && canPunch())) return;
  controls.centerTapActionState = controls.centerTapGamepadState = false;
  shoots ? attemptShot() : punch();
}

bool Rifle2D::takeThrowPress() {
  return isDesktopLike ? fireButton().down : std::exchange(sistemaContolMovilTarget->centerTapActionState, false);
}

const TemplateRef& Rifle2D::shotTemplate() const {
  // The power-up outranks the other choices, and _longBullet counts only for bullets that pass
  // over scenery.
  if (puBulllet) return bulletNoColision ? BulletPuNoCollision : BulletPu;
  if (!bulletNoColision) return bulletNivel3PrefabsSiColision;
  return _longBullet ? _bulletNoCollisionHelicopter : bulletNivel3PrefabsNoColision;
}

const TemplateRef& Rifle2D::casingTemplate() const { return puBulllet ? casquilloPu : WeaponArm::casingTemplate(); }

Vec2 Rifle2D::shotTarget(Vec2 muzzle) const {
  // One unit ahead of the muzzle is enough, as only the direction matters with a stick.
  return sistemaContolMovilTarget->gamepadActive ? muzzle + object().up() : WeaponArm::shotTarget(muzzle);
}

bool Rifle2D::canPunch() const {
  return !_clickDisparoActive && sceneName() == scene::Nivel3 &&
         (animadorPlayer->isInState("Idle") || animadorPlayer->isInState("Run"));
}

// One punch has one target, in the order door, tombstone, enemy. A door returns early and so skips
// the sound of an empty swing.
void Rifle2D::punch() {
  animadorPlayer->setTrigger("puñetazo");
  if (juntoPuerta && mirarPuerta && puertaPrision) {
    puertaPrision.send("AccionPuerta");
    punioGolpeaAudio->play(punioGolpeaClip.pick());
    return;
  }
  punioVacioAudio->play(punioVacioClip.pick());
  if (juntoLapida && lapida) {
    lapida.send("PunioLapida");
  } else if (enemigoPuñetazo) {
    punioGolpeaAudio->play(punioGolpeaClip.pick());
    // The remembered enemy may have changed tag since he was noted; he still sounds hit, but is
    // not killed again.
    if (enemigoPuñetazo.hasTag(tag::Enemy)) enemigoPuñetazo.send("enemyDead");
  }
}

void Rifle2D::CambiarTipoBullet(bool overScenery) {
  // Changes are ignored during a power-up, so the bullet type from before it is still in place
  // afterwards.
  if (puBulllet) return;
  bulletNoColision = overScenery;
  if (!overScenery) _longBullet = false;
}

void Rifle2D::ActivarPowerUp() {
  puBulllet = true;
  // A second power-up starts the ten seconds afresh: taken at 0 and again at 6, it ends at 16.
  // Without this the first call would end it at 10.
  cancelCall(&Rifle2D::FinPowerUpRAtioFire);
  callLater(kPowerUpTime, &Rifle2D::FinPowerUpRAtioFire, OnSwitchOff::Continue);
}

KORDO_COMPONENT(Rifle2D);

}  // namespace kordo
