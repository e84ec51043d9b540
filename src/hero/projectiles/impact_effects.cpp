#include "engine/graphics/sprite_renderer.h"
#include "foundation/tags.h"

namespace kordo {
namespace {

/// The spark where a shot has struck. One that is right on the hero stays hidden.
class BulletImpact : public Component {
public:
  static void describe(Type<BulletImpact>& type) { type.field("distancia", &BulletImpact::distancia); }

private:
  static constexpr Seconds kLife = 0.25s;

  void onCreate() override { object().destroy(kLife); }
  void onFirstFrame() override { caida = findByTag(tag::Player); }

  void onPhysicsStep() override {
    if (!caida || object().distanceTo(caida) > distancia) sprite().setEnabled(true);
  }

  float distancia = 0.25f;
  ObjectRef caida;
};

/// Gives an effect or a shot a fixed life.
class DestroyAfterTime : public Component {
public:
  static void describe(Type<DestroyAfterTime>& type) {
    type.field("tiempo", &DestroyAfterTime::tiempo);
    type.field("bulletImpactPref", &DestroyAfterTime::bulletImpactPref, optional);
    type.shorthand("tiempo");
  }

private:
  static constexpr int kRemainsOrder = 2;

  void onCreate() override { callLater(tiempo, &DestroyAfterTime::destruirObjeto); }

  void destruirObjeto() {
    if (object().name() == "Explosion Prefabs Bullet Tanque(Clone)") return sprite().setOrder(kRemainsOrder);
    object().destroy();
    if (object().name() == "Bullet(Clone)") spawn(bulletImpactPref, position(), 0);
  }

  Seconds tiempo{};
  TemplateRef bulletImpactPref;
};

KORDO_COMPONENT(BulletImpact);
KORDO_COMPONENT(DestroyAfterTime);

}  // namespace
}  // namespace kordo
