#include "engine/audio/audio_source.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/physics/collider.h"
#include "engine/scene/scene.h"
#include "foundation/state/hero_side.h"
#include "foundation/tags.h"

namespace kordo {
namespace {

/// Tells the hero and his rockets that they are over water.
class WaterZone : public Component {
  void onTriggerEnter(Collider& other) override {
    if (other.hasTag(tag::Bazoka)) other.send("Water");
    if (other.hasTag(tag::Caida)) HeroState::water = true;
  }

  void onTriggerExit(Collider& other) override {
    if (other.hasTag(tag::Caida)) HeroState::water = false;
  }
};

/// A passage under rock, which hides the hero and echoes once. Until it has, there is no throwing grenades in it.
class PasoCueva : public Component {
public:
  static void describe(Type<PasoCueva>& type) { type.message("PlayAudio", &PasoCueva::PlayAudio); }

private:
  static constexpr Seconds kEchoDelay = 1s;

  void onTriggerEnter(Collider& other) override {
    if (!other.hasTag(tag::Caida)) return;
    other.object().parent().send("ActivarIndicadorPlayer");
    if (hecho) return;
    WeaponState::granadasActivas = false;
    callLater(kEchoDelay, &PasoCueva::PlayAudio);
  }

  void onTriggerExit(Collider& other) override {
    if (!other.hasTag(tag::Caida)) return;
    WeaponState::granadasActivas = true;
    cancelCall(&PasoCueva::PlayAudio);
    other.object().parent().send("DesActivarIndicadorPlayer");
  }

  // A hero who dies in here never walks out.
  void onDestroy() override { WeaponState::granadasActivas = true; }

  void PlayAudio() {
    get<AudioSource>().play();
    hecho = true;
  }

  bool hecho = false;
};

/// Keeps a train's collision detector on while the hero is inside.
class TrainCollisionDetector : public Component {
public:
  static void describe(Type<TrainCollisionDetector>& type) {
    type.field("trainCollisionDetector", &TrainCollisionDetector::trainCollisionDetector);
  }

private:
  void onTriggerEnter(Collider& other) override {
    if (other.hasTag(tag::Caida)) trainCollisionDetector.setActive(true);
  }

  void onTriggerExit(Collider& other) override {
    if (other.hasTag(tag::Caida)) trainCollisionDetector.setActive(false);
  }

  ObjectRef trainCollisionDetector;
};

/// Draws its parent, a grille, over the hero who walks behind it.
class triggerRejillaLayer : public Component {
  static constexpr int kOverHero = 105;
  static constexpr int kUnderHero = 90;

  void onTriggerEnter(Collider& other) override { drawGrille(other, kOverHero); }
  void onTriggerExit(Collider& other) override { drawGrille(other, kUnderHero); }

  void drawGrille(const Collider& other, int order) const {
    if (other.hasTag(tag::Caida)) object().parent().get<SpriteRenderer>().setOrder(order);
  }
};

/// Slides things up or down to set heights for as long as the hero is inside.
class ResetObjectPosition : public Component {
public:
  static void describe(Type<ResetObjectPosition>& type) {
    type.field("objetoTransform", &ResetObjectPosition::objetoTransform);
    type.field("posicionYUp", &ResetObjectPosition::posicionYUp);
    type.field("posicionYDown", &ResetObjectPosition::posicionYDown);
    type.field("_up", &ResetObjectPosition::_up);
  }

private:
  static constexpr float kSpeed = 1;  // Units a second.

  void onTriggerEnter(Collider& other) override {
    if (other.hasTag(tag::Player)) run = true;
  }

  void onTriggerExit(Collider& other) override {
    if (other.hasTag(tag::Player)) run = false;
  }

  void onFrame() override {
    if (!run) return;
    logInfo("Reseteando");
    const Vec2 step{0, (_up ? kSpeed : -kSpeed) * frameSeconds()};
    for (int i = 0; i < objetoTransform.count(); ++i) {
      const Vec2 place = objetoTransform[i].localPosition();
      if (_up ? place.y < posicionYUp[i] : place.y > posicionYDown[i])
        objetoTransform[i].setLocalPosition(place + step);
    }
  }

  List<ObjectRef> objetoTransform;
  List<float> posicionYUp;
  List<float> posicionYDown;
  bool _up = false;
  bool run = false;
};

KORDO_COMPONENT(WaterZone);
KORDO_COMPONENT(PasoCueva);
KORDO_COMPONENT(TrainCollisionDetector);
KORDO_COMPONENT(triggerRejillaLayer);
KORDO_COMPONENT(ResetObjectPosition);

}  // namespace
}  // namespace kordo
