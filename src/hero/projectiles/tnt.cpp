/*
 * Counts a fuse down in physics steps, then switches on a circle collider and the blast wave
 * child. What enters the collider from then on is handled in onTriggerEnter, until
 * PararComponentes shuts collider, animation and component down. The object itself stays as
 * remains.
 */
#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/physics/collider.h"
#include "foundation/tags.h"

namespace kordo {
namespace {

/// A charge that beeps where it was put down until its fuse runs out.
class Tnt : public Component {
public:
  static void describe(Type<Tnt>& type) {
    type.field("tiempo", &Tnt::tiempo);
    type.field("explosionNoObjetivo", &Tnt::explosionNoObjetivo);
    type.field("pitido", &Tnt::pitido);
  }

private:
  static constexpr int kExplosionOrder = 200;
  static constexpr int kRemainsOrder = 5;
  static constexpr Seconds kSettleDelay = 1.4s;
  static constexpr Seconds kInertDelay = 2s;
  static constexpr Seconds kHeroHitDelay = 0.2s;

  void onCreate() override { pitido->play(); }

  void onPhysicsStep() override {
    tiempo -= frameTime();
    // The time goes on falling below zero after the blast, so the flag is what keeps the steps
    // below from running again. It is also set before the collider comes on, as onTriggerEnter
    // ignores contacts without it.
    if (tiempo > 0s || std::exchange(explosion, true)) return;
    sprite().setOrder(kExplosionOrder);
    get<CircleCollider>().setEnabled(true);
    callLater(kSettleDelay, [this] { sprite().setOrder(kRemainsOrder); });
    callLater(kInertDelay, &Tnt::PararComponentes);
    object().child("Onda Expansiva TnT").setActive(true);
    explosionNoObjetivo->play();
  }

  /// Only the first thing that it touches counts; the blast wave sees to the rest.
  void onTriggerEnter(Collider& other) override {
    if (!explosion || std::exchange(hecho, true)) return;
    explosionNoObjetivo->playUnlessPlaying();
    if (other.hasTag(tag::ObjetivoTnt) || other.name() == "Muro Torreta") other.send("Dañado");
    // The hero is looked up when the delay ends, so the call doesn't hold on to the collider that
    // was touched.
    if (other.hasTag(tag::Caida)) callLater(kHeroHitDelay, [] { findByTag(tag::Player).send("muertePlayer"); });
  }

  // Comes 0.6 s after the sprite has dropped to its remains order, so that change is already done.
  void PararComponentes() {
    get<CircleCollider>().setEnabled(false);
    animator().setEnabled(false);
    setEnabled(false);
  }

  Seconds tiempo = 5s;
  Ref<AudioSource> explosionNoObjetivo;
  Ref<AudioSource> pitido;
  bool explosion = false;
  bool hecho = false;
};

KORDO_COMPONENT(Tnt);

}  // namespace
}  // namespace kordo
