#include "engine/animation/animator.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/physics/collider.h"
#include "foundation/tags.h"
#include "hero/projectiles/sleeper.h"
#include "soldiers/soldier_names.h"

namespace kordo {
namespace {

/// The ring of fright round a soldier who has just died: the first comrade in it runs.
class ColliderActitud : public Component {
public:
  void onTriggerEnter(Collider& other) override {
    if (hecho || !other.hasTag(tag::Enemy) || other.object().as<Sleeper>()) return;
    if (!other.name().isOneOf("Detector Puntero", "Enemy Basic")) other.send("Huir");
    callLater(kLingerTime, [this] { object().setActive(false); });
    hecho = true;
  }

private:
  static constexpr Seconds kLingerTime = 0.2s;

  bool hecho = false;
};

/// Startles the patrolling soldiers who come into it.
class SorprendidoManager : public Component {
public:
  void onTriggerEnter(Collider& other) override {
    if (other.hasTag(tag::Enemy) && other.name() == kPatrolSoldier) other.send("Sorprendido");
  }
};

/// Lays a corpse under the feet of the living when its death has played out.
class EnemyDeathStateController : public Component, public AnimatorListener {
public:
  void onStateEnter(Name state) override {
    if (!state.isOneOf("Muerte Fin", "Enemy sin Cabeza Muerte Fin", "Muerte Espectacular Fin")) return;
    if (const auto renderer = object().find<SpriteRenderer>()) renderer->setOrder(kFallenOrder);
  }
};

/// Marks an object as part of a soldier.
class EnemyCollider : public Component {};

KORDO_COMPONENT(ColliderActitud);
KORDO_COMPONENT(SorprendidoManager);
KORDO_COMPONENT(EnemyDeathStateController);
KORDO_COMPONENT(EnemyCollider);

}  // namespace
}  // namespace kordo
