// Small things by the way that Kordo reacts to.

#include "foundation/tags.h"
#include "world/gags/gag.h"

namespace kordo {
namespace {

/// On an object named "GestualMiedo", a place that scares Kordo until he has seen it too often. On Kordo himself, the
/// keeper of Wally's picture.
class GestualKordo : public Component {
public:
  static void describe(Type<GestualKordo>& type) {
    type.field("wally", &GestualKordo::wally, optional);
    type.message("ActivarWally", [](GestualKordo& self) { self.showWally(true); });
    type.message("ApagarWally", [](GestualKordo& self) { self.showWally(false); });
  }

private:
  static constexpr int kScares = 8;

  void onTriggerEnter(Collider& other) override {
    if (object().name() != "GestualMiedo" || RunState::cooperativo || !isKordo(other)) return;
    if (contadorMiedo >= kScares) return theHero().object().send("DeVerdad");
    theHero().object().send("Miedo");
    popUp(object().childAt(0));
    ++contadorMiedo;
  }

  void showWally(bool shown) const {
    if (!RunState::cooperativo) wally.setActive(shown);
  }

  ObjectRef wally;
  int contadorMiedo = 0;
};

/// Wally's hiding place.
class Wally : public Component {
  static constexpr Seconds kShowTime = 2.5s;

  void onTriggerEnter(Collider& other) override {
    if (!isKordo(other) || std::exchange(hecho, true)) return;
    const ObjectRef finder = other.object().parent();
    finder.send("ActivarWally");
    callLater(kShowTime, [finder] { finder.send("ApagarWally"); });
    unlockAchievement("Where the Hell is Wally?");
  }

  bool hecho = false;
};

/// A rod that Kordo cannot pass without fishing.
class CañaPesca : public Component {
public:
  static void describe(Type<CañaPesca>& type) { type.message("PescandoFalse", &CañaPesca::PescandoFalse); }

private:
  static constexpr Seconds kFishingTime = 10s;

  void onTriggerEnter(Collider& other) override {
    if (!isKordo(other) || std::exchange(pescando, true)) return;
    get<AudioSource>().setLoop(true);
    get<AudioSource>().playUnlessPlaying();
    sprite().setEnabled(false);
    callLater(kFishingTime, &CañaPesca::DevolverControlJugador);
    theHero().object().send("Pescando");
  }

  void DevolverControlJugador() {
    get<AudioSource>().stop();
    theHero().ResetAxis();
    theHero().resume(Hold::Fishing);
    unlockAchievement("Combat Fisherman");
  }

  void PescandoFalse() {
    sprite().setEnabled(true);
    pescando = false;
  }

  bool pescando = false;
};

/// Puts the rod, its parent, back once Kordo has walked off.
class ActivadorPesca : public Component {
  void onTriggerExit(Collider& other) override {
    if (other.hasTag(tag::Player)) object().parent().send("PescandoFalse");
  }
};

/// The ground before a poster of Kordo, which he admires if he lingers.
class CartelFortalezaQueGuapo : public Component {
public:
  static void describe(Type<CartelFortalezaQueGuapo>& type) {
    type.field("guapoAudio", &CartelFortalezaQueGuapo::guapoAudio);
  }

private:
  static constexpr Seconds kLinger = 3s;

  void onTriggerEnter(Collider& other) override {
    if (!isKordo(other) || hecho) return;
    dentro = true;
    callLater(kLinger, &CartelFortalezaQueGuapo::admire);
  }

  void onTriggerExit(Collider& other) override {
    if (other.hasTag(tag::Caida)) dentro = false;
  }

  void admire() {
    if (!dentro || std::exchange(hecho, true)) return;
    theHero().object().send("BocadilloKordoGuapo");
    guapoAudio->play();
  }

  Ref<AudioSource> guapoAudio;
  bool dentro = false;
  bool hecho = false;
};

KORDO_COMPONENT(GestualKordo);
KORDO_COMPONENT(Wally);
KORDO_COMPONENT(CañaPesca);
KORDO_COMPONENT(ActivadorPesca);
KORDO_COMPONENT(CartelFortalezaQueGuapo);

}  // namespace
}  // namespace kordo
