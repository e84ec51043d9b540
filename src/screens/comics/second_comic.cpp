// The six pages before mission 2. Each routine is its page's timetable.
#include "engine/animation/animator.h"
#include "engine/ui/image.h"
#include "foundation/flow/scene_fade.h"
#include "foundation/state/run_state.h"
#include "screens/comics/comic_page.h"

namespace kordo {
namespace {

// Raises the speaker's "habla" flag for `time` and lowers it before finishing, so a page that
// awaits this goes on only once the flag is off again. A wait placed after it therefore adds to
// the talking time.
Routine talk(Ref<Animator> speaker, Seconds time) {
  speaker->setBool("habla", true);
  co_await wait(time);
  speaker->setBool("habla", false);
}

// Base for pages with a single bubble whose picture depends on the language. It schedules nothing
// itself: a derived page calls letterBubble() in its own onCreate, before its routine switches the
// bubble on.
class OneBubblePage : public ComicPage {
public:
  static void describe(Type<OneBubblePage>& type) {
    type.inherit<ComicPage>();
    type.field("bocadillo", &OneBubblePage::bocadillo);
    type.field("bocadilloSpriteIdioma", &OneBubblePage::bocadilloSpriteIdioma);
  }

protected:
  // The sprite list is indexed by spanishOrEnglish(), so it needs an entry for each value that
  // call can return.
  void letterBubble() const { bocadillo.get<Image>().setSprite(bocadilloSpriteIdioma[spanishOrEnglish()]); }

  ObjectRef bocadillo;

private:
  List<Sprite> bocadilloSpriteIdioma;
};

// Base for pages with several bubbles. show() only switches on, so earlier bubbles stay up unless
// the page turns them off itself.
class ManyBubblePage : public ComicPage {
public:
  static void describe(Type<ManyBubblePage>& type) {
    type.inherit<ComicPage>();
    type.field("bocadillo", &ManyBubblePage::bocadillo);
  }

protected:
  void show(int bubble) const { bocadillo[bubble].setActive(true); }

  List<ObjectRef> bocadillo;
};

// Base for the pages on which the Colonel speaks. It owns the start, and a derived page supplies
// only its routine.
class ColonelPage : public ManyBubblePage {
public:
  static void describe(Type<ColonelPage>& type) {
    type.inherit<ManyBubblePage>();
    type.field("coronelAnimator", &ColonelPage::coronelAnimator);
  }

protected:
  virtual Routine Comenzar() = 0;

  Ref<Animator> coronelAnimator;

private:
  // The pointer names a pure virtual method, so the delayed call lands in the derived page's
  // override.
  void onCreate() override { callLater(0.2s, &ColonelPage::Comenzar); }
};

/// Private Pérez brings the news.
class IntroMision2A : public OneBubblePage {
public:
  static void describe(Type<IntroMision2A>& type) {
    type.inherit<OneBubblePage>();
    type.field("soldadoAnimator", &IntroMision2A::soldadoAnimator);
  }

private:
  // The bubble is lettered while it waits for Comenzar, so the right language is in place when it
  // appears.
  void onCreate() override {
    sceneFade.send("FadeIn");
    letterBubble();
    callLater(2s, &IntroMision2A::Comenzar);
  }

  // Counted from creation, the bubble appears at 2s, the talking ends at 5s and the page turns at
  // 7s.
  Routine Comenzar() {
    bocadillo.setActive(true);
    co_await talk(soldadoAnimator, 3s);
    co_await wait(2s);
    turnPage();
  }

  Ref<Animator> soldadoAnimator;
};

/// The General takes it badly.
class IntroMision2B : public OneBubblePage {
public:
  static void describe(Type<IntroMision2B>& type) {
    type.inherit<OneBubblePage>();
    type.field("fondoImagen", &IntroMision2B::fondoImagen);
    type.field("fondoSprite", &IntroMision2B::fondoSprite);
  }

private:
  void onCreate() override {
    letterBubble();
    callLater(0.5s, &IntroMision2B::Comenzar);
  }

