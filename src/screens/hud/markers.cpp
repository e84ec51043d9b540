#include "engine/physics/collider.h"
#include "foundation/tags.h"

namespace kordo {
namespace {

/// A zone, under a roof or a canopy, in which the hero's position indicator shows where he is.
class IndicadorPlayer : public Component {
public:
  void onTriggerEnter(Collider& other) override { tell(other.object(), "ActivarIndicadorPlayer"); }
  void onTriggerExit(Collider& other) override { tell(other.object(), "DesActivarIndicadorPlayer"); }

private:
  static void tell(ObjectRef feet, Name message) {
    if (feet.hasTag(tag::Caida)) feet.parent().send(message);
  }
};

/// A cross that waits at an arrow, and runs off to its goal when the hero comes near.
class Cruz : public Component {
public:
  static void describe(Type<Cruz>& type) {
    type.field("player", &Cruz::player, optional);
    type.field("target", &Cruz::target, optional);
    type.field("flecha", &Cruz::flecha, optional);
    type.field("radioCruz", &Cruz::radioCruz);
    type.field("velocidad", &Cruz::velocidad);
  }

  void onCreate() override {
    if (!target) target = findByName("cruz Fin");
    if (!flecha) flecha = findByName("Flecha");
    if (!player) player = findByTag(tag::Player);
  }

  void onFrame() override {
    const bool heroIsNear = player && object().distanceTo(player) < radioCruz;
    object().setPosition(heroIsNear ? moveTowards(position(), target.position(), velocidad) : flecha.position());
  }

private:
  ObjectRef player;
  ObjectRef target;
  ObjectRef flecha;
  float radioCruz = 3;
  float velocidad = 1;  ///< Units a frame.
};

KORDO_COMPONENT(IndicadorPlayer);
KORDO_COMPONENT(Cruz);

}  // namespace
}  // namespace kordo
