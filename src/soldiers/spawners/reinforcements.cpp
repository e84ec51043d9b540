#include "engine/physics/collider.h"
#include "foundation/state/hero_side.h"
#include "foundation/state/run_state.h"
#include "foundation/tags.h"

namespace kordo {
namespace {

/// Makes a soldier at one of four points every second, for ever.
class RespawnBasic : public Component {
public:
  static void describe(Type<RespawnBasic>& type) {
    type.field("enemyPrefb", &RespawnBasic::enemyPrefb);
    type.field("waypointRespawn", &RespawnBasic::waypointRespawn);
    type.message("RespawnOn", &RespawnBasic::RespawnOn);
  }

  void onCreate() override { callRepeating(kFirstDelay, kPeriod, &RespawnBasic::RespawnOn); }

private:
  static constexpr Seconds kFirstDelay = 2s;
  static constexpr Seconds kPeriod = 1s;
  static constexpr int kPoints = 4;

  void RespawnOn() { spawn(enemyPrefb, waypointRespawn[randomInt(0, kPoints)].position()); }

  TemplateRef enemyPrefb;
  List<ObjectRef> waypointRespawn;
};

/// Sends in the same patrol a few times over when a gate breaks, or once when the hero trips a zone.
class Nivel1Fondo3 : public Component {
public:
  static void describe(Type<Nivel1Fondo3>& type) {
    type.field("enemy", &Nivel1Fondo3::enemy);
    type.field("respawnTime", &Nivel1Fondo3::respawnTime);
    type.field("patrullasNumber", &Nivel1Fondo3::patrullasNumber);
    type.field("parentObject", &Nivel1Fondo3::parentObject, optional);
    type.field("spawnTransform", &Nivel1Fondo3::spawnTransform);
    type.message("Continuar", &Nivel1Fondo3::Continuar);
    type.message("InstanciarEnemigos", &Nivel1Fondo3::InstanciarEnemigos);
    type.message("InstanciarEnemigos2", &Nivel1Fondo3::InstanciarEnemigos2);
  }

private:
  static constexpr int kNightmareFactor = 2;
  static constexpr Seconds kShortestGap = 1s;
  static constexpr Seconds kLongestGap = 3s;

  void Continuar() {
    patrullasNumber *= byDifficulty(1, kNightmareFactor);
    callRepeating(0s, respawnTime, &Nivel1Fondo3::InstanciarEnemigos);
  }

  /// Returns whether there was one left.
  bool takePatrol() {
    if (contador >= patrullasNumber) {
      cancelCall(&Nivel1Fondo3::InstanciarEnemigos);
      return false;
    }
    ++contador;
    respawnTime = randomSeconds(kShortestGap, kLongestGap);  // For a later "Continuar"; this one keeps its pace.
    return true;
  }

  void InstanciarEnemigos() {
    if (!takePatrol() || !parentObject) return;
    for (const TemplateRef& soldier : enemy) spawn(soldier, spawnTransform.position()).setParent(parentObject);
  }

  void InstanciarEnemigos2() {
    if (!takePatrol()) return;
    for (const TemplateRef& soldier : enemy) spawn(soldier);
  }

  List<TemplateRef> enemy;
  Seconds respawnTime = 0.4s;
  int patrullasNumber = 2;
  ObjectRef parentObject;
  ObjectRef spawnTransform;
  int contador = 0;
};

/// Calls a patrol the first time that the hero steps in.
class ControlPuzzleCaneria : public Component {
public:
  static void describe(Type<ControlPuzzleCaneria>& type) {
    type.field("puertaEnemys", &ControlPuzzleCaneria::puertaEnemys);
  }

  void onTriggerEnter(Collider& other) override {
    if (isHeroToWatch(other.tag(), tag::Caida) && !std::exchange(hecho, true)) puertaEnemys.send("InstanciarEnemigos2");
  }

private:
  ObjectRef puertaEnemys;
  bool hecho = false;
};

/// A line across the level that wakes the enemies ahead and puts those behind away.
class SpawnManager : public Component {
public:
  static void describe(Type<SpawnManager>& type) {
    type.field("_enemyGroup", &SpawnManager::_enemyGroup, optional);
    type.field("_enemyGroupHardLavel", &SpawnManager::_enemyGroupHardLavel, optional);
    type.field("_lastenemyGroup", &SpawnManager::_lastenemyGroup, optional);
  }

  void onTriggerEnter(Collider& other) override {
    if (!other.hasTag(tag::SpawnActivator)) return;
    if (_enemyGroup) _enemyGroup.setActive(true);
    if (_enemyGroupHardLavel) _enemyGroupHardLavel.setActive(!RunState::easy);
    if (_lastenemyGroup) _lastenemyGroup.setActive(false);
    get<Collider>().setEnabled(false);
  }

private:
  ObjectRef _enemyGroup;
  ObjectRef _enemyGroupHardLavel;
  ObjectRef _lastenemyGroup;
};

KORDO_COMPONENT(RespawnBasic);
KORDO_COMPONENT(Nivel1Fondo3);
KORDO_COMPONENT(ControlPuzzleCaneria);
KORDO_COMPONENT(SpawnManager);

}  // namespace
}  // namespace kordo
