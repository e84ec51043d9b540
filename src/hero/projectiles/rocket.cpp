#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/physics/collider.h"
#include "foundation/state/hero_side.h"
#include "foundation/tags.h"

namespace kordo {
namespace {

/// The bazooka's rocket. It swells over the first half of its way and shrinks over the second, as if it rose and fell.
class Bazoka : public Component {
public:
  static void describe(Type<Bazoka>& type) {
    type.field("velocidad", &Bazoka::velocidad);
    type.field("explosionAudio", &Bazoka::explosionAudio);
    type.field("disparoAudio", &Bazoka::disparoAudio);
    type.field("restos", &Bazoka::restos);
    type.message("PlayerLanzamiento", &Bazoka::PlayerLanzamiento);
    type.message("RestosOff", &Bazoka::RestosOff);
    type.message("Water", [](Bazoka& self) { self.animator().setBool("water", true); });
    type.message("Desvanecer", [](Bazoka& self) { self.object().send("SpriteFadeOn"); });
    type.ignore("AnularBullet");
  }

private:
  static constexpr float kHitDistance = 0.2f;
  static constexpr float kGroundScale = 0.5f;
  static constexpr float kTopScale = 1;
  static constexpr int kRemainsOrder = 4;
  static constexpr Seconds kRemainsLife = 5s;

  void onCreate() override {
    disparoAudio->play();
    ondaExpanviva = object().childAt(0);
    PlayerLanzamiento(1);
  }

  void PlayerLanzamiento(int hero) {
    target = (hero == 1 ? firstHero() : secondHero()).aimPoint;
    object().setRotation(angleOf(target - position()));
    _distan = distance(position(), target) / 2;
  }

  void onFrame() override {
    const float distan = distance(position(), target);
    if (distan != 0) object().setPosition(moveTowards(position(), target, velocidad * frameSeconds()));
    if (distan < kHitDistance && !std::exchange(activarOnda, true)) explode();
  }

  void onPhysicsStep() override {
    const Vec2 scale = object().localScale();
    const bool climbing = distance(position(), target) > _distan;
    if (climbing && scale.x < kTopScale) object().setLocalScale(scale + frameSeconds());
    if (!climbing && scale.x > kGroundScale) object().setLocalScale(scale - frameSeconds());
  }

  void onTriggerEnter(Collider& other) override {
    if (other.hasTag(tag::Boss)) explode();
    if (other.hasTag("RestosExplosion")) restos = false;
    if (other.hasTag(tag::Water)) ++watersOver;
  }

  void onTriggerExit(Collider& other) override {
    if (other.hasTag("RestosExplosion")) restos = true;
    // The water tells it "Water"; it splashes only if it comes down there, not if it flies on over the far bank.
    if (other.hasTag(tag::Water) && watersOver > 0 && --watersOver == 0 && !activarOnda) {
      animator().setBool("water", false);
    }
  }

  void explode() {
    object().setRotation(0);
    explosionAudio->playUnlessPlaying();
    ondaExpanviva.setActive(true);
    sprite().setOrder(kRemainsOrder);
    animator().setBool("explosion", true);
    if (const ObjectRef camera = findByTag(tag::MainCamera)) camera.send("CameraShakeMedio");
    object().parent().destroy(kRemainsLife);
  }

  void RestosOff() {
    if (!restos) sprite().setEnabled(false);
  }

  float velocidad = 5;  // Units a second.
  Ref<AudioSource> explosionAudio;
  Ref<AudioSource> disparoAudio;
  bool restos = false;

  ObjectRef ondaExpanviva;
  Vec2 target{0, 0};
  float _distan = 0;  // Half the way.
  bool activarOnda = false;
  int watersOver = 0;  // Overlapping stretches of water under it.
};

/// Draws which of its paint jobs a rocket wears.
class MisilBazuka : public Component {
public:
  static void describe(Type<MisilBazuka>& type) { type.field("valor", &MisilBazuka::valor); }

private:
  void onCreate() override { animator().setFloat("valor", static_cast<float>(randomInt(0, valor))); }

  int valor = 4;
};

KORDO_COMPONENT(Bazoka);
KORDO_COMPONENT(MisilBazuka);

}  // namespace
}  // namespace kordo
