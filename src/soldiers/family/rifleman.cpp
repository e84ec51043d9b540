/*
 * Riflemen rest, patrol, attack and throw grenades, one state at a time, with poses that follow
 * the state. runStateMachine() runs one handler for the current estado, and the handlers choose
 * the next. A grenade is decided on in OpcionGranada() but leaves his hand in walkAndAttack(), and
 * lanzarGranada links the two. A death passes through enemyDead() to die(), which either fells him
 * or takes his head. A headless man is still in play, so a second enemyDead() has to finish him.
 */
#include "soldiers/family/rifleman.h"

#include "engine/animation/animator.h"
#include "engine/graphics/sprite_renderer.h"
#include "foundation/state/hero_side.h"
#include "foundation/state/run_state.h"
#include "foundation/tags.h"
#include "soldiers/senses/knock_back.h"
#include "soldiers/soldier_names.h"

namespace kordo {
namespace {

namespace pose = soldier_pose;
namespace state = soldier_state;

constexpr Seconds kShortestRest = 3s;
constexpr Seconds kLongestRest = 10s;
constexpr Seconds kSuspicionTime = 1s;

constexpr int kCoopSlowestReload = 4;  // Seconds.
constexpr int kCoopQuickestReload = 1;

constexpr Seconds kGrenadeDelayOnPatrol = 1s;
constexpr Seconds kGrenadeDelayOnSight = 2s;
constexpr Seconds kThrowTime = 0.4s;
constexpr int kEasyGrenadeOdds = 15;
constexpr int kNightmareGrenadeOdds = 12;

constexpr Seconds kTauntDelay = 0.2s;
constexpr Seconds kTauntCheckPause = 1s;

constexpr float kHeadlessSpeed = 1;
constexpr Seconds kHeadlessReload = 1s;
constexpr Seconds kHeadlessSafeTime = 1s;
constexpr Seconds kHeadlessLife = 15s;

// The factors on a soldier's score.
constexpr int kPlainPoints = 1;
constexpr int kDismemberedPoints = 2;
constexpr int kHeadlessPoints = 3;

bool heroesAreBeaten() {
  // Zero still counts as a life in hand: with vidas at -1 and vidas2 at 0, the pair is not beaten.
  return RunState::cooperativo ? RunState::vidas < 0 && RunState::vidas2 < 0 : HeroState::_muerte;
}

}  // namespace

void Rifleman::describe(Type<Rifleman>& type) {
  type.inherit<EnemyIASoldado>();
  type.field("enemyBullet", &Rifleman::enemyBullet);
  type.field("enemyTalkPrefabs", &Rifleman::enemyTalkPrefabs);
  type.field("altura", &Rifleman::altura);
  type.field("altWaypoint", &Rifleman::altWaypoint);
  type.field("cabezaEnemy", &Rifleman::cabezaEnemy);
  type.field("miembrosEnemy", &Rifleman::miembrosEnemy);
  type.field("miembrosAudio", &Rifleman::miembrosAudio, optional);
  type.field("miembrosClip", &Rifleman::miembrosClip);
  type.field("pisadaSangre", &Rifleman::pisadaSangre, optional);
  type.field("muerteEspectacular", &Rifleman::muerteEspectacular);
  type.field("finSorprendido", &Rifleman::finSorprendido);
  type.field("permisoParaLanzarGranada", &Rifleman::permisoParaLanzarGranada);
  type.message("Sorprendido", &Rifleman::Sorprendido);
  type.message("AlternativoWaypoint", &Rifleman::AlternativoWaypoint);
  type.message("PermisoGranada", &Rifleman::PermisoGranada);
  type.message("disparar", &Rifleman::disparar);
}

void Rifleman::onCreate() {
  EnemyIASoldado::onCreate();
  if (!isPeeing()) {
    if (!cabezaEnemy) logInfo("Añade El Clip de Audio RevientaCabezaEnemy a = {}", object().name());
    if (muerteEspectacular && miembrosEnemy.empty()) {
      logInfo("Añade las Particulas de EnemiMiembros al inspector del objeto = {}", object().name());
    }
  }
  // The route's parent is set loose, so that the points do not travel with any object above it.
  // Only the first point's parent is moved, so the points should share one.
  if (!altWaypoint.empty() && altWaypoint[0].parent()) altWaypoint[0].parent().setParent({});
}

void Rifleman::onFirstFrame() {
  EnemyIASoldado::onFirstFrame();
  if (!RunState::cooperativo) return;
  // These frequencies are held as seconds between shots, so the lowest frequency is the larger
  // number.
  frecuenciaMinima = kCoopSlowestReload;
  frecuenciaMaxima = kCoopQuickestReload;
  start(ComprobarChinchao());
}

// States

void Rifleman::runStateMachine() {
  if (estado == state::Idle) {
    idle();
  } else if (estado == state::Patrol) {
    patrol();
  } else if (estado == state::Attack) {
    attack();
  } else if (estado == state::Grenade) {
    clearPoses({pose::Patrol, pose::Idle, pose::Run, pose::Surprised});
    setPose(pose::Grenade);
  }
}

void Rifleman::idle() {
  tiempoEspera = 0s;
  // There is no return here. If his rest ends in the same frame, Patrol replaces the state just
  // set, and patrol() turns to the attack once it finds the hero visible.
  if (playerVisible) startAttackFromIdle();
  if (!idleTimeIsOver()) return;
  contadorPatrullar = 0s;
  estado = state::Patrol;
  clearPoses({pose::Run, pose::Idle, pose::Surprised});
  setPose(pose::Patrol);
}

void Rifleman::patrol() {
  // A missing pose marks a man fresh from attack(), which takes it away on its last line. From
  // idle() he arrives with the pose already set and skips this block.
  if (!isPeeing() && !hasPose(pose::Patrol)) {
    clearPoses({pose::Idle, pose::Run});
    setPose(pose::Patrol);
    tiempoEspera = 0s;
    VelocidadEnemigo = kStrollSpeed;
    considerGrenadeAfter(kGrenadeDelayOnPatrol);
  }
  objetivo = siguienteWaypoint();
  if (playerVisible) {
    estado = state::Attack;
    contadorPlayerNoVisto = 0s;
    considerGrenadeAfter(kGrenadeDelayOnSight);
  }
  // The draw is repeated on each pass until it succeeds, so the mark soon appears: the chance that
  // it has is 1/2 after one pass and 7/8 after three.
  if (!bocadilloSorprendido && oneChanceIn(2)) showSuspicion();
  contadorPatrullar += frameTime();
  // This comes last and so overrules an Attack set above; idle() takes the hero up again. Men in a
  // patrol group never rest.
  if (contadorPatrullar > estancia && !grupoPatrulla) endPatrol();
}

void Rifleman::showSuspicion() {
  bocadilloSorprendido = true;
  if (!exclamacion2) return;
  exclamacion2.setActive(true);
  callLater(kSuspicionTime, [this] { exclamacion2.setActive(false); });
}

void Rifleman::endPatrol() {
  contadorIdle = 0s;
  estado = state::Idle;
  clearPoses({pose::Run, pose::Patrol});
  setPose(oneChanceIn(2) && !isPeeing() ? pose::Surprised : pose::Idle);
  // patrol() measures its length against this same number, so one draw of 3 to 10 seconds also
  // limits his next round.
  estancia = randomSeconds(kShortestRest, kLongestRest);
}

void Rifleman::attack() {
  if (playerVisible) bocadilloSorprendido = false;
  // pressAttack() stands first so that it runs for every soldier; a peeing one merely ignores its
  // answer and stays in Attack.
  if (pressAttack() && !isPeeing()) estado = state::Patrol;
  // Clearing the pose lets patrol() see that he has just come back, and reset his speed and
  // waiting time.
  setPose(pose::Patrol, false);
}

// Walking and fighting

bool Rifleman::canWalk() const {
  const bool bothHeroesDead = RunState::cooperativo && HeroState::_muerte && Hero2State::_muerte2;
  // Headless, he skips the usual checks, surprise included, and stops only when both heroes of a
  // co-op game are dead.
  if (_sinCabeza && !_enemyDead) return !bothHeroesDead;
  return EnemyIASoldado::canWalk() && !sorprendido;
}

void Rifleman::onNewLeg(int) {
  // A headless man fires at the next point of his route, so his target has to move on with each
  // leg.
  if (_sinCabeza) objetivo = siguienteWaypoint();
}

bool Rifleman::walkAndAttack() {
  // Until the throw is over he neither walks nor shoots, and false reports that he did not move.
  if (lanzarGranada) {
    throwGrenade();
    return false;
  }
  const bool moved = stepTowardWaypoint();
  if (hasClearShot()) disparar();
  return moved;
}

void Rifleman::disparar() {
  _disparando = true;
  const ObjectRef bullet = spawn(enemyBullet, position());
  if (_sinCabeza) {
    bullet.send("FiredBy", object());
    // The bullet is given the waypoint as its target, since he no longer aims at a hero.
    bullet.send("ChangeTarget", objetivo);
  } else {
    enemyAnimador->setTrigger("disparo");
  }
  callLater(_sinCabeza ? kHeadlessReload : drawReload(), [this] { _disparando = false; });
}

void Rifleman::considerGrenadeAfter(Seconds delay) {
  // Permission is read when the delay starts; OpcionGranada() does not ask for it again.
  if (permisoParaLanzarGranada) callLater(delay, &Rifleman::OpcionGranada);
}

void Rifleman::OpcionGranada() {
  // He only throws with his wits about him, and one at a time.
  if (isPeeing() || death != Death::Undecided || lanzarGranada) return;
  if (!oneChanceIn(byDifficulty(kEasyGrenadeOdds, kNightmareGrenadeOdds))) return;
  estado = state::Grenade;
  lanzarGranada = true;
  setPose(pose::Grenade);
}

void Rifleman::throwGrenade() {
  setPose(pose::Grenade, false);
  // With Kordo down in co-op he throws at his partner; waiting for Kordo would leave him a statue, perhaps for good.
  if (!watchedHeroStands() || lanzada) return;
  spawn(granadaEnemy, position());
  lanzada = true;
  callLater(kThrowTime, [this] { lanzarGranada = lanzada = false; });
  setPose(pose::Run);
  estado = state::Attack;
}

// Reactions

void Rifleman::HuirFin() {
  if (!_sinCabeza) EnemyIASoldado::HuirFin();
}

void Rifleman::Sorprendido() {
  if (_enemyDead || _sinCabeza || isPeeing()) return;
  sorprendido = true;
  clearPoses({pose::Idle, pose::Taunt, pose::Run, pose::Patrol, pose::Grenade});
  setPose(pose::Surprised);
  if (exclamacion2) exclamacion2.setActive(true);
  callLater(finSorprendido, &Rifleman::SorprendidoFalse);
}

void Rifleman::SorprendidoFalse() {
  if (std::exchange(sorprendido, false)) clearPoses({pose::Patrol, pose::Idle, pose::Surprised, pose::Taunt});
  // The mark is hidden before the death test, or it would hang over a man killed while surprised.
  if (exclamacion2) exclamacion2.setActive(false);
  if (_enemyDead) return;
  setPose(pose::Run);
  estado = state::Attack;
}

void Rifleman::AlternativoWaypoint() {
  Route escape;
  // A list too short to fill a whole route changes nothing, and points beyond that length are
  // ignored.
  if (altWaypoint.size() < escape.size()) return;
  std::copy_n(altWaypoint.begin(), escape.size(), escape.begin());
  keepToRoute(escape);
}

Routine Rifleman::ComprobarChinchao() {
  // The first look comes after 0.2 seconds and the next ones 1.2 seconds apart: at 0.2, 1.4, 2.6
  // and so on.
  co_await wait(kTauntDelay);
  while (!heroesAreBeaten()) co_await wait(kTauntCheckPause + kTauntDelay);
  callLater(kTauntDelay, &Rifleman::enemyTalkAnimation);
  if (enemyAnimador->isEnabled() && object().hasTag(tag::Enemy) && death == Death::Undecided) {
    spawn(enemyTalkPrefabs, position() + Vec2{0, altura});
  }
}

// Deaths

void Rifleman::enemyDead() {
  scheduleBrainStop();
  if (_enemyDead) return;
  // Only the first death is drawn by lot. A headless man comes back with death at Headless, so his
  // second one is Plain and he falls for good.
  const bool leftToChance = death == Death::Undecided && !isPeeing() && !RunState::FinNivel;
  death = leftToChance ? drawDeath() : Death::Plain;
  die(death);
}

Rifleman::Death Rifleman::drawDeath() {
  // Repeated entries weight the draw: Plain holds three places of five, the others one each.
  static const List<Death> kDeaths{Death::Plain, Death::Plain, Death::Headless, Death::Dismembered, Death::Plain};
  return kDeaths.pick();
}

void Rifleman::die(Death how) {
  if (how == Death::Headless) return loseHead();
  // A headless man shot down early still has the call from loseHead() waiting, and it must not
  // kill him again.
  cancelCall(&Rifleman::enemyDead);
  fall(/*withCry=*/!_sinCabeza);
  if (corpseSinksAtOnce) sprite().setOrder(kFallenOrder);
  callLater(kFrightTime, &Rifleman::ActitudOff);
  // A Dismembered draw without limbs to show falls through to the plain death, with its pose and
  // its single factor.
  if (how == Death::Dismembered && muerteEspectacular && !miembrosEnemy.empty()) return comeApart();
  setPose(pose::Dead);
  SumarPuntos(kPlainPoints);
}

/// He is not dead yet: he runs on along his route, firing at it.
void Rifleman::loseHead() {
  _sinCabeza = true;
  muerteAudio->play(cabezaEnemy);
  clearPoses({pose::Run, pose::Idle, pose::Patrol, pose::Surprised, pose::Taunt, pose::Grenade});
  setPose(pose::Headless);
  estado = state::Attack;
  VelocidadEnemigo = kHeadlessSpeed;
  // Both references now point at his route, so code that reads player no longer leads him to the
  // hero.
  objetivo = player = siguienteWaypoint();
  sorprendido = lanzarGranada = false;
  // This call finds death no longer Undecided, and so ends in a plain fall after 15 seconds.
  if (runnerDropsDead) callLater(kHeadlessLife, &Rifleman::enemyDead);
  if (runnerIsBrieflySafe) {
    setHittable(false);
    // If he has died within that second, he stays beyond hitting.
    callLater(kHeadlessSafeTime, [this] { setHittable(!_enemyDead); });
  }
  // This is paid at once, and the plain fall adds its own 1 later, so a headless man brings 4 in
  // all.
  SumarPuntos(kHeadlessPoints);
}

void Rifleman::comeApart() {
  setPose(pose::Dismembered);
  // Not every soldier has this component; where he does, it is switched off so that the body is no
  // longer pushed.
  if (const auto knockBack = object().find<Desplazar>()) knockBack->setEnabled(false);
  if (miembrosAudio && !miembrosClip.empty()) miembrosAudio->play(miembrosClip.pick());
  sprite().setFlipX(oneChanceIn(2));
  for (const ObjectRef& limb : miembrosEnemy) limb.setActive(true);
  if (pisadaSangre) pisadaSangre.setActive(true);
  SumarPuntos(kDismemberedPoints);
}

}  // namespace kordo
