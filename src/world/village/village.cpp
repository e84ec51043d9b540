#include <algorithm>

#include "world/gags/gag.h"
#include "world/props/prop.h"

namespace kordo {
namespace {

/// The village's zone: it takes the heroes out of play for the scene, which a director on it or on its actor runs.
class PobladoManager : public Component {
public:
  static void describe(Type<PobladoManager>& type) {
    using Self = PobladoManager;
    type.field("kordo", &Self::actor);
    type.field("montania", &Self::montania, optional);
    type.field("roca", &Self::roca, optional);
    type.field("trincheraBunker", &Self::trincheraBunker, optional);
    type.field("pobladoAudio", &Self::pobladoAudio);
    type.message("FinPoblado", &Self::FinPoblado);
    type.message("Depre", [](Self& self) { self.animator().setBool("depre", true); });
    type.message("Desesperada", [](Self& self) { self.animator().setBool("desesperada", true); });
  }

private:
  static constexpr Vec2 kOffStage{1.5f, -1};  // The camera follows the hidden hero there.
  /// How far to either side of the village's middle the ground is kept clear for him to wait on.
  static constexpr float kStageLeft = -3, kStageRight = 3.1f;
  static constexpr Seconds kSettle = 1s;

  void onCreate() override {
    callLater(kSettle, [this] { setActiveIfLinked(montania, false); });
  }

  /// Leaving the level in mid-scene must not leave the next one's music at a whisper.
  void onDestroy() override { RunState::susurroOn = false; }

  void onTriggerStay(Collider& other) override {
    if (hecho || !isKordoOnFoot(other)) return;
    hecho = true;
    for (const HeroSide& side : bothHeroes()) {
      if (side.isAlive()) holdStill(side.body().get<Hero>());
    }
    Hero& hero = theHero();
    actor.setPosition(hero.object().position());
    hero.object().setPosition(offStage(hero.object().position()));
    hero.setVisible(false);
    hero.showMarker(false);
    hero.tellCamera("ZoomTrue");
    hero.tellCamera("DevolverAltura");
    pobladoAudio->play();
    actor.setActive(true);
    setWhisper(true);
    object().send("Accion");
  }

  /// Where the hidden hero waits: beside and below where he crossed, but never out in the huts or the jungle when he
  /// crossed near an end of the village.
  Vec2 offStage(Vec2 crossed) const {
    const float middle = position().x;
    Vec2 spot = crossed + kOffStage;
    spot.x = std::clamp(spot.x, middle + kStageLeft, middle + kStageRight);
    return spot;
  }

  static void holdStill(Hero& hero) {
    hero.seize(Hold::Village);
    hero.standIdle();
    hero.guard(Hold::Village, kGodMode);
  }

  void setWhisper(bool whisper) const {
    RunState::susurroOn = whisper;
    theHero().tellHud(whisper ? Name("SusurroVolumeOn") : Name("SusurroVolumeOff"));
    setActiveIfLinked(trincheraBunker, !whisper);
  }

  void FinPoblado() {
    if (!actor.isActiveSelf()) return;
    pobladoAudio->stop();
    theHero().object().setPosition(actor.position());
    theHero().tellCamera("ZoomFalse");
    theHero().showMarker(RunState::cooperativo);
    giveKordoBack(Hold::Village);
    if (secondHero().isPlaying()) {
      Hero& partner = secondHero().body().get<Hero>();
      partner.release(Hold::Village);
      partner.unguard(Hold::Village);
    }
    actor.setActive(false);
    setActiveIfLinked(roca, false);
    setActiveIfLinked(montania, true);
    animator().setBool("depre", false);
    callLater(kSettle, &PobladoManager::ApagarPoblado);
  }

  void ApagarPoblado() {
    animator().setBool("desesperada", false);
    setWhisper(false);
  }

  ObjectRef actor, montania, roca, trincheraBunker;
  Ref<AudioSource> pobladoAudio;
  bool hecho = false;
};

/// The stain on the well, which grows while it is being butted.
class SangrePozo : public Component {
public:
  static void describe(Type<SangrePozo>& type) { type.field("frames", &SangrePozo::frames); }

private:
  static constexpr Seconds kPeriod = 5s;

  void onEnable() override { callRepeating(0s, kPeriod, &SangrePozo::Accion); }

  void Accion() {
    if (frames.hasIndex(n)) sprite().setSprite(frames[n++]);
  }

  List<Sprite> frames;
  int n = 0;
};

KORDO_COMPONENT(PobladoManager);
KORDO_COMPONENT(SangrePozo);

}  // namespace
}  // namespace kordo
