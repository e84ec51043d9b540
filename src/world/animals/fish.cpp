#include <array>

#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/graphics/sprite_renderer.h"
#include "foundation/state/hero_state.h"

namespace kordo {
namespace {

/// A fish that swims round five points, and now and then jumps.
class IAPez : public Component {
public:
  static void describe(Type<IAPez>& type) {
    type.field("waypoints", &IAPez::waypoints);
    type.field("tiempoEspera", &IAPez::tiempoEspera);
    type.field("VelocidadEnemigo", &IAPez::VelocidadEnemigo);
    type.field("distancia", &IAPez::distancia);
  }

private:
  static constexpr int kOddsOfAJump = 5;
  static constexpr Seconds kJumpCue = 0.2s;
  /// The jump that suits the way to each point.
  static constexpr std::array<Name, 5> kJumps{"up", "right", "norEste", "surOeste", "surOeste"};

  void onFrame() override {
    if (object().distanceTo(waypoints[next]) <= distancia) linger();
    if (HeroState::_muerte) return;
    const Vec2 gap = waypoints[next].position() - position();
    if (length(gap) > distancia) {
      object().move(unit(gap) * VelocidadEnemigo * frameSeconds());
      sprite().setFlipX(gap.x < 0);
    }
    if (jumpClock.tick() && oneChanceIn(kOddsOfAJump)) jump();
  }

  void linger() {
    contador += frameTime();
    if (contador <= tiempoEspera) return;
    contador = 0s;
    next = (next + 1) % waypoints.count();
    underWay = true;
  }

  /// Before it has chosen a point of its own, a fish only splashes.
  void jump() {
    get<AudioSource>().play();
    if (!underWay) return;
    const Name pose = kJumps[static_cast<std::size_t>(next) % kJumps.size()];
    animator().setBool(pose, true);
    callLater(kJumpCue, [this, pose] { animator().setBool(pose, false); });
  }

  List<ObjectRef> waypoints;
  Seconds tiempoEspera = 0.1s;
  float VelocidadEnemigo = 0.4f;  // Units a second.
  float distancia = 0.2f;

  int next = 0;
  bool underWay = false;  // It has lingered at its first point.
  Seconds contador{};
  Ticker jumpClock{2s};
};

KORDO_COMPONENT(IAPez);

}  // namespace
}  // namespace kordo
