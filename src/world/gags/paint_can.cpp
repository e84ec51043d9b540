#include "world/gags/gag.h"

namespace kordo {
namespace {

/// A tin of paint that goes off in Kordo's face. Switching the component on starts it.
class PaintCanGag : public Gag {
public:
  static void describe(Type<PaintCanGag>& type) {
    type.inherit<Gag>();
    type.field("skipAnimation", &PaintCanGag::skipButton);
    type.field("kordoText", &PaintCanGag::kordoText);
    type.field("splat", &PaintCanGag::splat);
    type.field("paintExplotion", &PaintCanGag::paintExplotion);
    type.field("kordotalk", &PaintCanGag::kordotalk);
    type.message("ExitGag", &PaintCanGag::ExitGag);
  }

  void onEnable() override {
    Gag::onEnable();
    if (!object().isActive()) return;
    closeIn();
    animator().setTrigger("PaintGag");
    callLater(kFuse, &PaintCanGag::burst);
  }

  void EnableDialogue() {
    raiseCurtain();
    theHero().PaintCanGag();
    start(dialogue());
  }

private:
  static constexpr Seconds kFuse = 0.5s;
  static constexpr Seconds kLineTimes[] = {1s, 1s, 2s, 2s, 2s, 2s, 2s};

  void burst() {
    object().add<AudioSource>().play(paintExplotion);
    splat.setActive(isPlaying());
  }

  /// He mumbles once through the paint, and his bubble goes on with what he means.
  Routine dialogue() {
    co_await wait(2s);
    voice->play(kordotalk);
    for (int line = 0; line < std::ssize(kLineTimes); ++line) {
      show(kordoText, line);
      co_await wait(kLineTimes[line]);
    }
    ExitGag();
  }

  void ExitGag() {
    if (!isPlaying()) return;
    dropCurtain();
    splat.setActive(false);
    start(theHero().PaintCanGagEnd());
  }

  ObjectRef kordoText;
  ObjectRef splat;  // The paint on his face.
  Sound paintExplotion;
  Sound kordotalk;
};

class GagTrigger : public Component {
public:
  static void describe(Type<GagTrigger>& type) { type.field("paintCanGag", &GagTrigger::paintCanGag); }

private:
  void onTriggerEnter(Collider& other) override {
    if (isKordo(other) && !std::exchange(_done, true)) paintCanGag->setEnabled(true);
  }

  Ref<PaintCanGag> paintCanGag;
  bool _done = false;
};

/// Starts the dialogue when the tin's animation does.
class PaintGagStateController : public Component, public AnimatorListener {
  void onStateEnter(Name state) override {
    const Ref<PaintCanGag> gag = object().find<PaintCanGag>();
    if (gag && state == "PaintCanAnimation") gag->EnableDialogue();
  }
};

KORDO_COMPONENT(PaintCanGag);
KORDO_COMPONENT(GagTrigger);
KORDO_COMPONENT(PaintGagStateController);

}  // namespace
}  // namespace kordo
