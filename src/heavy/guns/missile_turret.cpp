/*
 * Runs a pop-up missile launcher and the zone that wakes it. The zone raises the turret's animator
 * flag and sends "FireOn", which starts the arming and shows the bar that opens the launcher to
 * damage. Five times a second the launcher aims, and once it is awake, risen and ready it starts a
 * repeating volley. A missile leaves only if arming has ended, a sector has been aimed at and the
 * hero is in control. Ten bullets or one explosive end it: pending calls are dropped, colliders go
 * off and a platform may be told.
 */
#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "foundation/stands_its_ground.h"
#include "foundation/state/hero_side.h"
#include "foundation/state/run_state.h"
#include "foundation/tags.h"
#include "heavy/aiming/aiming.h"
#include "heavy/damage/armour.h"

namespace kordo {
namespace {

constexpr Name kHidden = "apagada";
constexpr Name kRisen = "salir";

/// Clockwise from straight up.
constexpr AimSector kLauncherSectors[] = {
    {"A", 1, false, {0.03f, 0.45f}},     {"B", 2, false, {0.16f, 0.42f}},     {"C", 3, false, {0.26f, 0.37f}},
    {"D", 4, false, {0.34f, 0.30f}},     {"E", 5, false, {0.40f, 0.20f}},     {"F", 6, false, {0.41f, 0.055f}},
    {"G", 7, false, {0.41f, 0.04f}},     {"H", 8, false, {0.37f, -0.06f}},    {"I", 9, false, {0.28f, -0.16f}},
    {"J", 10, false, {0.13f, -0.22f}},   {"K", 11, false, {0.02f, -0.24f}},   {"_J", 12, false, {-0.08f, -0.24f}},
    {"_I", 13, false, {-0.24f, -0.16f}}, {"_H", 14, false, {-0.33f, -0.06f}}, {"_G", 15, false, {-0.35f, 0.04f}},
    {"_F", 16, false, {-0.35f, 0.07f}},  {"_E", 17, false, {-0.34f, 0.23f}},  {"_D", 18, false, {-0.28f, 0.31f}},
    {"_C", 19, false, {-0.19f, 0.39f}},  {"_B", 20, false, {-0.08f, 0.44f}},
};

/// A launcher that lies under its lid until it is woken, and then fires volleys of missiles at the first hero.
class TurretAnimationManagerIA : public Component {
public:
  static void describe(Type<TurretAnimationManagerIA>& type) {
    using Self = TurretAnimationManagerIA;
    type.field("player", &Self::player, optional);
    type.field("barraDamage", &Self::barraDamage);
    type.field("MisilPrefabs", &Self::MisilPrefabs);
    type.field("turretRojo", &Self::turretRojo, optional);
    type.field("turretBoss2", &Self::turretBoss2);
    type.field("plataforma", &Self::plataforma, optional);
    type.field("salirAudio", &Self::salirAudio, optional);
    type.field("explosionAudio", &Self::explosionAudio, optional);
    type.field("impactoAudio", &Self::impactoAudio, optional);
    type.field("activarRaycast", &Self::activarRaycast);
    type.message("FireOn", &Self::FireOn);
    type.message("FireOff", &Self::FireOff);
    type.message("enemyDead", &Self::EnemyDead);
    type.message("EnemyDead", &Self::EnemyDead);
    type.message("TurretReadyToFire", [](Self& turret) { turret.turretReadyToFire = true; });
    type.message("DamageOn", [](Self& turret) { turret.barraDamage.setActive(!turret._enemyDead); });
    standsItsGround(type);
    describeSectorMessages<kLauncherSectors>(type);
  }

  void onCreate() override {
    if (!salirAudio || !explosionAudio || !impactoAudio) logInfo("Añade Componente AudioSource en el Inspector");
    if (!turretRojo) turretRojo = object().child("Turret Rojo");
  }

  void onFrame() override {
    if (!aiming.tick()) return;
    turnToHero();
    // Loading takes a second and this check comes every 0.2 seconds, so without the pending test
    // each check would queue another load.
    if (fireOn && turretReadyToFire && animator().getBool(kRisen)) {
      callLaterUnlessPending(kLoadingTime, &TurretAnimationManagerIA::DispararMisil);
    }
  }

  void onTriggerEnter(Collider& other) override {
    // The bar's active state doubles as the gate for damage: "FireOn" and "DamageOn" open it and
    // death closes it. While it is shut, shots are not destroyed here.
    if (!barraDamage.isActive() || !other.hasTag(tag::Bullet, tag::Granada, tag::Bazoka, tag::Tnt)) return;
    if (impactoAudio) impactoAudio->play();
    other.object().destroy();
    flashOverlay(*this, turretRojo);
    // Explosives skip the counter, as the first test already settles the matter; bullets are
    // absorbed nine times and the tenth kills.
    if (!other.hasTag(tag::Bullet) || !vidaTurret.absorb(kBulletsWithstood, barraDamage)) EnemyDead();
  }

  // Keeps a pointer to the sector, not a copy, so the argument must outlive the turret, as the
  // entries of kLauncherSectors do.
  void aim(const AimSector& toward) {
    if (!fireOn) return;
    sector = &toward;
    animator().setFloat("rotacion", toward.pose);
  }

private:
  static constexpr Seconds kArmingTime = 2.5s;
  static constexpr Seconds kLoadingTime = 1s;
  static constexpr Seconds kFirstVolley = 0.1s;
  static constexpr Seconds kMissileGap = 0.2s;
  static constexpr Seconds kReportDelay = 0.2s;
  static constexpr int kBulletsWithstood = 9;

