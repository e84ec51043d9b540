#include "engine/graphics/art.h"
#include "engine/input/input.h"
#include "hero/body/hero.h"

namespace kordo {
namespace {

/// Kordo's partner, who has the keyboard and mouse. His presence makes a scene a co-op scene.
class Player2PCManager : public Hero, public Hero2State {
public:
  Player2PCManager() : Hero(secondHero(), kWalkingSpeed) {}

  static void describe(Type<Player2PCManager>& type) {
    type.inherit<Hero>();
    type.field("puntero2", &Player2PCManager::puntero2, optional);
  }

  bool takeRollRequest() override { return _movement2 && input().key(Key::Space).down; }

private:
  static constexpr float kWalkingSpeed = 0.9f;

  void onCreate() override {
    Hero::onCreate();
    RunState::cooperativo = RunState::pisada2 = true;
    if (!puntero2) logInfo("Añade Puntero2 a Player2PCManager");
  }

  void onFirstFrame() override {
    showMarker(true);
    if (puntero2) puntero2.setActive(true);
  }

  void steer() override {
    axisH2 = input().axis("Horizontal");
    axisV2 = input().axis("Vertical");
    directionVector = {axisH2, axisV2};
  }

  ObjectRef puntero2;
};

/// Keeps the partner's sheets, each named by one of its sprites, out of memory in a one-player game.
class CoopOnlyArt : public Component {
public:
  static void describe(Type<CoopOnlyArt>& type) {
    type.field("sprites", &CoopOnlyArt::sprites);
    type.shorthand("sprites");
  }

private:
  void onCreate() override {
    if (RunState::cooperativo) return;
    for (const Sprite sprite : sprites) service<Art>().spare(sprite);
  }

  List<Sprite> sprites;
};

KORDO_COMPONENT(Player2PCManager);
KORDO_COMPONENT(CoopOnlyArt);

}  // namespace
}  // namespace kordo
