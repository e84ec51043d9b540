#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "foundation/state/run_state.h"
#include "foundation/tags.h"
#include "hero/body/hero.h"
#include "hero/death/hero_death.h"
#include "hero/footprints.h"

namespace kordo {
namespace {

/// Getting into the motor boat and out of it. In co-op the partner, who has no boat, rides in it out of sight.
class HeroBoating : public HeroPart {
public:
  static void describe(Type<HeroBoating>& type) {
    type.field("barca", &HeroBoating::barca);
    type.message("ActivarBarca", [](HeroBoating& self) { self.setAfloat(true); });
    type.message("DesactivarBarca", [](HeroBoating& self) { self.setAfloat(false); });
  }

private:
  static constexpr Vec2 kStepAside{0.6f, 0};  // Where the partner comes ashore, beside Kordo.

  void onFrame() override {
    const HeroSide& partner = side().partner();
    // With Kordo out of the game for good, nobody steers: the partner goes down with the boat.
    if (carrying && side().runOver) return sink(partner);
    if (carrying) return partner.body().setPosition(position());
    // He may also come back to life beside Kordo while the ride goes on.
    if (HeroState::afloat && partner.isAlive() && !partner.runOver) embark(partner);
  }

  void setAfloat(bool afloat) {
    HeroState::water = HeroState::afloat = afloat;
    animator().setBool("activarBarca", afloat);
    barca.setActive(afloat);
    get<InstantiatePisada>().setEnabled(!afloat);
    hero().rifle.send("CambiarTipoBullet", afloat);
    if (!afloat && carrying) disembark(side().partner());
  }

  void embark(const HeroSide& partner) {
    partner.body().get<Hero>().rideAlongUnseen();
    carrying = true;
  }

  void disembark(const HeroSide& partner) {
    carrying = false;
    partner.body().get<Hero>().stepOff(position() + kStepAside);
  }

  void sink(const HeroSide& partner) {
    disembark(partner);
    partner.body().setPosition(position());
    partner.body().get<HeroDeath>().die();
  }

  ObjectRef barca;
  bool carrying = false;
};

/// The boat under the hero: it turns with his steering, revs and leaves a wake.
class Barca : public Component {
public:
  static void describe(Type<Barca>& type) {
    type.field("olasPrefbs", &Barca::olasPrefbs);
    type.field("repetOlas", &Barca::repetOlas);
    type.field("colider", &Barca::colider);
  }

private:
  enum Hull { Up, Down, Right, Left };

  static constexpr Seconds kFirstWake = 1s;
  static constexpr float kIdlePitch = 0.3f;
  static constexpr float kFullPitch = 0.5f;
  static constexpr float kRevRate = 2;  // Of pitch, a second.
  static constexpr float kSteeringThreshold = 0.5f;

  void onEnable() override { callRepeating(kFirstWake, repetOlas, &Barca::InstanciarOlas); }

  void onFrame() override {
    const bool moving = HeroState::_movement;
    animator().setFloat("animacionIdle", HeroState::_valorAnimacionIdle);
    animator().setFloat("axisHO", HeroState::axisH);
    animator().setFloat("axisVE", HeroState::axisV);
    animator().setBool("idle", !moving);
    animator().setBool("run", moving);
    AudioSource& motor = get<AudioSource>();
    const float rev = (moving ? kRevRate : -kRevRate) * frameSeconds();
    motor.setPitch(std::clamp(motor.pitch() + rev, kIdlePitch, kFullPitch));
  }

  void onPhysicsStep() override {
    if (HeroState::_muerte) return;
    if (std::abs(HeroState::axisV) > kSteeringThreshold) return useHull(HeroState::axisV > 0 ? Up : Down);
    if (std::abs(HeroState::axisH) > kSteeringThreshold) useHull(HeroState::axisH > 0 ? Right : Left);
  }

  void useHull(Hull hull) {
    for (int i = 0; i < colider.count(); ++i) colider[i]->setEnabled(i == hull);
  }

  void InstanciarOlas() {
    if (HeroState::_movement) spawn(olasPrefbs, object().child("Olas").position());
  }

  TemplateRef olasPrefbs;
  Seconds repetOlas = 0.25s;
  List<Ref<Collider>> colider;
};

/// Where a ride ends: the boat is left moored, and the hero steps ashore at the first child.
class DockingPoint : public Component {
public:
  static void describe(Type<DockingPoint>& type) { type.field("barca", &DockingPoint::barca); }

protected:
  void onTriggerExit(Collider& other) override {
    if (other.hasTag(tag::Barca)) sale = true;
  }

  void onTriggerEnter(Collider& other) override {
    if (!other.hasTag(tag::Barca) || !std::exchange(sale, false)) return;
    const ObjectRef player = firstHero().body();
    barca.setActive(true);
    player.setPosition(object().childAt(0).position());
    player.send("DesactivarBarca");
    object().setActive(false);
  }

  bool sale = true;  // Ready for the boat.

private:
  ObjectRef barca;
};

/// The dock that the ride starts from, which the boat must leave before it can land there.
class Control1Barca : public DockingPoint {
  void onCreate() override { sale = false; }
};
class Control2Barca : public DockingPoint {};
class Control3Barca : public DockingPoint {};

/// Opens a dock again once the boat is well clear of it.
class AuxControl : public Component {
public:
  static void describe(Type<AuxControl>& type) { type.field("_control", &AuxControl::_control); }

private:
  void onTriggerExit(Collider& other) override {
    if (other.hasTag(tag::BarcaControl)) _control.setActive(true);
  }

  ObjectRef _control;
};

/// Ground from which the only way on is by boat. Only Kordo steers one: out of the game for good, he leaves his
/// partner nowhere to go, so after a moment the partner's run ends too, and with it the co-op game.
class NobodyAtTheHelm : public Component {
  static constexpr Seconds kPatience = 4s;

  void onTriggerStay(Collider& other) override {
    const HeroSide& partner = secondHero();
    if (!other.hasTag(partner.feetTag) || !firstHero().runOver || partner.dead) return;
    if ((stranded += frameTime()) < kPatience) return;
    logInfo("Nobody is left to steer the boat");
    partner.body().get<HeroDeath>().die();
  }

  Seconds stranded{};
};

KORDO_COMPONENT(HeroBoating);
KORDO_COMPONENT(NobodyAtTheHelm);
KORDO_COMPONENT(Barca);
KORDO_COMPONENT(Control1Barca);
KORDO_COMPONENT(Control2Barca);
KORDO_COMPONENT(Control3Barca);
KORDO_COMPONENT(AuxControl);

}  // namespace
}  // namespace kordo
