#include "engine/animation/animator.h"
#include "foundation/checkpoints/checkpoints.h"
#include "foundation/tags.h"

namespace kordo {
namespace {

/// A checkpoint's pole: its flag is up again after a death, and it puts up a notice when the hero comes near.
class ChekpointControl : public Component {
public:
  static void describe(Type<ChekpointControl>& type) {
    type.field("check", &ChekpointControl::check, optional);
    type.field("radio", &ChekpointControl::radio);
  }

private:
  void onCreate() override {
    player = findByTag(tag::Player);
    const CheckpointFlags* level = checkpointFlagsOfScene();
    if (level && (level->late || (level->mid && object().name() == "CheckPoint1"))) animator().setBool("izar", true);
  }

  void onFrame() override {
    if (!updateInterval.tick() || activo || !player || object().distanceTo(player) >= radio) return;
    activo = true;
    if (check) check.setActive(true);
  }

  ObjectRef check;
  float radio = 0;
  ObjectRef player;
  bool activo = false;
  Ticker updateInterval{0.1s};
};

/// That notice.
class CheckPoint : public Component {
public:
  static void describe(Type<CheckPoint>& type) { type.field("duracion", &CheckPoint::duracion); }

private:
  void onCreate() override { callLater(duracion, &CheckPoint::Desactivar); }
  void Desactivar() { object().setActive(false); }

  Seconds duracion = 6s;
};

KORDO_COMPONENT(ChekpointControl);
KORDO_COMPONENT(CheckPoint);

}  // namespace

}  // namespace kordo