  void turnToHero() {
    if (!player) player = findByTag(tag::PlayerWeapon);
    const ObjectRef hero = heroToWatch(player, tag::PlayerWeapon);
    if (!hero || !watchedHeroStands() || object().distanceTo(hero) >= activarRaycast) return;
    if (const AimSector* toward = castForSector(kLauncherSectors, position(), hero.position())) aim(*toward);
  }

  void FireOn() {
    // Death is tested first, so a wreck's fireOn stays false. The exchange then makes repeated
    // wake-ups do nothing, which matters because the zone sends one for each entry.
    if (_enemyDead || std::exchange(fireOn, true)) return;
    if (!std::exchange(hecho, true) && salirAudio) salirAudio->play();
    // Volleys may start before this ends: a turret that is ready at once loads for 1 second and
    // calls its first volley at about 1.1, but missiles are held back until 2.5.
    callLater(kArmingTime, [this] { torretaOperativa = true; });
    barraDamage.setActive(true);
  }

  /// Once armed it keeps its rhythm, and only holds its fire.
  void FireOff() {
    fireOn = false;
    // After arming the repeat is left running: with fireOn false, Disparar ends without a missile,
    // and the next "FireOn" falls into the same rhythm.
    if (!torretaOperativa) cancelCall(&TurretAnimationManagerIA::Disparar);
  }

  void DispararMisil() {
    // Loads keep arriving while it is awake, so the pending test keeps one repeating volley from
    // being stacked on another. fireOn is read again because "FireOff" may have come during the
    // loading.
    if (!fireOn || isPending(&TurretAnimationManagerIA::Disparar)) return;
    callRepeating(kFirstVolley, wholeSeconds(2, byDifficulty(3, 2)), &TurretAnimationManagerIA::Disparar);
  }

  Routine Disparar() {
    for (int left = byDifficulty(2, 3); left > 0 && fireOn; --left) {
      InstanciarMisil();
      co_await wait(kMissileGap);
    }
  }

  // Not while the hero it minds is out of his own control: rolling, in a gag or a cinematic, or down.
  void InstanciarMisil() const {
    const bool heroInControl = partnerStandsForKordo() ? Hero2State::controlJugador2 : HeroState::controlJugador;
    if (torretaOperativa && heroInControl && sector) spawn(MisilPrefabs, position() + sector->muzzle);
  }

  void EnemyDead() {
    if (std::exchange(_enemyDead, true)) return;
    fireOn = false;
    // This has to come before the report is queued below, or it would drop that call too. It also
    // drops the pending end of a red flash, which is why turretRojo is hidden by hand.
    cancelCalls();
    if (explosionAudio) explosionAudio->playUnlessPlaying();
    animator().setBool("explosion", true);
    animator().setBool(kHidden, false);
    animator().setBool(kRisen, false);
    for (const ObjectRef& part : {barraDamage, turretRojo, object().child("Colliders")}) hide(part);
    for (const Ref<Collider>& collider : object().findAll<Collider>()) collider->setEnabled(false);
    callLater(kReportDelay, &TurretAnimationManagerIA::pararAnimador);
    object().setTag(tag::Finish);
    object().send("SumarPuntos", 1);
    setEnabled(false);
  }

  void pararAnimador() {
    animator().setBool("explosion", false);
    if (turretBoss2) plataforma.send("TorretaDead");
  }

  ObjectRef player;
  ObjectRef barraDamage;
  TemplateRef MisilPrefabs;
  ObjectRef turretRojo;
  bool turretBoss2 = false;  // It guards the robot's platform, and reports its death there.
  ObjectRef plataforma;
  Ref<AudioSource> salirAudio, explosionAudio, impactoAudio;
  float activarRaycast = 10;

  Ticker aiming{0.2s};
  // Null until the first aim; no missile is launched without it.
  const AimSector* sector = nullptr;
  HitCount vidaTurret;
  bool hecho = false;  // It has been woken before.
  bool fireOn = false;
  bool torretaOperativa = false;
  bool turretReadyToFire = false;
  bool _enemyDead = false;
};

/// The zone in which a hero's feet, or a bullet of his, wake the turret that is its grandparent.
class RangoTurret : public Component {
  void onTriggerEnter(Collider& other) override {
    if (!other.hasTag(tag::Caida, tag::Caida2, tag::Bullet)) return;
    Animator& enemyAnimator = torreta().get<Animator>();
    if (enemyAnimator.getBool(kHidden)) {
      enemyAnimator.setBool(kHidden, false);
      enemyAnimator.setBool(kRisen, true);
    }
    torreta().send("FireOn");
  }

  void onTriggerExit(Collider& other) override {
    // In a cooperative game one hero may still be inside when the other leaves, so the turret
    // stays awake. Bullets and Caida2 wake it but do not send it back.
    if (other.hasTag(tag::Caida) && !RunState::cooperativo) torreta().send("FireOff");
  }

  ObjectRef torreta() const { return object().parent().parent(); }
};

KORDO_COMPONENT(TurretAnimationManagerIA);
KORDO_COMPONENT(RangoTurret);

}  // namespace
}  // namespace kordo
