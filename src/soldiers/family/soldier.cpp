/*
 * Drives a soldier through one fixed chain per physics step: look, route, movement, states,
 * facing. These steps talk through shared fields: look writes playerVisible, the states read it
 * and set estado and objetivo, and movement, shooting and facing follow from those. Subclasses
 * supply runStateMachine, walkAndAttack and enemyDead, and call the shared pieces here. Flight and
 * death run beside the chain as delayed calls, and hold it back through huir, _idle and
 * _enemyDead, so each delayed call first checks whether he has died meanwhile.
 */
#include "soldiers/family/soldier.h"

#include "engine/animation/animator.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/physics/line_cast.h"
#include "foundation/scene_names.h"
#include "foundation/state/hero_side.h"
#include "foundation/state/run_state.h"
#include "foundation/tags.h"
#include "soldiers/soldier_names.h"

namespace kordo {
namespace {

namespace pose = soldier_pose;
namespace state = soldier_state;

// A newcomer cannot be hit at once, and walks through things until he is clear of his door.
constexpr Seconds kHittableAfter = 0.1s;
constexpr Seconds kSolidAfter = 3s;

// The field distancia must not be larger than this, or he halts before followRoute starts to count
// his wait, and stays on that leg. Both are 0.2 by default.
constexpr float kWaypointReach = 0.2f;
constexpr float kFleeSpeedFactor = 2;
constexpr Seconds kFleeTime = 2s;
constexpr Seconds kAlarmTime = 1.6s;
constexpr Seconds kShortestPatrol = 30s;
constexpr Seconds kLongestPatrol = 50s;
constexpr Seconds kMemory = 5s;  // Of a hero who is out of sight.
constexpr Seconds kBrainStopDelay = 5s;
constexpr int kFartherHeroOdds = 3;

}  // namespace

void EnemyIASoldado::describe(Type<EnemyIASoldado>& type) {
  using Self = EnemyIASoldado;
  type.field("enemyAnimador", &Self::enemyAnimador, optional);
  type.field("player", &Self::player, optional);
  type.field("waypoint1", &Self::waypoint1);
  type.field("waypoint2", &Self::waypoint2);
  type.field("waypoint3", &Self::waypoint3);
  type.field("waypoint4", &Self::waypoint4);
  type.field("waypoint1Alt", &Self::waypoint1Alt);
  type.field("waypoint2Alt", &Self::waypoint2Alt);
  type.field("waypoint3Alt", &Self::waypoint3Alt);
  type.field("waypoint4Alt", &Self::waypoint4Alt);
  type.field("tiempoEspera", &Self::tiempoEspera);
  type.field("VelocidadEnemigo", &Self::VelocidadEnemigo);
  type.field("distancia", &Self::distancia);
  type.field("rangoAtaque", &Self::rangoAtaque);
  type.field("muerteAudio", &Self::muerteAudio, optional);
  type.field("clipMuerteAudio", &Self::clipMuerteAudio);
  type.field("frecuenciaMinima", &Self::frecuenciaMinima);
  type.field("frecuenciaMaxima", &Self::frecuenciaMaxima);
  type.field("sangreEnemy", &Self::sangreEnemy, optional);
  type.field("exclamacion2", &Self::exclamacion2, optional);
  type.field("coliderEnemyFinish", &Self::coliderEnemyFinish, optional);
  type.field("estado", &Self::estado);
  type.field("granadaEnemy", &Self::granadaEnemy);
  type.message("enemyDead", &Self::enemyDead);
  type.message("Huir", &Self::Huir);
  type.message("HuirFalse", &Self::HuirFalse);
  describeCompassMessages(type);
}

void EnemyIASoldado::onCreate() {
  logMissingLinks();
  if (!muerteAudio) muerteAudio = object().find<AudioSource>();
  // The scene's effects mix follows the player's setting: the cry needs no scaling of its own.
  if (!enemyAnimador) enemyAnimador = object().find<Animator>();
  if (!player) player = findByTag(tag::Player);
  objetivo = player;

  sombraEnemigo = object().child("sombra enemigos");
  actitud = object().child("Collider Actitud");
  exclamacion = object().child("Bocadillo Exclamacion");

  // Needs enemyAnimador, so it must follow the lookup above.
  face(kFacingDown);
  drawRoute();
  // The flag is read when the call fires, not now: a soldier killed within the first 0.1 seconds
  // does not get his colliders back.
  callLater(kHittableAfter, [this] { setHittable(!_enemyDead); });
  callLater(kSolidAfter, [this] { get<Collider>().setTrigger(false); });
}

void EnemyIASoldado::logMissingLinks() const {
  if (!sangreEnemy && !isPeeing()) logInfo("Añade El Prefab Sangre Enemy a este Enemy = {}", object().name());
  if (!coliderEnemyFinish) logInfo("Añade Colider EnemyFinish en {}", object().name());
  if (clipMuerteAudio.empty()) logInfo("Debes Añadir los Clip de Audio Muerte en el Inspector");
}

void EnemyIASoldado::onFirstFrame() {
  targetPlayer = findByTag(tag::Player);
  // Outside co-op player2 stays null, and chooseTarget takes that as no living partner.
  if (RunState::cooperativo) player2 = findByTag(tag::Player2);
  // A hero who is switched off cannot be found, so a soldier made meanwhile has had to wait until now.
  if (!player) objetivo = player = targetPlayer;
}

void EnemyIASoldado::onPhysicsStep() {
  // Sight comes first because movement and states read playerVisible in the same step; facing
  // comes last because the states may have just changed objetivo.
  look();
  followRoute();
  act();
  dieIfFortressHasFallen();
  runStateMachine();
  faceTarget();
}

void EnemyIASoldado::dieIfFortressHasFallen() {
  // Without the _enemyDead test the death message would be repeated at every step while FinNivel
  // stays set.
  if (RunState::FinNivel && !_enemyDead && sceneName() == scene::Nivel1) enemyDead();
}

// Sight and targets

ObjectRef EnemyIASoldado::thingInSight() const {
  const ObjectRef hero = heroToWatch(targetPlayer, tag::Player);
  if (!hero) return {};
  const auto hit = lineCast(position(), hero.position());
  return hit ? hit->object() : ObjectRef();
}

void EnemyIASoldado::look() {
  const ObjectRef thing = thingInSight();
  if (!thing) return;
  // A hero on the line means seen, and scenery or a crate means hidden. Anything else, such as a
  // comrade in between, leaves the answer as it was.
  const bool seen =
      thing.hasTag(tag::Player, tag::Player2) || (playerVisible && !thing.hasTag(tag::Escenario, tag::Caja));
  if (seen != playerVisible && logsSight) logInfo("Colisionando con {}", seen ? "Kordo" : "Escenario");
  playerVisible = seen;
}

void EnemyIASoldado::chooseTarget() {
  const bool firstLives = !HeroState::_muerte;
  const bool secondLives = player2 && !Hero2State::_muerte2;
  if (!RunState::cooperativo || (firstLives && !secondLives)) {
    objetivo = player;
  } else if (firstLives) {
    const bool firstIsNearer = object().distanceTo(player) < object().distanceTo(player2);
    // The draw flips the choice: with Kordo nearer, two times in three he is the target, and one
    // time in three true != true picks the partner. If both have fallen, no branch applies and
    // objetivo stays.
    objetivo = firstIsNearer != oneChanceIn(kFartherHeroOdds) ? player : player2;
  } else if (secondLives) {
    objetivo = player2;
  }
}

bool EnemyIASoldado::hasClearShot() const {
  if (_disparando || _idle || !playerVisible || estado != state::Attack) return false;
  const ObjectRef target = RunState::cooperativo ? objetivo : player;
  // In co-op objetivo can be a waypoint, set by pressAttack when the hero is lost; that must not
  // count as something to shoot at.
  if (!target || (target != player && target != player2)) return false;
  return object().distanceTo(target) < rangoAtaque;
}

Seconds EnemyIASoldado::drawReload() const {
  // Co-op gives the bounds the other way round, and then both count.
  const bool reversed = frecuenciaMinima > frecuenciaMaxima;
  // The upper bound of randomInt is left out, hence the + 1 in the reversed case. Bounds 3 and 6
  // give 3 to 5 seconds, while 6 and 3 give 3 to 6.
  return 1s *
         (reversed ? randomInt(frecuenciaMaxima, frecuenciaMinima + 1) : randomInt(frecuenciaMinima, frecuenciaMaxima));
}

void EnemyIASoldado::faceTarget() {
  if (_enemyDead || estado == state::Idle || !objetivo || object().distanceTo(objetivo) >= rangoAtaque) return;
  // He goes on turning while either hero stands: one whose partner has fallen must not see soldiers walk backwards.
  if (HeroState::_muerte && Hero2State::_muerte2) return;
  // With no sector on the line he keeps the facing he had.
  if (const CompassPoint* point = sectorToward(position(), objetivo.position())) face(*point);
}

void EnemyIASoldado::face(const CompassPoint& point) {
  // The alarm pause is shut out as well, or a compass message would undo the unmirrored sprite
  // that enemyTalkAnimation sets.
  if (_enemyDead || _idle) return;
  enemyAnimador->setFloat("rotacion", point.rotacion);
  sprite().setFlipX(point.mirrored);
}

// The route

void EnemyIASoldado::drawRoute() {
  // The peeing soldier keeps to the main route; the others draw between the two, here and again
  // after each lap.
  const bool alternative = !isPeeing() && oneChanceIn(2);
  route = alternative ? Route{waypoint1Alt, waypoint2Alt, waypoint3Alt, waypoint4Alt}
                      : Route{waypoint1, waypoint2, waypoint3, waypoint4};
}

void EnemyIASoldado::keepToRoute(const Route& newRoute) {
  // Stops followRoute from drawing a new route when leg comes back to 0.
  cambiarRuta = true;
  route = newRoute;
  leg = 0;
}

void EnemyIASoldado::followRoute() {
  if (huir || object().distanceTo(siguienteWaypoint()) >= kWaypointReach) return;
  // Only time within reach of the waypoint counts. With tiempoEspera at 0 the first such step
  // already moves him on.
  contador += frameTime();
  if (contador <= tiempoEspera) return;
  contador = 0s;
  leg = (leg + 1) % static_cast<int>(route.size());
  // After leg 3 comes 0, the end of a lap. The draw precedes onNewLeg, so the hook sees the route
  // he will really walk.
  if (leg == 0 && !cambiarRuta) drawRoute();
  onNewLeg(leg);
}

bool EnemyIASoldado::canWalk() const { return watchedHeroStands() && !_idle && !_enemyDead; }

void EnemyIASoldado::act() {
  if (estado == state::Idle) return;
  // walkAndAttack is skipped when he cannot walk, so a fallen hero or an alarm pause stops the
  // shooting along with the steps.
  setPose(pose::Still, !(canWalk() && walkAndAttack()));
}

bool EnemyIASoldado::stepTowardWaypoint() {
  const Vec2 way = siguienteWaypoint().position() - position();
  // Also keeps unit() from being given a zero vector when he stands right on the waypoint.
  if (length(way) <= distancia) return false;
  // In flight he still heads for the same waypoint, only faster: 0.6 units a second becomes 1.2.
  object().move(unit(way) * VelocidadEnemigo * (huir ? kFleeSpeedFactor : 1) * frameSeconds());
  return true;
}

// States

void EnemyIASoldado::startAttackFromIdle() {
  clearPoses({pose::Patrol, pose::Surprised, pose::Idle});
  setPose(pose::Run);
  estado = state::Attack;
  chooseTarget();
  contadorPlayerNoVisto = 0s;
}

bool EnemyIASoldado::idleTimeIsOver() {
  contadorIdle += frameTime();
  // The peeing soldier and the dead do not leave idle by this way. contadorIdle is not set back
  // here; that is up to the caller.
  if (contadorIdle <= estancia || _enemyDead || isPeeing()) return false;
  VelocidadEnemigo = kStrollSpeed;
  estancia = randomSeconds(kShortestPatrol, kLongestPatrol);
  return true;
}

bool EnemyIASoldado::pressAttack() {
  // A missing Run pose marks the entry into the attack, so this setup is not repeated at each
  // step. Zero tiempoEspera makes him pass waypoints without a pause.
  if (!hasPose(pose::Run)) {
    setPose(pose::Idle, false);
    setPose(pose::Run);
    tiempoEspera = 0s;
    VelocidadEnemigo = kRunSpeed;
  }
  if (playerVisible) {
    VelocidadEnemigo = kRunSpeed;
    chooseTarget();
    return false;
  }
  contadorPlayerNoVisto += frameTime();
  if (contadorPlayerNoVisto <= kMemory) return false;
  // Taken anew at each step, so that he faces the next waypoint as the route moves on.
  objetivo = siguienteWaypoint();
  return true;
}

// Flight

void EnemyIASoldado::Huir() {
  // A flight lasts 2 seconds of running and 1.6 of alarm, 3.6 in all. huir stays set throughout,
  // so further messages cannot start a second chain of calls.
  if (_enemyDead || huir) return;
  _idle = false;
  huir = true;
  callLater(kFleeTime, &EnemyIASoldado::HuirFalseOn);
}

void EnemyIASoldado::HuirFalseOn() {
  if (_enemyDead) return;
  // Holds him still: canWalk, face and hasClearShot all refuse while this is set.
  _idle = true;
  if (exclamacion) exclamacion.setActive(true);
  enemyTalkAnimation();
  callLater(kAlarmTime, &EnemyIASoldado::HuirFin);
}

void EnemyIASoldado::HuirFin() {
  if (_enemyDead) return;
  huir = _idle = false;
  clearPoses({pose::Idle, pose::Taunt, pose::Patrol, pose::Surprised});
  setPose(pose::Run);
  estado = state::Attack;
  if (exclamacion) exclamacion.setActive(false);
}

void EnemyIASoldado::HuirFalse() {
  // Ends only the standstill; huir and the pending calls are left alone, so followRoute still
  // waits for HuirFin.
  if (!_enemyDead) _idle = false;
}

void EnemyIASoldado::enemyTalkAnimation() {
  if (!_enemyDead) sprite().setFlipX(false);
  setPose(pose::Taunt);
}

// Death

void EnemyIASoldado::scheduleBrainStop() { callLaterUnlessPending(kBrainStopDelay, &EnemyIASoldado::StopLinecasting); }

void EnemyIASoldado::fall(bool withCry) {
  _enemyDead = true;
  estado = state::Dead;
  huir = _idle = false;
  if (withCry && !clipMuerteAudio.empty()) muerteAudio->play(clipMuerteAudio.pick());

  // Desplazar reads this tag and ignores new blasts on its bearer.
  object().setTag(tag::EnemyFinish);
  // Must precede the activation below, or it could switch off colliders that have just come on
  // with those parts.
  setHittable(false);
  for (const ObjectRef& part : {coliderEnemyFinish, actitud}) {
    if (part) part.setActive(true);
  }
  hideTrappings();
  clearPoses({pose::Run, pose::Idle, pose::Patrol, pose::Grenade, pose::Taunt, pose::Surprised});
}

void EnemyIASoldado::hideTrappings() const {
  for (const ObjectRef& part : {exclamacion, exclamacion2, sombraEnemigo}) {
    if (part) part.setActive(false);
  }
}

void EnemyIASoldado::setHittable(bool hittable) {
  for (const Ref<Collider>& collider : object().findAll<Collider>()) collider->setEnabled(hittable);
}

// Poses

void EnemyIASoldado::setPose(Name pose, bool on) const {
  // Kinds of soldier have different animators, so shared code may name poses that this one lacks.
  if (enemyAnimador->hasParameter(pose)) enemyAnimador->setBool(pose, on);
}

void EnemyIASoldado::clearPoses(std::initializer_list<Name> poses) const {
  for (const Name each : poses) setPose(each, false);
}

bool EnemyIASoldado::hasPose(Name pose) const { return enemyAnimador->getBool(pose); }

bool EnemyIASoldado::isPeeing() const { return object().name() == kPeeingSoldier; }

}  // namespace kordo
