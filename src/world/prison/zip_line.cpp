#include "engine/animation/animator.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "foundation/state/hero_side.h"
#include "foundation/tags.h"
#include "world/props/prop.h"

namespace kordo {
namespace {

/// A zip line. Its first child is the rider, whom its animator moves while the hero travels unseen inside him: the
/// trigger "tirolina" starts the ride, whose events set the sleepers below aside and set the hero down.
class TirolinaNivel3 : public Prop {
public:
  static void describe(Type<TirolinaNivel3>& type) {
    type.field("enemies", &TirolinaNivel3::enemies);
    type.message("MatarEnemigosDormidos", [](TirolinaNivel3& line) { sendToAll(line.enemies, "enemyDead"); });
    type.message("DevolverControlKordo", &TirolinaNivel3::DevolverControlKordo);
  }

private:
  ObjectRef rider() const { return object().childAt(0); }

  void onTriggerEnter(Collider& other) override {
    if (!other.hasTag(tag::Caida) || HeroState::_muerte || rider().isActive()) return;
    const ObjectRef player = firstHero().body();
    HeroState::controlJugador = false;
    player.send("ResetAxis");
    player.get<Animator>().setBool("run", false);
    player.get<Animator>().setBool("idle", true);
    player.get<SpriteRenderer>().setEnabled(false);
    rider().setActive(true);
    animator().setTrigger("tirolina");
    playOwnSound();
    heroParent = player.parent();
    player.setParent(rider());
    setCarried(player, true);
  }

  /// While he rides, the line carries him over whatever stands below it, walls too.
  static void setCarried(const ObjectRef& player, bool carried) {
    if (const Ref<RigidBody> body = player.find<RigidBody>()) body->setKinematic(carried);
  }

  void DevolverControlKordo() {
    const ObjectRef player = firstHero().body();
    player.setParent(heroParent);
    setCarried(player, false);
    player.setPosition(rider().position());
    player.get<SpriteRenderer>().setEnabled(true);
    RunState::pisada = true;
    HeroState::controlJugador = !HeroState::_muerte;
    rider().setActive(false);
  }

  List<ObjectRef> enemies;
  ObjectRef heroParent;
};

KORDO_COMPONENT(TirolinaNivel3);

}  // namespace
}  // namespace kordo
