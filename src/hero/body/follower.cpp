/*
 * Places its object ajusteArma units straight below playerFPS on each frame, and on the first
 * frame copies its own mouse setting into a flag shared by all instances.
 */
#include "engine/scene/component.h"

namespace kordo {
namespace {

/// Keeps its object a fixed way below another.
class PlayerMove : public Component {
public:
  static inline bool& comodinUseMouse = shared(false);

  static void describe(Type<PlayerMove>& type) {
    type.field("playerFPS", &PlayerMove::playerFPS);
    type.field("ajusteArma", &PlayerMove::ajusteArma);
    type.field("GeneralUseMouse", &PlayerMove::GeneralUseMouse);
    type.message("GeneralUseMouseAll", &PlayerMove::GeneralUseMouseAll);
  }

private:
  void onFirstFrame() override { GeneralUseMouseAll(); }
  void onFrame() override { object().setPosition(playerFPS.position() - Vec2{0, ajusteArma}); }
  // With several of these objects, the last one to run this decides the shared value.
  void GeneralUseMouseAll() { comodinUseMouse = GeneralUseMouse; }

  ObjectRef playerFPS;
  float ajusteArma = 0;
  bool GeneralUseMouse = false;
};

KORDO_COMPONENT(PlayerMove);

}  // namespace
}  // namespace kordo
