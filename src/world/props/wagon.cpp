#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "foundation/tags.h"
#include "world/props/prop.h"

namespace kordo {
namespace {

/// Freight on the train. Its first child is its top, and its second the body that blocks the way.
class CajaTrenNivel5 : public Prop {
public:
  void onTriggerEnter(Collider& other) override {
    if (other.hasTag(tag::Granada, tag::Bazoka, tag::Tnt, tag::FallenRock, tag::FinalBoss)) start(Destruccion());
  }

private:
  static constexpr Seconds kCollapse = 1.5s;

  Routine Destruccion() {
    object().childAt(0).setActive(false);
    animator().setTrigger("destruir");
    co_await wait(kCollapse);
    setSolid(false);
    object().childAt(1).setActive(false);
  }
};

/// One of the two things that take a wagon's roof off. Whichever comes first tells the other.
class RoofLifter : public Prop {
public:
  static void describe(Type<RoofLifter>& type) {
    type.field("techo", &RoofLifter::techo, optional);
    type.message("ActivarBool", &RoofLifter::ActivarBool);
  }

protected:
  void liftRoof(const ObjectRef& otherLifter) {
    if (!techo || std::exchange(activado, true)) return;
    techo.get<Animator>().setTrigger("fade");
    sendIfLinked(otherLifter, "ActivarBool");
  }

private:
  void ActivarBool() { activado = true; }

  ObjectRef techo;

  bool activado = false;
};

/// What explosives hit of a wagon's door, which is its parent.
class ColisionadorPuertaRomperNivel5 : public RoofLifter {
  using Self = ColisionadorPuertaRomperNivel5;

public:
  static void describe(Type<Self>& type) {
    type.inherit<RoofLifter>();
    type.field("enemigos", &Self::enemigos, optional);
    type.field("activadorTecho", &Self::activadorTecho, optional);
    type.message("enemyDead", &Self::enemyDead);
  }

  void onTriggerEnter(Collider& other) override {
    if (other.hasTag(tag::Granada, tag::Bazoka, tag::Tnt, tag::Onda_Expansiva)) start(enemyDead());
  }

private:
  static constexpr Seconds kRoofDelay = 0.4s;

  Routine enemyDead() {
    const ObjectRef door = object().parent();
    door.get<Animator>().setTrigger("romper");
    door.get<Collider>().setEnabled(false);
    setSolid(false);
    setActiveIfLinked(enemigos, true);
    co_await wait(kRoofDelay);
    liftRoof(activadorTecho);
  }

  ObjectRef enemigos;
  ObjectRef activadorTecho;
};

/// The inside of a wagon, whose roof fades as the hero steps in.
class ColisionadorTechoVagonNivel5 : public RoofLifter {
public:
  static void describe(Type<ColisionadorTechoVagonNivel5>& type) {
    type.inherit<RoofLifter>();
    type.field("puerta", &ColisionadorTechoVagonNivel5::puerta, optional);
  }

  void onTriggerEnter(Collider& other) override {
    if (!other.hasTag(tag::Caida)) return;
    liftRoof(puerta);
    setSolid(false);
  }

private:
  ObjectRef puerta;
};

KORDO_COMPONENT(CajaTrenNivel5);
KORDO_COMPONENT(ColisionadorPuertaRomperNivel5);
KORDO_COMPONENT(ColisionadorTechoVagonNivel5);

}  // namespace
}  // namespace kordo
