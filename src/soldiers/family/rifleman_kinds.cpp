#include "engine/animation/animator.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/physics/collider.h"
#include "engine/scene/layers.h"
#include "foundation/sound/volume_settings.h"
#include "foundation/tags.h"
#include "soldiers/family/rifleman.h"

namespace kordo {
namespace {

/// The plain patrolling rifleman.
class EnemyEscudo : public Rifleman {
public:
  static void describe(Type<EnemyEscudo>& type) {
    type.inherit<Rifleman>();
    describePatrolGroup(type);
    describeSightMessages(type);
  }
};

/// The recruit that spawners send out in numbers. He thinks five times a second, but his clocks only gain a frame
/// each time, so he is twelve times as patient.
class EnemyRespawn : public Rifleman {
public:
  static void describe(Type<EnemyRespawn>& type) {
    type.inherit<Rifleman>();
    describePatrolGroup(type);
  }

  EnemyRespawn() { logsSight = runnerDropsDead = corpseSinksAtOnce = false; }

  void onPhysicsStep() override {}

  void onFrame() override {
    if (timeScale() == 0) return;
    act();
    if (!thinking.tick()) return;
    look();
    followRoute();
    runStateMachine();
    faceTarget();
  }

private:
  void StopLinecasting() override {
    if (const ObjectRef ring = object().child("Colliders")) ring.setActive(false);
    Rifleman::StopLinecasting();
  }

  Ticker thinking{0.2s};
};

/// A rifleman who, killed beside a drop, hands over to a twin who falls down it.
class EnemyRespawnCae : public EnemyEscudo {
public:
  static void describe(Type<EnemyRespawnCae>& type) {
    type.inherit<EnemyEscudo>();
    type.field("enemigoQueCae", &EnemyRespawnCae::enemigoQueCae);
    type.field("colisionador", &EnemyRespawnCae::colisionador);
    type.field("colisionador2", &EnemyRespawnCae::colisionador2);
  }

  EnemyRespawnCae() { logsSight = runnerIsBrieflySafe = false; }

  // Edges are counted, since a long drop is made of several zones that overlap.
  void onTriggerEnter(Collider& other) override {
    if (other.hasTag(tag::Borde)) ++edgesTouched;
  }

  void onTriggerExit(Collider& other) override {
    if (other.hasTag(tag::Borde) && --edgesTouched == 0) logInfo("No esta al borde");
  }

private:
  void die(Death how) override {
    if (edgesTouched == 0) return Rifleman::die(how);
    estado = soldier_state::Dead;
    _enemyDead = true;
    sprite().setEnabled(false);
    hideTrappings();
    enemigoQueCae.send("enemyDead");
    enemigoQueCae.get<SpriteRenderer>().setEnabled(true);
    logInfo("Llega");
    colisionador->setEnabled(false);
    colisionador2->setEnabled(false);
  }

  ObjectRef enemigoQueCae;
  Ref<Collider> colisionador;
  Ref<Collider> colisionador2;
  int edgesTouched = 0;
};

/// The twin who takes the fall, with its scream and its points.
class FallingTwin : public Component {
public:
  static void describe(Type<FallingTwin>& type) {
    type.field("screams", &FallingTwin::screams);
    type.message("enemyDead", &FallingTwin::enemyDead);
  }

private:
  void enemyDead() {
    animator().setBool(soldier_pose::Dead, true);
    get<AudioSource>().setVolume(storedFxLevel());
    if (!screams.empty()) get<AudioSource>().play(screams.pick());
    object().send("SumarPuntos", 1);
  }

  List<Sound> screams;
};

/// The guard of the stairs room, whose back can be felt on two legs of his round. He always comes apart.
class EnemyHabitacionEscaleras : public Rifleman {
public:
  static void describe(Type<EnemyHabitacionEscaleras>& type) {
    type.inherit<Rifleman>();
    describeSightMessages(type);
    type.field("colisionadorEspalda", &EnemyHabitacionEscaleras::colisionadorEspalda);
    type.field("conColisionadorEspalda", &EnemyHabitacionEscaleras::conColisionadorEspalda);
  }

private:
  void onNewLeg(int leg) override {
    const bool towardSecondOrFourth = leg % 2 == 1;
    if (!towardSecondOrFourth || conColisionadorEspalda) colisionadorEspalda.setActive(towardSecondOrFourth);
  }

  Death drawDeath() override { return Death::Dismembered; }

  ObjectRef colisionadorEspalda;
  bool conColisionadorEspalda = true;
};

/// The night guard. Any obstacle hides the hero from him, whatever its tag, and he never stops thinking.
class EnemyIASigilo : public Rifleman {
private:
  void look() override {
    const ObjectRef thing = thingInSight();
    if (!thing) return;
    const Layers& layers = service<Layers>();
    if (thing.layer() == layers.number("Obstaculo")) playerVisible = false;
    if (thing.layer() == layers.number("PlayerLayer")) playerVisible = true;
  }

  void StopLinecasting() override {}
};

KORDO_COMPONENT(EnemyEscudo);
KORDO_COMPONENT(EnemyRespawn);
KORDO_COMPONENT(EnemyRespawnCae);
KORDO_COMPONENT(FallingTwin);
KORDO_COMPONENT(EnemyHabitacionEscaleras);
KORDO_COMPONENT(EnemyIASigilo);

}  // namespace
}  // namespace kordo
