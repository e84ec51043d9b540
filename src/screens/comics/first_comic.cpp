// The twelve pages before mission 1. Each routine is its page's timetable.
#include "engine/animation/animator.h"
#include "engine/ui/image.h"
#include "foundation/flow/scene_fade.h"
#include "foundation/scene_names.h"
#include "foundation/state/run_state.h"
#include "screens/comics/comic_page.h"

namespace kordo {
namespace {

/// A page whose bubbles exist once in each language.
class FirstComicPage : public ComicPage {
public:
  static void describe(Type<FirstComicPage>& type) {
    type.inherit<ComicPage>();
    type.field("versionEspañol", &FirstComicPage::versionEspañol);
    type.field("versionIngles", &FirstComicPage::versionIngles);
  }

protected:
  // Runs once per page, started by onCreate after the language has been picked, so show and hide
  // work from the first step. A page ends by bringing on the next canvas or, on the last page, by
  // loading a scene.
  virtual Routine play() = 0;

  // The same number must mean the same bubble in both language lists, so the two need the same
  // order and length.
  void show(int piece) const { versionIdioma[piece].setActive(true); }

  void hide(std::initializer_list<int> pieces) const {
    for (const int piece : pieces) versionIdioma[piece].setActive(false);
  }

private:
  void onCreate() override {
    // Any language other than Spanish gets the English bubbles. The choice is made once, so a
    // later change of language does not reach a page that already exists.
    versionIdioma = RunState::idioma == kSpanish ? versionEspañol : versionIngles;
    start(play());
  }

  List<ObjectRef> versionEspañol, versionIngles, versionIdioma;
};

/// The General lays down the law.
class IntroMision1A : public FirstComicPage {
  // Bubbles come up at 3 s and 5 s and both go at 8 s. The page is turned only after the fade has
  // had its full duration.
  Routine play() override {
    co_await wait(3s);
    show(0);
    co_await wait(2s);
    show(1);
    co_await wait(3s);
    hide({0, 1});
    sceneFade.send("FadeOut");
    co_await wait(SceneFade::kDuration);
    turnPage();
  }
};

/// Headquarters, from outside.
class IntroMision1B : public FirstComicPage {
public:
  static void describe(Type<IntroMision1B>& type) {
    type.inherit<FirstComicPage>();
    type.field("rotulo", &IntroMision1B::rotulo);
    type.field("coronel", &IntroMision1B::coronel);
    type.field("coronelAnimator", &IntroMision1B::coronelAnimator);
  }

private:
  Routine play() override {
    // The sign has its own list with an entry per language, apart from the numbered bubbles.
    inCurrentLanguage(rotulo).setActive(true);
    sceneFade.send("FadeIn");
    co_await wait(1.5s);
    show(0);
    coronel.setActive(true);
    coronelAnimator->setBool("hablar", true);
    co_await wait(3.5s);
    coronelAnimator->setBool("hablar", false);
    co_await wait(1s);
    turnPage();
  }

  List<ObjectRef> rotulo;
  ObjectRef coronel;
  Ref<Animator> coronelAnimator;
};

/// The Colonel's office. The page's first child animates him.
class IntroMision1C : public FirstComicPage {
public:
  static void describe(Type<IntroMision1C>& type) {
    type.inherit<FirstComicPage>();
    type.field("coronelCara", &IntroMision1C::coronelCara);
  }

private:
  Routine play() override {
    // Found by position, so another object placed first among the children would break the page.
    const Ref<Animator> coronelAnimator = &object().childAt(0).get<Animator>();
    sceneFade.send("FadeIn");
    co_await wait(3s);
    coronelAnimator->setBool("play", true);
    show(0);
    co_await wait(4s);
    coronelAnimator->setBool("play", false);
    co_await wait(2s);
    // This page stays switched on beneath the next one, because only turnPage would switch it off.
    // The face is therefore hidden by hand first.
    coronelCara.setActive(false);
    layNextPageOnTop();
  }

