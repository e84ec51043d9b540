#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "foundation/state/run_state.h"
#include "foundation/tags.h"

namespace kordo {
namespace {

/// A line that the hero's body crosses onto soft ground, if it is named "Pisada On", or else off it.
class PisadaControl : public Component {
public:
  void onTriggerEnter(Collider& other) override {
    if (other.hasTag(tag::Player)) RunState::pisada = object().name() == "Pisada On";
  }
};

/// The same for his feet, under the names "Trigger Pisada On" and "Trigger Pisada Off".
class PisadaGeneralControl : public Component {
public:
  void onTriggerEnter(Collider& other) override {
    if (!other.hasTag(tag::Caida)) return;
    if (object().name() == "Trigger Pisada On") RunState::pisada = true;
    if (object().name() == "Trigger Pisada Off") RunState::pisada = false;
  }
};

/// A pool of blood that reddens the hero's footprints.
class PisadaSangre : public Component {
public:
  static void describe(Type<PisadaSangre>& type) { type.ignore("ReboteCollider"); }

  void onTriggerEnter(Collider& other) override {
    if (!other.hasTag(tag::Caida) || isPending(rest)) return;
    other.object().parent().send("PisadaSangre");
    rest = callLater(kRest, [] {});
  }

private:
  static constexpr Seconds kRest = 3s;

  TaskId rest{};
};

/// A soldier's splash: one of four, which fades by the `SpriteFade` beside it.
class SangreEnemy : public Component {
public:
  void onCreate() override {
    callLater(kDelay, [this, rotacion = randomInt(0, kSplashes)] {
      animator().setFloat("rotacion", static_cast<float>(rotacion));
      object().send("FadeOn");
    });
  }

private:
  static constexpr Seconds kDelay = 0.1s;
  static constexpr int kSplashes = 4;
};

/// The hero's splash, which fades by the `SpriteFade` beside it.
class SangreKordo : public Component {
public:
  void onCreate() override {
    callLater(kDelay, [this] { object().send("FadeOn"); });
  }

private:
  static constexpr Seconds kDelay = 0.2s;
};

KORDO_COMPONENT(PisadaControl);
KORDO_COMPONENT(PisadaGeneralControl);
KORDO_COMPONENT(PisadaSangre);
KORDO_COMPONENT(SangreEnemy);
KORDO_COMPONENT(SangreKordo);

}  // namespace
}  // namespace kordo
