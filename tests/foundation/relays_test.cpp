#include "support/game_test.h"

namespace kordo {
namespace {

using Relays = GameTest;

// An animation's events reach only its own object; a pair of relays there passes two of them on, each its own list.
TEST_F(Relays, EachOfAPairPassesOnItsOwnEvent) {
  add(R"([{name: Lamp}, {name: Switch, EventObjetoOnOff1: {objeto: Lamp}},
          {name: Show,
           Animator: {play: {once: true, time: 0.5, events: {0.1: Mensaje1, 0.3: Mensaje2}}},
           EventMensaje1: {objeto: [Switch], metodoName: [ObjetoOff1]},
           EventMensaje2: {objeto: [Switch], metodoName: [ObjetoOn1]}}])");
  const ObjectRef lamp = findByName("Lamp");
  advance(0.2s);
  EXPECT_FALSE(lamp.isActive());
  advance(0.2s);
  EXPECT_TRUE(lamp.isActive());
}

}  // namespace
}  // namespace kordo
