#include "engine/scene/component.h"
#include "foundation/tags.h"
#include "hero/projectiles/flight.h"

namespace kordo {
namespace {

/// The rifle's shot: it flies straight, from where it was made through the point that it is given.
class BulletRun : public Component {
public:
  static void describe(Type<BulletRun>& type) {
    type.field("speed", &BulletRun::speed);
    type.message("RunBullet", &BulletRun::RunBullet);
    type.message("AnularBullet", [](BulletRun& self) { cancelShot(self.object()); });
  }

private:
  void RunBullet(Vec2 target) {
    Direccion2 = unit(target - position());
    object().setRotation(angleOf(Direccion2));
  }

  void onFrame() override { object().move(Direccion2 * speed * frameSeconds()); }
  void onTriggerEnter(Collider& other) override { sortAroundHero(object(), other, true); }
  void onTriggerExit(Collider& other) override { sortAroundHero(object(), other, false); }

  float speed = 7;  // Units a second.
  Vec2 Direccion2{0, 0};
};

/// The power-up shot: it stays at the muzzle, turned to the target, while its bullets fan out to their waypoints.
class BulletPu : public Component {
public:
  static void describe(Type<BulletPu>& type) {
    type.field("speed", &BulletPu::speed);
    type.field("bala", &BulletPu::bala);
    type.field("waypoint", &BulletPu::waypoint);
    type.message("RunBullet", &BulletPu::RunBullet);
    type.message("AnularBullet", [](BulletPu& self) { cancelShot(self.object()); });
  }

private:
  static constexpr Seconds kLife = 2s;

  void RunBullet(Vec2 target) {
    object().setRotation(angleOf(target - position()) - 90);
    object().destroy(kLife);
  }

  void onFrame() override {
    const float step = static_cast<float>(speed) * frameSeconds();
    for (int i = 0; i < bala.count(); ++i) {
      if (bala[i]) bala[i].setPosition(moveTowards(bala[i].position(), waypoint[i].position(), step));
    }
  }

  int speed = 4;  // Units a second.
  List<ObjectRef> bala;
  List<ObjectRef> waypoint;
};

/// A spent case, which jumps to the first hero when he fires.
class CasquilloBullet : public Component {
public:
  static void describe(Type<CasquilloBullet>& type) { type.message("RunBullet", &CasquilloBullet::RunBullet); }

private:
  virtual Name shooterTag() const { return tag::Player; }
  void RunBullet() { object().setPosition(findByTag(shooterTag()).position()); }
};

/// The second hero's spent case.
class CasquilloBulletPlayer2 : public CasquilloBullet {
  Name shooterTag() const override { return tag::Player2; }
};

KORDO_COMPONENT(BulletRun);
KORDO_COMPONENT(BulletPu);
KORDO_COMPONENT(CasquilloBullet);
KORDO_COMPONENT(CasquilloBulletPlayer2);

}  // namespace
}  // namespace kordo