  ObjectRef coronelCara;
};

/// The Colonel explains two charts, which are the page's first child.
class IntroMision1D : public FirstComicPage {
public:
  static void describe(Type<IntroMision1D>& type) {
    type.inherit<FirstComicPage>();
    type.field("mapa2", &IntroMision1D::mapa2);
    type.field("caraCoronelAnimator", &IntroMision1D::caraCoronelAnimator);
  }

private:
  Routine play() override {
    const ObjectRef mapa = object().childAt(0);
    show(0);
    co_await wait(0.5s);
    // The face is switched on before its flag is set, so that there is a running animator to take
    // it.
    caraCoronelAnimator->object().setActive(true);
    caraCoronelAnimator->setBool("play", true);
    co_await wait(8s);
    hide({0});
    caraCoronelAnimator->setBool("play", false);
    co_await wait(2s);
    // The chart starts closing at 10.5 s, its picture is swapped at 11.5 s, and the Colonel speaks
    // again at 12.5 s. The swap needs the second before it, or the new chart would appear before
    // the old one had closed.
    mapa.get<Animator>().setBool("cerrar", true);
    co_await wait(1s);
    mapa.get<Image>().setSprite(mapa2);
    co_await wait(1s);
    caraCoronelAnimator->setBool("play", true);
    show(1);
    co_await wait(5s);
    caraCoronelAnimator->setBool("play", false);
    hide({1});
    co_await wait(2s);
    layNextPageOnTop();
  }

  Sprite mapa2;
  Ref<Animator> caraCoronelAnimator;
};

/// Kordo's lunch is interrupted.
class IntroMision1E : public FirstComicPage {
  Routine play() override {
    show(0);
    co_await wait(2s);
    show(1);
    co_await wait(1s);
    show(2);
    co_await wait(2s);
    // The first three bubbles, up since 0, 2 and 3 s, make way together at 5 s for the fourth,
    // which has the page to itself for a second.
    hide({0, 1, 2});
    show(3);
    co_await wait(1s);
    layNextPageOnTop();
  }
};

/// The Colonel says hello.
class IntroMision1F : public FirstComicPage {
  Routine play() override {
    show(0);
    co_await wait(1s);
    hide({0});
    co_await wait(1s);
    layNextPageOnTop();
  }
};

/// An order, and its answer.
class IntroMision1G : public FirstComicPage {
  Routine play() override {
    co_await wait(1s);
    show(0);
    co_await wait(2s);
    show(1);
    co_await wait(2s);
    // Both bubbles are cleared a second before the next page is laid on top, since this page
    // itself stays on.
    hide({0, 1});
    co_await wait(1s);
    layNextPageOnTop();
  }
};

/// The Colonel changes tack.
class IntroMision1H : public FirstComicPage {
  Routine play() override {
    co_await wait(1s);
    show(0);
    co_await wait(2s);
    show(1);
    co_await wait(2s);
    show(2);
    co_await wait(3s);
    // The three bubbles, shown at 1, 3 and 5 s, are left standing when the next page arrives at 8
    // s.
    layNextPageOnTop();
  }
};

/// Kordo takes the bait.
class IntroMision1I : public FirstComicPage {
  Routine play() override {
    show(0);
    co_await wait(3s);
    show(1);
    co_await wait(2s);
    layNextPageOnTop();
  }
};

/// He packs.
class IntroMision1J : public FirstComicPage {
  Routine play() override {
    show(0);
    co_await wait(3s);
    layNextPageOnTop();
  }
};

/// He shuts the case.
class IntroMision1K : public FirstComicPage {
  Routine play() override {
    show(0);
    co_await wait(1.5s);
    layNextPageOnTop();
  }
};

/// He leaves.
class IntroMision1L : public FirstComicPage {
  Routine play() override {
    co_await wait(1s);
    show(0);
    co_await wait(1s);
    sceneFade.send("FadeOut");
    co_await wait(SceneFade::kDuration);
    // The last page leaves for another scene instead of switching on a canvas. Waiting out the
    // fade first keeps the cut from showing.
    loadScene(scene::Nivel1Intro2);
  }
};

KORDO_COMPONENT(IntroMision1A);
KORDO_COMPONENT(IntroMision1B);
KORDO_COMPONENT(IntroMision1C);
KORDO_COMPONENT(IntroMision1D);
KORDO_COMPONENT(IntroMision1E);
KORDO_COMPONENT(IntroMision1F);
KORDO_COMPONENT(IntroMision1G);
KORDO_COMPONENT(IntroMision1H);
KORDO_COMPONENT(IntroMision1I);
KORDO_COMPONENT(IntroMision1J);
KORDO_COMPONENT(IntroMision1K);
KORDO_COMPONENT(IntroMision1L);

}  // namespace
}  // namespace kordo
