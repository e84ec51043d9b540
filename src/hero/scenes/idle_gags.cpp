#include "engine/audio/audio_source.h"
#include "engine/graphics/sprite_renderer.h"
#include "hero/body/first_hero.h"

namespace kordo {
namespace {

/// Left alone for long enough, Kordo finds a toilet, pours himself some tea or takes a nap.
class HeroIdleGags : public HeroPart {
public:
  static void describe(Type<HeroIdleGags>& type) {
    using Self = HeroIdleGags;
    type.field("sleep", &Self::sleep);
    type.field("actorWC", &Self::actorWC);
    type.field("actorTe", &Self::actorTe);
    type.field("actorSleep", &Self::actorSleep);
    type.field("avg", &Self::avg);
    type.field("cisternaWC", &Self::cisternaWC);
    type.field("dormirAudio", &Self::dormirAudio);
    type.field("bostezoAudio", &Self::bostezoAudio);
    type.field("bostezoClip", &Self::bostezoClip);
    type.message("KordoInactivo", &Self::KordoInactivo);
    type.message("WC", &Self::WC);
    type.message("Te", &Self::Te);
    type.message("SleepPlayer", &Self::SleepPlayer);
    type.message("AVG", &Self::AVG);
    type.message("BocadilloOn", &Self::BocadilloOn);
  }

private:
  static constexpr Seconds kNewspaperDelay = 5s;
  static constexpr Seconds kDozingOff = 3s;

  void onCreate() override {
    hero().onRest.add(this, &HeroIdleGags::startWaiting);
    hero().onStir.add(this, &HeroIdleGags::wake);
  }

  /// A player who stands his ground and fires has not left him alone.
  void onFrame() override {
    if (isPending(&HeroIdleGags::KordoInactivo) && get<PlayerPcAnimationManager>().isFiring()) startWaiting();
  }

  void startWaiting() {
    // Dropping the old call first keeps a single wait pending. With the default 20 s, resting at 0
    // s and firing at 15 s puts the pastime off until 35 s.
    cancelCall(&HeroIdleGags::KordoInactivo);
    callLater(sleep, &HeroIdleGags::KordoInactivo);
  }

  void KordoInactivo() {
    // A refusal here schedules no new wait; the next one comes with onRest.
    if (RunState::cooperativo || RunState::FinNivel || HeroState::water) return;
    if (side().dead || !side().inControl || !sprite().isEnabled()) return;
    const List<void (HeroIdleGags::*)()> pastimes{&HeroIdleGags::WC, &HeroIdleGags::Te, &HeroIdleGags::SleepPlayer};
    (this->*pastimes.pick())();
    hero().tellCamera("OcultarPuntero");
    hero().tellCamera("ZoomInactividad");
  }

  bool handOverTo(ObjectRef standIn) {
    if (actor || side().dead) return false;
    actor = standIn;
    actor.setActive(true);
    hero().setVisible(false);
    side().firingGate = false;
    return true;
  }

  void WC() {
    if (!handOverTo(actorWC)) return;
    bostezoAudio->play(bostezoClip.pick());
    callLater(kNewspaperDelay, &HeroIdleGags::BocadilloOn);
    hero().showFace("leer");
  }

  void BocadilloOn() { actorWC.send("BocadilloOn"); }

  void Te() {
    if (handOverTo(actorTe)) hero().showFace("leer");
  }

  void SleepPlayer() {
    if (!handOverTo(actorSleep)) return;
    bostezoAudio->play(bostezoClip.pick());
    avg.setActive(true);
    callLater(kDozingOff, &HeroIdleGags::AVG);
  }

  void AVG() {
    if (!RunState::FinNivel) hero().showFace("dormir");
    dormirAudio->play();
    avg.setActive(false);
  }

  void wake() {
    // Must come before the return below, because the wait itself is pending while nobody is on
    // stage. It also drops BocadilloOn and AVG: if he stirs 2 s into a nap, the snoring due at 3 s
    // doesn't start.
    cancelCalls();
    if (!actor) return;
    if (actor == actorWC) cisternaWC->play();
    // Emptying the field lets the next pastime in, so the cistern's test has to come before it.
    std::exchange(actor, {}).setActive(false);
    dormirAudio->stop();
    avg.setActive(false);
    hero().setVisible(true);
    // The gate's earlier state was not kept, so it is worked out afresh: without weapons it stays
    // shut.
    side().firingGate = hero().hasWeapons();
    WeaponState::_punteroOff = false;
    hero().showFace("normal");
    hero().tellCamera("ZoomActividad");
    hero().tellCamera("MostrarPuntero");
  }

  Seconds sleep = 20s;
  ObjectRef actorWC, actorTe, actorSleep;
  ObjectRef avg;  // The yawn's bubble.
  Ref<AudioSource> cisternaWC, dormirAudio, bostezoAudio;
  List<Sound> bostezoClip;
  ObjectRef actor;  // The one on stage.
};

KORDO_COMPONENT(HeroIdleGags);

}  // namespace
}  // namespace kordo
