#include "engine/animation/animator.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/physics/collider.h"
#include "world/props/prop.h"

namespace kordo {
namespace {

/// A section of a bridge, which leaves a hole that nobody can cross.
class PuenteTramo5 : public Prop {
public:
  static void describe(Type<PuenteTramo5>& type) {
    type.field("objeto", &PuenteTramo5::objeto);
    type.field("enemysAltWay", &PuenteTramo5::enemysAltWay);
    type.field("coliderBullet", &PuenteTramo5::coliderBullet, optional);
    type.message("Explosion", &PuenteTramo5::Explosion);
    type.message("BajarCapa", &PuenteTramo5::BajarCapa);
  }

private:
  static constexpr int kIntactPieces = 3;  // The rest of `objeto` are the broken ones.
  static constexpr Seconds kFall = 1s;
  static constexpr int kFallenOrder = 12;

  void Explosion() {
    playOwnSound();
    animator().setBool("explosion", true);
    setActiveIfLinked(coliderBullet, true);
    setSolid(true);
    sendToAll(enemysAltWay, "AlternativoWaypoint");
    for (int piece = 0; piece < objeto.count(); ++piece) objeto[piece].setActive(piece >= kIntactPieces);
    callLater(kFall, &PuenteTramo5::BajarCapa);
  }

  void BajarCapa() { sprite().setOrder(kFallenOrder); }

  List<ObjectRef> objeto;
  List<ObjectRef> enemysAltWay;
  ObjectRef coliderBullet;
};

/// A pipe across the way, which a barrel bursts.
class Caneria : public Prop {
public:
  static void describe(Type<Caneria>& type) {
    type.field("animationTime", &Caneria::animationTime);
    type.message("ExplosionPuerta", &Caneria::_ExplosionPuerta);
  }

private:
  static constexpr Seconds kBurst = 3s;
  static constexpr int kStrainingOrder = 115;
  static constexpr int kFlyingOrder = 210;

  Routine _ExplosionPuerta() {
    sprite().setOrder(kStrainingOrder);
    co_await wait(animationTime);
    animator().setBool("explosion", true);
    setSolid(false);
    sprite().setOrder(kFlyingOrder);
    stopAnimatorIn(kBurst);
  }

  Seconds animationTime = 0.4s;
};

/// The solid part of a rock wall, which a barrel removes.
class MontaniaCollider : public Prop {
public:
  static void describe(Type<MontaniaCollider>& type) { type.message("ExplosionPuerta", &MontaniaCollider::open); }

private:
  void open() { setSolid(false); }
};

KORDO_COMPONENT(PuenteTramo5);
KORDO_COMPONENT(Caneria);
KORDO_COMPONENT(MontaniaCollider);

}  // namespace
}  // namespace kordo
