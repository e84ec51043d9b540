#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/physics/collider.h"
#include "foundation/state/hero_state.h"
#include "foundation/state/run_state.h"
#include "foundation/tags.h"

namespace kordo {
namespace {

bool isSpanish() { return RunState::idioma == kSpanish; }

/// What the hero has to say to a chicken.
class BocadilloGallina : public Component {
public:
  static void describe(Type<BocadilloGallina>& type) {
    type.field("SPR", &BocadilloGallina::SPR);
    type.field("bocadilloSpriteES", &BocadilloGallina::bocadilloSpriteES);
    type.field("bocadilloSpriteIN", &BocadilloGallina::bocadilloSpriteIN);
    type.field("bocadilloAudio", &BocadilloGallina::bocadilloAudio);
  }

private:
  static constexpr int kSpokenLine = 1;
  static constexpr Seconds kShown = 4.5s;

  void onEnable() override {
    const int line = randomInt(0, bocadilloSpriteES.count());
    SPR->setSprite((isSpanish() ? bocadilloSpriteES : bocadilloSpriteIN)[line]);
    if (line == kSpokenLine) bocadilloAudio->play();
    callLater(kShown, [this] { object().setActive(false); });
  }

  Ref<SpriteRenderer> SPR;
  List<Sprite> bocadilloSpriteES, bocadilloSpriteIN;
  Ref<AudioSource> bocadilloAudio;
};

/// The hero's remark on the toilet, after which he reads the paper.
class BocadilloWc : public Component {
public:
  static void describe(Type<BocadilloWc>& type) {
    type.field("imagenES", &BocadilloWc::imagenES);
    type.field("imagenIN", &BocadilloWc::imagenIN);
    type.field("SPR", &BocadilloWc::SPR);
    type.field("bocadillo", &BocadilloWc::bocadillo);
    type.field("periodicoAudio", &BocadilloWc::periodicoAudio);
    type.message("BocadilloOn", &BocadilloWc::BocadilloOn);
  }

private:
  static constexpr Seconds kShown = 5s;
  static constexpr Seconds kBeforeReading = 2s;
  static constexpr Seconds periodicoRate = 2s;

  void BocadilloOn() {
    cancelCall(&BocadilloWc::PeriodicoPlay);
    bocadillo.setActive(true);
    callLater(kShown, &BocadilloWc::BocadilloOff, OnSwitchOff::Continue);
    SPR->setSprite((isSpanish() ? imagenES : imagenIN).pick());
    callLater(kBeforeReading, &BocadilloWc::LeerTrue);
  }

  void BocadilloOff() { bocadillo.setActive(false); }

  void LeerTrue() {
    callRepeating(0s, periodicoRate, &BocadilloWc::PeriodicoPlay);
    if (!HeroState::_movement) animator().setBool("leer", true);
  }

  void PeriodicoPlay() { periodicoAudio->play(); }

  List<Sprite> imagenES, imagenIN;
  Ref<SpriteRenderer> SPR;
  ObjectRef bocadillo;
  Ref<AudioSource> periodicoAudio;
};

/// The hero's musings over tea. The Spanish bubbles are listed first.
class ActorTe : public Component {
public:
  static void describe(Type<ActorTe>& type) { type.field("bocadillo", &ActorTe::bocadillo); }

private:
  static constexpr int kSpanishBubbles = 7;
  static constexpr Seconds kFirstMusing = 4s;
  static constexpr Seconds kMusingPeriod = 10s;

  void onEnable() override { callRepeating(kFirstMusing, kMusingPeriod, &ActorTe::SacarBocadillo); }

  void SacarBocadillo() {
    const int opcion = isSpanish() ? randomInt(0, kSpanishBubbles) : randomInt(kSpanishBubbles, bocadillo.count());
    bocadillo[opcion].setActive(true);
  }

  List<ObjectRef> bocadillo;
};

/// One of those musings, which goes away by itself.
class ActorTeBocadillo : public Component {
  static constexpr Seconds duracion = 4.3s;

  // It must go even if the tea is cut short, or the next one would start with it showing.
  void onEnable() override {
    callLater(
        duracion, [this] { object().setActive(false); }, OnSwitchOff::Continue);
  }
};

/// Pulls a bubble in when its speaker stands near the right edge.
class ColisionBocadilo : public Component {
public:
  static void describe(Type<ColisionBocadilo>& type) { type.field("tope", &ColisionBocadilo::tope); }

private:
  static constexpr Vec2 kUsualPlace{0.5f, 0.5f};
  static constexpr Vec2 kPulledIn{0.2f, 0.5f};

  void onEnable() override {
    object().setLocalPosition(object().parent().parent().position().x > tope ? kPulledIn : kUsualPlace);
  }

  float tope = 0;
};

/// Pushes a bubble to the left until it is out of this trigger.
class DesplazarBocadillo : public Component {
  static constexpr float kUnitsPerSecond = 5;

  void onTriggerEnter(Collider& other) override {
    if (other.hasTag(tag::Bocadillo)) objeto = other.object();
  }

  void onTriggerExit(Collider& other) override {
    if (other.hasTag(tag::Bocadillo)) objeto = {};
  }

  void onFrame() override {
    if (objeto && objeto.isActive()) objeto.move({-kUnitsPerSecond * frameSeconds(), 0});
  }

  ObjectRef objeto;
};

/// Something that leaves the hero puzzled the first time he shoots it.
class ActivarCartelKordo : public Component {
public:
  static void describe(Type<ActivarCartelKordo>& type) {
    type.field("interrogante", &ActivarCartelKordo::interrogante);
  }

private:
  static constexpr Seconds kDoubleTake = 1s;

  void onTriggerEnter(Collider& other) override {
    if (!other.hasTag(tag::Bullet, tag::Tnt, tag::Granada, tag::Bazoka) || std::exchange(hecho, true)) return;
    if (interrogante) callLater(kDoubleTake, &ActivarCartelKordo::ActivarCartel);
  }

  void ActivarCartel() {
    if (const ObjectRef player = findByTag(tag::Player)) player.send("Interrogante");
  }

  bool interrogante = false;
  bool hecho = false;
};

KORDO_COMPONENT(BocadilloGallina);
KORDO_COMPONENT(BocadilloWc);
KORDO_COMPONENT(ActorTe);
KORDO_COMPONENT(ActorTeBocadillo);
KORDO_COMPONENT(ColisionBocadilo);
KORDO_COMPONENT(DesplazarBocadillo);
KORDO_COMPONENT(ActivarCartelKordo);

}  // namespace
}  // namespace kordo
