#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "foundation/tags.h"
#include "world/props/prop.h"

namespace kordo {
namespace {

/// A boat that waits for the hero. The first of the three must be blown loose and drift over before he can board it.
class BarcaAtrezo : public Component {
public:
  static void describe(Type<BarcaAtrezo>& type) {
    type.field("_auxControl", &BarcaAtrezo::_auxControl, optional);
    type.message("BarcaDisponible", &BarcaAtrezo::BarcaDisponible);
  }

  void onTriggerEnter(Collider& other) override {
    if (object().name().isOneOf("Barca Atrezo 2", "Barca Atrezo 3")) barcaDisponible = true;
    if (object().name() == "Barca Atrezo 1" && other.hasTag(tag::Bazoka, tag::GranadaNew, tag::ObjetivoTnt)) release();
    onTriggerStay(other);
  }

  /// He may be waiting on the very spot when the boat comes in.
  void onTriggerStay(Collider& other) override {
    if (barcaDisponible && other.hasTag(tag::Caida)) board();
  }

private:
  static constexpr Seconds kDrift = 20s;

  void release() {
    if (std::exchange(soltar, true)) return;
    animator().setBool("soltar", true);
    callLater(kDrift, &BarcaAtrezo::BarcaDisponible);
  }

  void BarcaDisponible() { barcaDisponible = true; }

  void board() {
    const ObjectRef player = findByTag(tag::Player);
    setActiveIfLinked(_auxControl, true);
    player.send("ActivarBarca");
    player.setPosition(position());
    object().setActive(false);
  }

  ObjectRef _auxControl;

  bool soltar = false;
  bool barcaDisponible = false;
};

KORDO_COMPONENT(BarcaAtrezo);

}  // namespace
}  // namespace kordo
