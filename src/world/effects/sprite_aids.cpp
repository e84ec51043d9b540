#include "engine/graphics/camera.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/physics/collider.h"
#include "foundation/state/hero_state.h"
#include "foundation/tags.h"

namespace kordo {
namespace {

/// Stretches a picture to the width of the view.
class SpriteMultiScale : public Component {
public:
  void onFirstFrame() override {
    object().setLocalScale({mainCamera().view().size().x / sprite().size().x, 1});
    if (HeroState::_muerte) object().setActive(false);
  }
};

/// Scenery off which a knocked-back soldier bounces.
class ReboteColisiones : public Component {
public:
  void onTriggerEnter(Collider& other) override {
    if (!other.hasTag(tag::Untagged) || other.name().isOneOf("ColisionadorPlayer", "Onda Expansiva")) return;
    const int layer = other.layer();
    if (layer != kDefaultLayer && layer != kUiLayer && layer != kZoneLayer) other.send("ReboteCollider", object());
  }

private:
  static constexpr int kDefaultLayer = 0;
  static constexpr int kUiLayer = 5;
  static constexpr int kZoneLayer = 20;
};

/// An arrow that flies on while its parent is far from a marker, and rests at the origin once it is near.
class FlechaCruz : public Component {
public:
  static void describe(Type<FlechaCruz>& type) {
    type.field("cruz", &FlechaCruz::cruz);
    type.field("distancia", &FlechaCruz::distancia);
    type.field("velocidad", &FlechaCruz::velocidad);
  }

  void onFrame() override {
    logDebug("{}", Distan);
    Distan = cruz.distanceTo(object().parent());
    if (Distan > distancia) {
      logDebug("En distancia");
      object().move(object().up() * velocidad * frameSeconds());
    } else {
      logDebug("Reseteando");
      object().setPosition({0, 0});
    }
  }

private:
  ObjectRef cruz;
  float distancia = 1;
  float velocidad = 1;

  float Distan = 0;
};

/// Marks a picture as one of the hero's effects.
class KordoEffect : public Component {};

KORDO_COMPONENT(SpriteMultiScale);
KORDO_COMPONENT(ReboteColisiones);
KORDO_COMPONENT(FlechaCruz);
KORDO_COMPONENT(KordoEffect);

}  // namespace
}  // namespace kordo
