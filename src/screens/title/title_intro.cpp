/*
 * Runs the title as a timeline that starts when IntroManager is created. Timers swap the waves,
 * start the boat's engine and bring in the title, while onFrame moves camera and boat and adds up
 * contador, the clock for hiding logo and first caption. The timeline ends when a collider tagged
 * Caida enters the trigger: the camera stops and CargarNivel::Salida is called.
 */
#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "foundation/flow/level_loader.h"
#include "foundation/sound/volume_settings.h"
#include "foundation/tags.h"

namespace kordo {
namespace {

/// The title: the camera drifts up the sea behind the logo and the captions, until the hero's boat overtakes it.
class IntroManager : public Component {
public:
  static void describe(Type<IntroManager>& type) {
    type.field("camara", &IntroManager::camara);
    type.field("barca", &IntroManager::barca);
    type.field("olas1", &IntroManager::olas1);
    type.field("olas2", &IntroManager::olas2);
    type.field("logo", &IntroManager::logo, optional);
    type.field("tituloKordo", &IntroManager::tituloKordo);
    type.field("rotulo1", &IntroManager::rotulo1);
    type.field("rotulo2", &IntroManager::rotulo2);
    type.field("desplazarTituloAnimator", &IntroManager::desplazarTituloAnimator);
    type.field("lanchaAudio", &IntroManager::lanchaAudio);
  }

private:
  // Units a second.
  static constexpr float speed = 1;
  static constexpr float speedBarca = 3;

  static constexpr Seconds kWavePeriod = 0.5s;
  static constexpr Seconds kLogoFrom = 1s;
  static constexpr Seconds kLogoUntil = 2.5s;
  static constexpr Seconds kCaptionFrom = 3.5s;
  static constexpr Seconds kCaptionUntil = 5.5s;
  static constexpr Seconds kTitleAt = 6.5s;
  static constexpr Seconds kTitleBeat = 1s;
  static constexpr Seconds kEngineAt = 7.2s;

  void onCreate() override {
    if (!RunState::audioIn) audio().setListenerVolume(0);
    callRepeating(kWavePeriod, kWavePeriod, &IntroManager::Olas);
    callLater(kEngineAt, [this] { lanchaAudio->play(); });
    callLater(kTitleAt, &IntroManager::showTitle);
  }

  void onFrame() override {
    contador += frameTime();
    // The boat gains two units a second on the camera, and it goes on moving after the camera has
    // stopped.
    if (!camaraStop) camara.move({0, speed * frameSeconds()});
    barca.move({0, speedBarca * frameSeconds()});
    hideOutside(logo, kLogoFrom, kLogoUntil);
    hideOutside(inCurrentLanguage(rotulo1), kCaptionFrom, kCaptionUntil);
  }

  void onTriggerEnter(Collider& other) override {
    if (!other.hasTag(tag::Caida)) return;
    camaraStop = true;
    get<CargarNivel>().Salida();
  }

  // Only switches off: strictly between the two times the object is left as it is. At exactly 1 or
  // 2.5 seconds the logo is still hidden. The logo is optional, so an empty reference is passed
  // over.
  void hideOutside(const ObjectRef& shown, Seconds from, Seconds until) const {
    if (shown && (contador <= from || contador >= until)) shown.setActive(false);
  }

  void Olas() {
    // olas starts as false, so the first call, half a second in, shows olas1 and hides olas2.
    olas = !olas;
    olas1.setActive(olas);
    olas2.setActive(!olas);
  }

  // Begins at 6.5 seconds, so the second caption comes at 7.5 and the title's shift at 8.5, with
  // the engine sounding from 7.2.
  Routine showTitle() {
    tituloKordo.setActive(true);
    co_await wait(kTitleBeat);
    inCurrentLanguage(rotulo2).setActive(true);
    co_await wait(kTitleBeat);
    desplazarTituloAnimator->setBool("desplazar", true);
  }

  ObjectRef camara, barca, olas1, olas2, logo, tituloKordo;
  List<ObjectRef> rotulo1, rotulo2;
  Ref<Animator> desplazarTituloAnimator;
  Ref<AudioSource> lanchaAudio;
  Seconds contador{};
  bool camaraStop = false;
  bool olas = false;
};

/// Trails the camera and switches off the flotsam that it has passed.
class FinishOlas : public Component {
  void onTriggerEnter(Collider& other) override {
    // The flotsam is switched off and not destroyed, so references to it stay usable.
    if (other.hasTag(tag::Finish)) other.object().setActive(false);
  }
};

/// Marks a scene that is only watched.
class Video : public Component {};

KORDO_COMPONENT(IntroManager);
KORDO_COMPONENT(FinishOlas);
KORDO_COMPONENT(Video);

}  // namespace
}  // namespace kordo
