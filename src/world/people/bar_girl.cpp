/*
 * Gives one kiss to the first hero whose feet touch her, and a reward with it. The first hero on
 * easy, if alive, has his hearts mended; otherwise a life is added, within a limit for the first
 * hero only. The kiss also locks the first hero's face until feet tagged Caida leave her.
 */
#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "foundation/state/face_state.h"
#include "foundation/switches.h"
#include "foundation/tags.h"
#include "hero/body/hero.h"

namespace kordo {
namespace {

/// She has one kiss, for whoever comes first: it is worth Kordo's hearts on easy, and otherwise a life.
class ChicaBar : public Component {
public:
  static void describe(Type<ChicaBar>& type) {
    type.field("corazon", &ChicaBar::corazon);
    type.field("vidaExtra", &ChicaBar::vidaExtra);
  }

private:
  static constexpr int kMostLives = 9;
  static constexpr Seconds kBeat = 0.1s;
  static constexpr Seconds kHeartsTime = 1s;

  void onTriggerEnter(Collider& other) override {
    const HeroSide* side = heroWithFeet(other.tag());
    if (!side || std::exchange(besos, true)) return;
    const Hero& hero = side->body().get<Hero>();
    kiss(hero);
    if (hero.isFirst() && RunState::easy && !side->dead) {
      // A first hero with 8 spare lives still gets his ninth, but with 9 he gets only the kiss.
      // The second hero has no such limit.
      mendHearts(hero);
    } else if (!hero.isFirst() || side->spareLives < kMostLives) {
      giveLife(hero);
    }
  }

  void onTriggerExit(Collider& other) override {
    if (other.hasTag(tag::Caida)) FaceState::caraKordoBloqueada = false;
  }

  void kiss(const Hero& hero) {
    if (hero.isFirst()) FaceState::caraKordoBloqueada = true;
    hero.showFace("amor");
    animator().setBool("chica", true);
    callLater(kBeat, [this] { animator().setBool("chica", false); });
    get<AudioSource>().play();
  }

  void mendHearts(const Hero& hero) {
    logInfo("Activando corazón");
    for (int i = 0; i < corazon.count(); ++i) {
      // The hearts light up one by one, at 0.1 s, 0.2 s and so on, and all go off at 1 s. A tenth
      // heart would be due just as they are switched off.
      callLater(kBeat * static_cast<float>(i + 1), [this, i] { corazon[i].setActive(true); });
    }
    callLater(kHeartsTime, [this] { setAllActive(corazon, false); });
    hero.object().send("CorazonExtra");
  }

  void giveLife(const Hero& hero) {
    ++hero.side().spareLives;
    vidaExtra->play();
    hero.tellHud("FadeExit", 1);
    hero.tellHud("VidasKordoMoviles", RunState::vidas);
    if (!hero.isFirst()) hero.tellHud("RefrescarVidas2");
  }

  List<ObjectRef> corazon;
  Ref<AudioSource> vidaExtra;
  bool besos = false;
};

KORDO_COMPONENT(ChicaBar);

}  // namespace
}  // namespace kordo
