/*
 * Slides an object away from a centre for a short time and shows it staggering. A trigger sensor
 * on a child turns contacts into messages to its parent, where Desplazar starts a push and sets a
 * flag; onFrame moves the object while a flag is up, and a delayed FinHecho ends it.
 */
#include "soldiers/senses/knock_back.h"

#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "foundation/tags.h"
#include "soldiers/soldier_names.h"

namespace kordo {
namespace {

constexpr float kPushSpeed = 1;  // Units a second.
constexpr Name kStagger = "desplazar";

/// Feels what a falling body runs into, and passes the knock on to it.
class DesplazarEnemyFinish : public Component {
public:
  static void describe(Type<DesplazarEnemyFinish>& type) {
    type.message("ReboteCollider", &DesplazarEnemyFinish::ReboteCollider);
  }

  // Brings the collider back if it was disabled before the object was switched on again.
  void onEnable() override { get<CircleCollider>().setEnabled(true); }

  void onTriggerEnter(Collider& other) override {
    if (other.hasTag(tag::Untagged, tag::Granada, tag::Tnt)) object().parent().send("DesplazarEnemy", other.object());
  }

private:
  void ReboteCollider(ObjectRef centre) { object().parent().send("DesplazarEnemyRebote", centre); }
};

KORDO_COMPONENT(DesplazarEnemyFinish);

}  // namespace

void Desplazar::describe(Type<Desplazar>& type) {
  type.field("noDesplazar", &Desplazar::noDesplazar);
  type.field("desplazamiento", &Desplazar::desplazamiento);
  type.message("DesplazarEnemy", &Desplazar::DesplazarEnemy);
  type.message("DesplazarEnemyRebote", &Desplazar::DesplazarEnemyRebote);
}

void Desplazar::onFrame() {
  if (!hecho && !hecho2) return;
  // Once the centre is gone or inactive, as a spent grenade may be, the last direction is kept and
  // the slide goes on.
  if (centro && centro.isActive()) direccion = unit(position() - centro.position());
  object().move(direccion * kPushSpeed * frameSeconds());
}

void Desplazar::DesplazarEnemy(ObjectRef centre) {
  // A running push is not prolonged by a second blast. At 1 unit a second for 0.4 seconds, the
  // default slide is 0.4 units.
  if (noDesplazar || hecho || object().hasTag(tag::EnemyFinish)) return;
  showStagger(true);
  centro = centre;
  hecho = true;
  callLater(desplazamiento, &Desplazar::FinHecho);
}

void Desplazar::DesplazarEnemyRebote(ObjectRef centre) {
  if (!hecho2) showStagger(true);
  // A rebound takes over the centre even in mid-push, and skips the checks that a blast must pass.
  centro = centre;
  hecho2 = true;
  callLater(desplazamiento / 2, &Desplazar::FinHecho);
}

void Desplazar::FinHecho() {
  showStagger(false);
  // Ends both kinds at once: a blast at 0 seconds and a rebound at 0.1 both stop at 0.3, when the
  // rebound's half time is up.
  hecho = hecho2 = false;
}

void Desplazar::showStagger(bool staggering) {
  const ObjectRef parent = object().parent();
  // These are still pushed, but without the stagger pose.
  if (object().hasTag(tag::Player, tag::Player2) || (parent && parent.name() == kPeeingSoldier)) return;
  const Ref<Animator> animador = object().find<Animator>();
  if (animador && animador->hasParameter(kStagger)) animador->setBool(kStagger, staggering);
}

KORDO_COMPONENT(Desplazar);

}  // namespace kordo
