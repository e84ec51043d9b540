#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/ui/image.h"
#include "foundation/state/run_state.h"
#include "foundation/switches.h"
#include "foundation/tags.h"

namespace kordo {
namespace {

/// The last death: the hero bursts, and part of him cracks the lens. In co-op it only leads to the closing words.
class ActorMuerteEspectacular : public Component {
public:
  static void describe(Type<ActorMuerteEspectacular>& type) {
    using Self = ActorMuerteEspectacular;
    type.field("trozos", &Self::trozos);
    type.field("camaraRota", &Self::camaraRota);
    type.field("camaraActor", &Self::camaraActor);
    type.field("tiempo", &Self::tiempo);
    type.field("audioGore", &Self::audioGore);
  }

private:
  static constexpr Seconds kCoopSilence = 4s;
  static constexpr Seconds kCrackDelay = 0.3s;
  static constexpr Seconds kImpactDelay = 0.1s;
  static constexpr Seconds kAftermath = 3s;

  void onEnable() override {
    if (RunState::cooperativo) {
      get<SpriteRenderer>().setEnabled(false);
      callLater(kCoopSilence, [this] { camaraActor.send("HechoTrue"); });
      return;
    }
    callLater(tiempo, &ActorMuerteEspectacular::Explotar);
    callLater(tiempo + kCrackDelay, [this] { setAllActive(camaraRota, true); });
  }

  void onFirstFrame() override { audioGore->play(); }

  Routine Explotar() {
    setAllActive(trozos, true);
    co_await wait(tiempo + kImpactDelay);
    findByTag(tag::MainCamera).send("CameraShakeDebil");
    co_await wait(kAftermath);
    camaraActor.send("HechoTrue");
  }

  List<ObjectRef> trozos;
  List<ObjectRef> camaraRota;
  ObjectRef camaraActor;
  Seconds tiempo{};  // Until he bursts.
  Ref<AudioSource> audioGore;
};

/// The veil that darkens the screen behind the closing words.
class ActorMuerteCamara : public Component {
public:
  static void describe(Type<ActorMuerteCamara>& type) {
    type.field("gameOver", &ActorMuerteCamara::gameOver);
    type.message("HechoTrue", &ActorMuerteCamara::HechoTrue);
  }

private:
  static constexpr Seconds kFadeTime = 1s;
  static constexpr Seconds kWordsDelay = 0.4s;

  Routine HechoTrue() {
    get<Image>().fadeTo(1, kFadeTime);
    co_await wait(kWordsDelay);
    setAllActive(gameOver, true);
    animator().setBool("gameOver", true);
  }

  List<ObjectRef> gameOver;
};

/// Turns the flying pieces over for the mirrored deaths, on the left half of the level.
class Mirror : public Component {
  static constexpr float kLastPlainPose = 4;

  void onPhysicsStep() override {
    if (object().parent().get<Animator>().getFloat("animacionMuerte") <= kLastPlainPose || position().x >= 0) return;
    object().setLocalScale(object().localScale() * Vec2{-1, 1});
    logInfo("Mirror");
    setEnabled(false);
  }
};

KORDO_COMPONENT(ActorMuerteEspectacular);
KORDO_COMPONENT(ActorMuerteCamara);
KORDO_COMPONENT(Mirror);

}  // namespace
}  // namespace kordo
