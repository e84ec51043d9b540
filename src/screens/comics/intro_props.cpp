// What dresses the scenes before a mission, and the ways out of them.
#include "engine/animation/animator.h"
#include "engine/audio/audio.h"
#include "engine/input/input.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/flow/scene_fade.h"
#include "foundation/state/run_state.h"

namespace kordo {
namespace {

/// A bubble that flickers between two pictures.
class IntermitenteMision1 : public Component {
public:
  static void describe(Type<IntermitenteMision1>& type) {
    type.field("spriteBocadillo", &IntermitenteMision1::spriteBocadillo);
    type.field("frecuencia", &IntermitenteMision1::frecuencia);
  }

private:
  static constexpr Seconds kFirstBlink = 0.2s;

  void onCreate() override { callRepeating(kFirstBlink, frecuencia, &IntermitenteMision1::blink); }

  void blink() {
    get<Image>().setSprite(spriteBocadillo[hecho ? 1 : 0]);
    hecho = !hecho;
  }

  List<Sprite> spriteBocadillo;
  Seconds frecuencia = 0.2s;
  bool hecho = false;
};

/// The hint that a scene can be skipped.
class PuebloOprimidioTexto : public Component {
  void onCreate() override { get<Text>().setText(textOf("story.skip")); }
};

/// A palm that speeds up after a while.
class PalmeraIntro : public Component {
public:
  static void describe(Type<PalmeraIntro>& type) { type.field("tiempo", &PalmeraIntro::tiempo); }

private:
  void onFirstFrame() override {
    callLater(tiempo, [this] { animator().setBool("rapida", true); });
  }

  Seconds tiempo{};
};

/// Sends the helicopter home, with its shadow, once Kordo has left it.
class HeliIntroNivel2 : public Component {
public:
  static void describe(Type<HeliIntroNivel2>& type) {
    type.field("heliVacio", &HeliIntroNivel2::heliVacio);
    type.field("sombra", &HeliIntroNivel2::sombra);
  }

private:
  static constexpr Seconds kDeparture = 13s;

  void onFirstFrame() override {
    callLater(kDeparture, [this] {
      heliVacio.setActive(true);
      sombra.setParent(heliVacio);
    });
  }

  ObjectRef heliVacio;
  ObjectRef sombra;
};

/// Three bubbles on a timetable.
class DialogoIntro2 : public Component {
public:
  static void describe(Type<DialogoIntro2>& type) { type.field("bocadillo", &DialogoIntro2::bocadillo); }

private:
  void onFirstFrame() override { start(converse()); }

  Routine converse() {
    co_await wait(6.3s);
    bocadillo[0].setActive(true);
    co_await wait(2s);
    bocadillo[1].setActive(true);
    co_await wait(1s);
    bocadillo[0].setActive(false);
    co_await wait(2s);
    bocadillo[1].setActive(false);
    co_await wait(1s);
    bocadillo[2].setActive(true);
    co_await wait(3s);
    bocadillo[2].setActive(false);
  }

  List<ObjectRef> bocadillo;
};

/// One late bubble.
class DialogoIntro2_2 : public Component {
public:
  static void describe(Type<DialogoIntro2_2>& type) { type.field("bocadillo", &DialogoIntro2_2::bocadillo); }

private:
  static constexpr Seconds kCue = 3.5s;

  void onFirstFrame() override {
    callLater(kCue, [this] { bocadillo[0].setActive(true); });
  }

  List<ObjectRef> bocadillo;
};

/// Fades picture and sound and moves on, when the time is up or a control asks.
class SiguienteEscena : public Component {
public:
  static void describe(Type<SiguienteEscena>& type) {
    type.field("siguienteEscena", &SiguienteEscena::siguienteEscena);
    type.field("tiempo", &SiguienteEscena::tiempo);
    type.message("Saltar", &SiguienteEscena::Saltar);
  }

private:
  void onFirstFrame() override { callLater(tiempo, &SiguienteEscena::Saltar); }

  void onFrame() override {
    if (hecho) audio().setListenerVolume(audio().listenerVolume() - frameTime() / SceneFade::kDuration);
  }

  void Saltar() {
    hecho = true;
    SceneFade::find().FadeOut();
    callLater(SceneFade::kDuration, &SiguienteEscena::CargarEscena);
  }

  void CargarEscena() { loadScene(siguienteEscena); }

  SceneName siguienteEscena;
  Seconds tiempo{};
  bool hecho = false;
};

/// Cuts straight to another scene when a control asks.
class InterrumpirScena : public Component {
public:
  static void describe(Type<InterrumpirScena>& type) {
    type.field("levelName", &InterrumpirScena::levelName);
    type.message("CargarNivel", &InterrumpirScena::CargarNivel);
  }

private:
  void onFirstFrame() override {
    if (!RunState::audioIn) audio().setListenerVolume(0);
  }

  void CargarNivel() { loadScene(levelName); }

  SceneName levelName;
};

/// A control that any key, button or finger works.
class AnyKey : public Component {
public:
  static void describe(Type<AnyKey>& type) { type.field("onPress", &AnyKey::onPress); }

private:
  static constexpr Seconds kDeafTime = 0.5s;  // A double click on the scene before must not skip this one too.

  void onFrame() override {
    if (input().anyButtonDown() && timeSinceSceneLoad() >= kDeafTime) onPress();
  }

  Binding onPress;
};

KORDO_COMPONENT(IntermitenteMision1);
KORDO_COMPONENT(PuebloOprimidioTexto);
KORDO_COMPONENT(PalmeraIntro);
KORDO_COMPONENT(HeliIntroNivel2);
KORDO_COMPONENT(DialogoIntro2);
KORDO_COMPONENT(DialogoIntro2_2);
KORDO_COMPONENT(SiguienteEscena);
KORDO_COMPONENT(InterrumpirScena);
KORDO_COMPONENT(AnyKey);

}  // namespace
}  // namespace kordo
