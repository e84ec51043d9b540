#include "engine/animation/animator.h"
#include "engine/graphics/particles.h"
#include "engine/graphics/sprite_renderer.h"

namespace kordo {
namespace {

/// Smoke that stops after a while.
class Humo : public Component {
public:
  static void describe(Type<Humo>& type) { type.field("humoDuracion", &Humo::humoDuracion); }

  void onCreate() override {
    callLater(humoDuracion, [this] { object().setActive(false); });
  }

private:
  Seconds humoDuracion = 6s;
};

/// The trail of puffs behind a shell or a rocket.
class HumoCanion : public Component {
public:
  static void describe(Type<HumoCanion>& type) {
    type.field("humoCanionPrefabs", &HumoCanion::humoCanionPrefabs);
    type.field("ratio", &HumoCanion::ratio);
  }

  void onCreate() override {
    callRepeating(kFirstPuff, ratio, &HumoCanion::puff);
    callLater(kFirstPuff + kLongestTrail, [this] { cancelCalls(); });
  }

private:
  static constexpr Seconds kFirstPuff = 0.05s;
  static constexpr Seconds kLongestTrail = 10s;

  void puff() {
    const bool spent =
        object().name() == "Bazoka Misil" && (!animator().isEnabled() || animator().getBool("explosion"));
    if (!spent) spawn(humoCanionPrefabs, position(), 0);
  }

  TemplateRef humoCanionPrefabs;
  Seconds ratio = 0.09s;
};

/// One such puff, which thins out and takes its parent with it.
class DesvanecerHumoCanion : public Component {
public:
  static void describe(Type<DesvanecerHumoCanion>& type) { type.field("fadespeed", &DesvanecerHumoCanion::fadespeed); }

  void onPhysicsStep() override {
    if (sprite().alpha() <= 0) return object().parent().destroy();
    sprite().setAlpha(std::max(0.f, sprite().alpha() - fadespeed * frameSeconds()));
  }

private:
  float fadespeed = 2;  // Alpha a second.
};

/// A boat's wave, which stays on the water where it was made.
class BarcoOlas : public Component {
public:
  void onCreate() override {
    const ObjectRef padre = object().parent();
    object().setParent({});
    if (padre) padre.destroy(kParentLife);
    object().destroy(kParentLife + kAfterParent);
  }

private:
  static constexpr Seconds kParentLife = 2s;
  static constexpr Seconds kAfterParent = 0.2s;
};

/// Clears a burst of particles away.
class DestroyParticleSystem : public Component {
public:
  static void describe(Type<DestroyParticleSystem>& type) { type.field("tiempo", &DestroyParticleSystem::tiempo); }

  void onFirstFrame() override { object().destroy(tiempo); }

private:
  Seconds tiempo = 1s;
};

/// A burst of debris, all of one kind drawn from a list.
class ParticleSystemManager : public Component {
public:
  static void describe(Type<ParticleSystemManager>& type) {
    type.field("materialParticle", &ParticleSystemManager::materialParticle);
  }

  void onFirstFrame() override {
    object().destroy(kLife);
    get<Particles>().setSprite(materialParticle.pick());
  }

private:
  static constexpr Seconds kLife = 32s;

  List<Sprite> materialParticle;
};

KORDO_COMPONENT(Humo);
KORDO_COMPONENT(HumoCanion);
KORDO_COMPONENT(DesvanecerHumoCanion);
KORDO_COMPONENT(BarcoOlas);
KORDO_COMPONENT(DestroyParticleSystem);
KORDO_COMPONENT(ParticleSystemManager);

}  // namespace
}  // namespace kordo
