#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/ui/image.h"
#include "foundation/flow/scene_fade.h"
#include "foundation/scene_names.h"
#include "foundation/state/hero_side.h"
#include "foundation/tags.h"

namespace kordo {
namespace {

/// Stops the mission clock, which hands its time to the result screen.
void stopMissionClock() { findByTag(tag::CounterTime).childAt(0).send("ActivarTextoCounterTime"); }

/// A co-op game has no result screens, records or briefings: the heroes dance, and lead on by themselves.
bool endCoopMission() {
  if (RunState::cooperativo) RunState::FinNivel = true;
  return RunState::cooperativo;
}

/// Kordo's feet end a mission; his partner's too, once Kordo is out of the game.
bool endsMission(const Collider& feet) {
  return feet.hasTag(tag::Caida) || (feet.hasTag(tag::Caida2) && firstHero().runOver);
}

Routine haltHero(ObjectRef hero) {
  firstHero().hold(Hold::MissionExit);
  co_await nextPhysicsStep();
  hero.send("ResetAxis");
}

/// The prison's outer door: blowing it up is one way to end mission 3.
class PuertaNivel3 : public Component {
public:
  static void describe(Type<PuertaNivel3>& type) {
    type.field("ondaExpansiva", &PuertaNivel3::ondaExpansiva);
    type.field("finNivel", &PuertaNivel3::finNivel);
    type.field("informeMision", &PuertaNivel3::informeMision);
    type.message("ExplosionPuerta", &PuertaNivel3::ExplosionPuerta);
  }

private:
  static constexpr Seconds kBlastDelay = 0.5s;
  static constexpr Seconds kBlastTime = 0.2s;
  static constexpr Seconds kSettling = 1s;
  static constexpr Seconds kResultTime = 6s;

  Routine ExplosionPuerta() {
    const ObjectRef player = findByTag(tag::Player);
    get<AudioSource>().play();
    animator().setBool("explosion", true);
    player.send("ColisionadorFinNivel");
    co_await wait(kBlastDelay);
    ondaExpansiva.setActive(true);
    co_await wait(kBlastTime);
    ondaExpansiva.send("DesactiveOndaExpansiva");
    co_await wait(kSettling);
    if (endCoopMission() || HeroState::_muerte) co_return;

    firstHero().hold(Hold::MissionExit);
    player.send("ResetAxis");
    player.get<Animator>().setBool("run", false);
    player.get<Animator>().setBool("idle", true);
    finNivel.setActive(true);
    stopMissionClock();
    co_await wait(kResultTime);
    informeMision.setActive(true);
  }

  ObjectRef ondaExpansiva;
  ObjectRef finNivel;
  ObjectRef informeMision;
};

/// The boat in which the hero escapes from mission 3.
class BarcaNivel3 : public Component {
public:
  static void describe(Type<BarcaNivel3>& type) {
    type.field("barcaQuieta", &BarcaNivel3::barcaQuieta);
    type.field("barcaArrancada", &BarcaNivel3::barcaArrancada);
    type.field("player", &BarcaNivel3::player);
    type.field("boss", &BarcaNivel3::boss);
    type.field("CanvasPantallaTiempo", &BarcaNivel3::CanvasPantallaTiempo);
    type.field("camaraInformeNivel3", &BarcaNivel3::camaraInformeNivel3);
    type.message("PlayerSigueBarca", [](BarcaNivel3& boat) { boat.player.setParent(boat.barcaArrancada); });
  }

private:
  static constexpr Seconds kGetaway = 3.4s;
  static constexpr Seconds kResultTime = 6s;

  // Once only: a second touch would run the whole ending, result screen and fade, twice over.
  void onTriggerEnter(Collider& other) override {
    if (!endsMission(other) || std::exchange(hecho, true)) return;
    if (!endCoopMission()) start(escape());
    boss.send("PararBoss");
  }

  Routine escape() {
    co_await haltHero(player);
    barcaQuieta.setActive(false);
    player.get<SpriteRenderer>().setEnabled(false);
    barcaArrancada.setActive(true);
    co_await wait(kGetaway);
    player.setParent({});
    CanvasPantallaTiempo.setActive(true);
    stopMissionClock();
    RunState::FinNivel = true;
    co_await wait(kResultTime);
    SceneFade::find().FadeOut();
    co_await wait(SceneFade::kDuration);
    camaraInformeNivel3.setActive(true);
  }

  ObjectRef barcaQuieta;
  ObjectRef barcaArrancada;
  ObjectRef player;
  ObjectRef boss;
  ObjectRef CanvasPantallaTiempo;
  ObjectRef camaraInformeNivel3;
  bool hecho = false;
};

/// The line beyond mission 5's last bridge.
class FinNivel5 : public Component {
public:
  static void describe(Type<FinNivel5>& type) {
    type.field("CanvasPantallaTiempo", &FinNivel5::CanvasPantallaTiempo);
    type.field("camaraInformeNivel5", &FinNivel5::camaraInformeNivel5);
  }

private:
  static constexpr Seconds kDance = 8s;
  static constexpr Seconds kResultTime = 4s;
  static constexpr Seconds kBriefingDelay = 2s;

  // Once only, as the boat's getaway.
  void onTriggerEnter(Collider& other) override {
    if (!endsMission(other) || std::exchange(hecho, true)) return;
    if (!endCoopMission()) start(finish(findByTag(tag::Player)));
  }

  Routine finish(ObjectRef player) {
    player.send("FinalNivel");
    co_await haltHero(player);
    co_await wait(kDance);
    CanvasPantallaTiempo.setActive(true);
    stopMissionClock();
    co_await wait(kResultTime);
    RunState::FinNivel = true;
    // No scene loads next, so the fade is plain black: the briefing fades in over it.
    SceneFade::find().FadeOut(SceneFade::kPlainBlack);
    co_await wait(kBriefingDelay);
    camaraInformeNivel5.setActive(true);
  }

  ObjectRef CanvasPantallaTiempo;
  ObjectRef camaraInformeNivel5;
  bool hecho = false;
};

/// Ends the level when it is switched on, and blinks the mission's banner.
class FinNiveles : public Component {
public:
  static void describe(Type<FinNiveles>& type) { type.field("imageNivel", &FinNiveles::imageNivel); }

private:
  static constexpr int kMissionsWithBanner = 3;
  static constexpr Seconds kFirstBlink = 0.2s;
  static constexpr Seconds kBlinkPeriod = 1s;
  static constexpr Seconds kBlinkingTime = 5s;

  void onCreate() override {
    const int mission = scene::missionNumber(sceneName());
    if (mission >= 1 && mission <= kMissionsWithBanner) {
      n = mission - 1;
      imageNivel[n]->object().setActive(true);
    }
    callLater(kBlinkingTime, &FinNiveles::Cancelar);
    callRepeating(kFirstBlink, kBlinkPeriod, &FinNiveles::Intermitente);
  }

  void Intermitente() {
    if (!std::exchange(RunState::FinNivel, true)) input().showSystemPointer(false);
    intermitente = !intermitente;
    imageNivel[n]->setEnabled(intermitente);
  }

  void Cancelar() {
    cancelCall(&FinNiveles::Intermitente);
    intermitente = false;
    for (const Ref<Image>& banner : imageNivel) banner->setEnabled(false);
  }

  List<Ref<Image>> imageNivel;
  int n = 0;
  bool intermitente = false;
};

KORDO_COMPONENT(PuertaNivel3);
KORDO_COMPONENT(BarcaNivel3);
KORDO_COMPONENT(FinNivel5);
KORDO_COMPONENT(FinNiveles);

}  // namespace

}  // namespace kordo
