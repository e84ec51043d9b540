#include "engine/animation/animator.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "foundation/state/hero_side.h"
#include "foundation/tags.h"
#include "hero/body/hero.h"
#include "world/props/prop.h"

namespace kordo {
namespace {

/// A zip line. Its first child is the rider, whom its animator moves while the hero travels unseen inside him: the
/// trigger "tirolina" starts the ride, whose events set the sleepers below aside and set the hero down. In co-op the
/// partner, who cannot ride it himself, goes over with him out of sight and is set down at his side.
class TirolinaNivel3 : public Prop {
public:
  static void describe(Type<TirolinaNivel3>& type) {
    type.field("enemies", &TirolinaNivel3::enemies);
    type.message("MatarEnemigosDormidos", [](TirolinaNivel3& line) { sendToAll(line.enemies, "enemyDead"); });
    type.message("DevolverControlKordo", &TirolinaNivel3::DevolverControlKordo);
  }

private:
  static constexpr Vec2 kStepAside{0.6f, 0};  // Where the partner is set down, beside Kordo.

  ObjectRef rider() const { return object().childAt(0); }

  void onTriggerEnter(Collider& other) override {
    if (!other.hasTag(tag::Caida) || HeroState::_muerte || rider().isActive()) return;
    const ObjectRef player = firstHero().body();
    firstHero().hold(Hold::ZipLine);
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

  void onFrame() override {
    if (!rider().isActive()) return;
    const HeroSide& partner = secondHero();
    if (carryingPartner) return partner.body().setPosition(rider().position());
    // He may also come back to life at Kordo's side halfway along.
    if (partner.isAlive() && !partner.runOver) takeAboard(partner);
  }

  void takeAboard(const HeroSide& partner) {
    partner.body().get<Hero>().rideAlongUnseen();
    setCarried(partner.body(), true);
    partner.body().setPosition(rider().position());
    carryingPartner = true;
  }

  void setPartnerDown(Vec2 where) {
    carryingPartner = false;
    const HeroSide& partner = secondHero();
    setCarried(partner.body(), false);
    partner.body().get<Hero>().stepOff(where + kStepAside);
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
    firstHero().letGo(Hold::ZipLine);
    if (carryingPartner) setPartnerDown(rider().position());
    rider().setActive(false);
  }

  List<ObjectRef> enemies;
  ObjectRef heroParent;
  bool carryingPartner = false;
};

KORDO_COMPONENT(TirolinaNivel3);

}  // namespace
}  // namespace kordo