  // With the 0.5s start delay, the background and the bubble change together at 1.5s, and the page
  // turns at 6.5s.
  Routine Comenzar() {
    co_await wait(1s);
    fondoImagen->setSprite(fondoSprite);
    bocadillo.setActive(true);
    co_await wait(5s);
    turnPage();
  }

  Ref<Image> fondoImagen;
  Sprite fondoSprite;
};

/// The Colonel gives his orders.
class IntroMision2C : public ColonelPage {
  // The first bubble stands without any talking. From creation: bubbles at 0.2s, 1.2s and 4.7s,
  // and the page turns at 8.7s.
  Routine Comenzar() override {
    show(0);
    co_await wait(1s);
    show(1);
    co_await talk(coronelAnimator, 2.5s);
    co_await wait(1s);
    show(2);
    co_await talk(coronelAnimator, 2.5s);
    co_await wait(1.5s);
    turnPage();
  }
};

/// Pérez unveils the robot.
class IntroMision2D : public ManyBubblePage {
public:
  static void describe(Type<IntroMision2D>& type) {
    type.inherit<ManyBubblePage>();
    type.field("soldadoAnimator", &IntroMision2D::soldadoAnimator);
    type.field("fondo", &IntroMision2D::fondo);
    type.field("fondoSprite", &IntroMision2D::fondoSprite);
  }

private:
  void onCreate() override { callLater(0.2s, &IntroMision2D::Comenzar); }

  Routine Comenzar() {
    show(0);
    co_await talk(soldadoAnimator, 3s);
    co_await wait(2s);
    // The first bubble belongs to the old background, so it goes before the picture is swapped.
    bocadillo[0].setActive(false);
    fondo->setSprite(fondoSprite);
    show(1);
    co_await talk(soldadoAnimator, 3.5s);
    co_await wait(2.5s);
    turnPage();
  }

  Ref<Animator> soldadoAnimator;
  Ref<Image> fondo;
  Sprite fondoSprite;
};

/// The Colonel finds words that Kordo understands.
class IntroMision2E : public ColonelPage {
  // From creation: bubbles at 0.2s, 4.7s and 9.2s, and the page turns at 13.2s.
  Routine Comenzar() override {
    show(0);
    co_await talk(coronelAnimator, 3.5s);
    co_await wait(1s);
    show(1);
    co_await talk(coronelAnimator, 3.5s);
    co_await wait(1s);
    show(2);
    co_await talk(coronelAnimator, 2.5s);
    co_await wait(1.5s);
    turnPage();
  }
};

/// Pérez sees who is coming.
class IntroMision2F : public ManyBubblePage {
public:
  static void describe(Type<IntroMision2F>& type) {
    type.inherit<ManyBubblePage>();
    type.field("soldadoAnimator", &IntroMision2F::soldadoAnimator);
    type.field("siguienteEscena", &IntroMision2F::siguienteEscena);
  }

private:
  void onCreate() override { callLater(0.5s, &IntroMision2F::Comenzar); }

  // The last page loads the next scene itself instead of calling turnPage().
  Routine Comenzar() {
    show(0);
    soldadoAnimator->setBool("fin", true);
    co_await wait(2.5s);
    sceneFade.send("FadeOut");
    // The wait matches the fade's own length, so the scene is not replaced while the fade is still
    // running.
    co_await wait(SceneFade::kDuration);
    loadScene(siguienteEscena);
  }

  Ref<Animator> soldadoAnimator;
  SceneName siguienteEscena;
};

KORDO_COMPONENT(IntroMision2A);
KORDO_COMPONENT(IntroMision2B);
KORDO_COMPONENT(IntroMision2C);
KORDO_COMPONENT(IntroMision2D);
KORDO_COMPONENT(IntroMision2E);
KORDO_COMPONENT(IntroMision2F);

}  // namespace
}  // namespace kordo
