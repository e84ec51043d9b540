/*
 * Turns messages about hits, refills and lives into changes on one or two panels of hearts. A
 * LivesPanel knows which hearts are whole and whether they have run low, while GUICamera owns the
 * timers. A hit brightens the hero's panel and schedules its dimming, and in single play with low
 * hearts it also starts the red blink. The delayed calls double as state, since a pending dim
 * tells that the panel is already bright. Apart from this, each physics step eases the master
 * volume.
 */
#include <array>
#include <span>

#include "engine/animation/animator.h"
#include "engine/audio/audio.h"
#include "engine/audio/audio_source.h"
#include "engine/graphics/camera.h"
#include "engine/ui/image.h"
#include "foundation/state/hero_state.h"
#include "foundation/state/run_state.h"
#include "foundation/tags.h"

namespace kordo {
namespace {

/// A hero's row of hearts and his lives digit.
class LivesPanel {
public:
  /// `heartEntries` says which of the pictures are hearts, from the last to be lost to the first.
  LivesPanel(const List<Ref<Image>>& pictures, std::span<const int> heartEntries)
      : pictures_(pictures), heartEntries_(heartEntries), whole_(capacity()) {}

  void showDigit(Sprite digit) const { pictures_[kDigitEntry]->setSprite(digit); }
  // Deactivates only the hearts, so the lives digit in the same list stays visible.
  void hideHearts() const {
    for (const int entry : heartEntries_) pictures_[entry]->object().setActive(false);
  }

  // Once set, the mark is not cleared by mending.
  void markReached(int heartsLeft) { wasLow_ = wasLow_ || heartsLeft == kLowHearts; }
  /// From the hit that leaves two hearts until the level is loaded again, even if they are refilled.
  bool wasLow() const { return wasLow_; }

  // Hearts below whole_ are intact. With six whole, the first hit breaks index 5, which is picture
  // 8 for the first hero, and leaves whole_ at 5. Further hits at zero are ignored.
  void breakOne(Sprite broken) {
    if (whole_ > 0) paint(--whole_, broken);
  }
  // The reverse of breakOne: the heart broken most recently is mended first, and a full row is
  // left alone.
  void mendOne(Sprite heart) {
    if (whole_ < capacity()) paint(whole_++, heart);
  }
  void mendAll(Sprite heart) {
    whole_ = capacity();
    paintAll(heart);
  }
  void showAllBroken(Sprite broken) {
    wasLow_ = true;
    paintAll(broken);
  }

  void brighten() const {
    for (const Ref<Image>& picture : pictures_) picture->setOpacity(1);
  }
  // The fade uses real time, so it does not depend on the game clock.
  void dim() const {
    for (const Ref<Image>& picture : pictures_) picture->fadeTo(kDimOpacity, kDimTime, Timing::Real);
  }

private:
  static constexpr int kDigitEntry = 4;
  static constexpr int kLowHearts = 2;
  static constexpr float kDimOpacity = 0.2f;
  static constexpr Seconds kDimTime = 2s;

  int capacity() const { return static_cast<int>(heartEntries_.size()); }
  // Two lookups: the heart's number gives its entry, and the entry gives the picture. Heart 3 of
  // the first hero is picture 6.
  void paint(int heart, Sprite sprite) const { pictures_[heartEntries_[heart]]->setSprite(sprite); }
  void paintAll(Sprite sprite) const {
    for (int heart = 0; heart < capacity(); ++heart) paint(heart, sprite);
  }

  // The panel owns neither the pictures nor the entries, so both must outlive it. The reference
  // also lets it see pictures assigned after its construction.
  const List<Ref<Image>>& pictures_;
  std::span<const int> heartEntries_;
  // Must stay declared after heartEntries_, because its initial value is computed from it.
  int whole_;
  bool wasLow_ = false;
};

/// The HUD of a level: hearts, lives and the red warning. It also eases the master volume toward the sound switch.
class GUICamera : public Component {
public:
  static void describe(Type<GUICamera>& type) {
    type.field("canvasVidas", &GUICamera::canvasVidas);
    type.field("canvasVidas2", &GUICamera::canvasVidas2);
    type.field("corazonVida", &GUICamera::corazonVida);
    type.field("corazonVidaRotoSprite", &GUICamera::corazonVidaRotoSprite);
    type.field("numeroVidasSprite", &GUICamera::numeroVidasSprite);
    type.field("danoRojo", &GUICamera::danoRojo);
    type.field("kordoCara", &GUICamera::kordoCara);
    type.field("kordoTrixFondoCara", &GUICamera::kordoTrixFondoCara);
    type.field("corazonAnimator", &GUICamera::corazonAnimator);
    type.field("imagenUI", &GUICamera::imagenUI);
    type.field("canvasFondo", &GUICamera::canvasFondo);
    type.field("canvasFondo2", &GUICamera::canvasFondo2);
    type.field("canvasSacore", &GUICamera::canvasSacore);
    type.field("canvasArmas", &GUICamera::canvasArmas, optional);
    type.field("canvasArmas2", &GUICamera::canvasArmas2, optional);
    type.field("audioFunebre", &GUICamera::audioFunebre);

    type.message("CorazonRoto", &GUICamera::CorazonRoto);
    type.message("CorazonRoto2", &GUICamera::CorazonRoto2);
    type.message("CorazonExtra", &GUICamera::CorazonExtra);
    type.message("CorazonesLlenos", &GUICamera::CorazonesLlenos);
    type.message("CorazonesRoto", &GUICamera::CorazonesRoto);
    type.message("FadeExit", &GUICamera::FadeExit);
    type.message("VidasKordoMoviles", &GUICamera::VidasKordoMoviles);
    type.message("RefrescarVidas", &GUICamera::RefrescarVidas);
    type.message("RefrescarVidas2", &GUICamera::RefrescarVidas2);
    type.message("HabilitarCamaras", [](GUICamera& hud) { hud.switchCameras(true); });
    type.message("DesHabilitarCamaras", [](GUICamera& hud) { hud.switchCameras(false); });
    type.message("audioInTrue", [](GUICamera& hud) { hud.start(switchSound(true)); });
    type.message("audioInFalse", [](GUICamera& hud) { hud.start(switchSound(false)); });
  }

  void onCreate() override {
    // The aim pointer's own component hides it on its first frame, so this request to show it is
    // delayed.
    callLater(kPointerDelay, &GUICamera::ActivarPuntero);
    showLives(first, RunState::vidas);
    if (RunState::cooperativo) showLives(second, RunState::vidas2);
    // Silences a level that starts with the sound off at once, instead of letting the volume ease
    // down audibly.
    if (!RunState::audioIn) audio().setListenerVolume(0);
    callLater(kBrightTime, &GUICamera::FadeIn);
  }

  void onFirstFrame() override {
    if (!RunState::cooperativo) return;
    kordoTrixFondoCara.setActive(true);
    callLater(kBrightTime, &GUICamera::FadeIn2);
  }

  // The volume moves by the elapsed seconds, so a full swing takes about one second. While
  // susurroOn is set and the sound is on, the volume is left alone here.
  void onPhysicsStep() override {
    const float volume = audio().listenerVolume();
    if (!RunState::audioIn) {
      audio().setListenerVolume(volume - frameSeconds());
    } else if (!RunState::susurroOn) {
      audio().setListenerVolume(volume + frameSeconds());
    }
  }

  /// A switch-off cancels the call that would have ended the blink.
  void onDeactivate() override { danoRojo.setActive(false); }

private:
  // These numbers arrive from outside as the argument of FadeExit, so their values must not shift.
  enum FadeTarget { kFirstHero = 1, kSecondHero, kWholeHud };

  // Ordered so that the last entry breaks first. Entry 4 is absent because it holds the lives
  // digit.
  static constexpr std::array kFirstHearts{1, 2, 3, 6, 7, 8};
  static constexpr std::array kSecondHearts{1, 2, 3};
  static constexpr Seconds kPointerDelay = 0.2s;
  static constexpr Seconds kBrightTime = 10s;
  static constexpr Seconds kRefillTime = 1s;
  static constexpr Seconds kBlinkPeriod = 0.075s;
  static constexpr Seconds kBlinkTime = 2s;

  void ActivarPuntero() {
    if (const ObjectRef camara = findByTag(tag::MainCamera)) camara.send("MostrarPuntero");
  }

  void switchCameras(bool on) const {
    for (const Ref<Camera>& camera : imagenUI) camera->setEnabled(on);
  }

  // The switch changes at a physics step, the same beat on which the volume is eased.
  static Routine switchSound(bool on) {
    co_await nextPhysicsStep();
    RunState::audioIn = on;
  }

  void VidasKordoMoviles(int lives) { showLives(first, lives); }
  void RefrescarVidas() { showDigit(first, RunState::vidas); }
  void RefrescarVidas2() { showDigit(second, RunState::vidas2); }

  // Hearts are hidden on any difficulty but easy, leaving the digit alone.
  void showLives(const LivesPanel& panel, int lives) const {
    if (!RunState::easy) panel.hideHearts();
    showDigit(panel, lives);
  }

  void showDigit(const LivesPanel& panel, int lives) const {
    // A negative count keeps the digit already shown. Too many lives show the last sprite: with
    // ten sprites, 12 lives use index 9.
    if (lives >= 0) panel.showDigit(numeroVidasSprite[std::min(lives, numeroVidasSprite.count() - 1)]);
  }

  void CorazonRoto(int heartsLeft) { loseHeart(first, kFirstHero, heartsLeft); }
  void CorazonRoto2(int heartsLeft) { loseHeart(second, kSecondHero, heartsLeft); }
  void CorazonesRoto() { first.showAllBroken(corazonVidaRotoSprite); }

  // The mark must come before FadeExit, which reads it. That way the very hit that leaves two
  // hearts can start the blink.
  void loseHeart(LivesPanel& panel, FadeTarget hero, int heartsLeft) {
    panel.markReached(heartsLeft);
    FadeExit(hero);
    panel.breakOne(corazonVidaRotoSprite);
  }

  void CorazonExtra() {
    FadeExit(kFirstHero);
    kordoCara.send("ManagerCara", "alegre");
    first.mendOne(corazonVida);
  }

  // The hearts are mended at once and beat for a second. Brightening comes afterwards, so a newly
  // scheduled dim counts from the end of the beat.
  Routine CorazonesLlenos() {
    kordoCara.send("ManagerCara", "alegre");
    first.mendAll(corazonVida);
    beatHearts(true);
    co_await wait(kRefillTime);
    FadeExit(kFirstHero);
    beatHearts(false);
  }

  void beatHearts(bool beating) const {
    for (const Ref<Animator>& heart : corazonAnimator) heart->setBool("extra", beating);
  }

  void FadeExit(int numero) {
    if (numero == kFirstHero) brighten(first, &GUICamera::FadeIn);
    if (numero == kSecondHero) brighten(second, &GUICamera::FadeIn2);
    if (numero == kWholeHud) close();
  }

  void FadeIn() { first.dim(); }
  void FadeIn2() { second.dim(); }

  // `dim` is both the call to schedule and the key to look it up. If it is already pending, the
  // earlier deadline stands and no new blink starts.
  void brighten(const LivesPanel& panel, void (GUICamera::*dim)()) {
    panel.brighten();
    if (isPending(dim)) return;
    callLater(kBrightTime, dim);
    if (panel.wasLow() && !RunState::cooperativo) callRepeating(0s, kBlinkPeriod, &GUICamera::DañoRojo);
  }

  void close() const {
    for (const ObjectRef& canvas : {canvasFondo, canvasFondo2, canvasSacore, canvasArmas, canvasArmas2}) {
      if (canvas) canvas.setActive(false);
    }
    // A repeated close does not restart the sound.
    audioFunebre->playUnlessPlaying();
  }

  // Each tick flips the red while the hero lives. On his death it stays on and the repetition
  // ends. The first tick also schedules the end of the blink; later ticks find that call pending
  // and do not postpone it.
  void DañoRojo() {
    danoRojo.setActive(HeroState::_muerte || !danoRojo.isActiveSelf());
    if (HeroState::_muerte) cancelCall(&GUICamera::DañoRojo);
    callLaterUnlessPending(kBlinkTime, &GUICamera::DañoRojoOff);
  }

  void DañoRojoOff() {
    // The red remains after death, so the scheduled end does nothing.
    if (HeroState::_muerte) return;
    cancelCall(&GUICamera::DañoRojo);
    danoRojo.setActive(false);
  }

  List<Ref<Image>> canvasVidas;
  List<Ref<Image>> canvasVidas2;
  Sprite corazonVida;
  Sprite corazonVidaRotoSprite;
  List<Sprite> numeroVidasSprite;
  ObjectRef danoRojo;
  ObjectRef kordoCara;
  ObjectRef kordoTrixFondoCara;
  List<Ref<Animator>> corazonAnimator;
  List<Ref<Camera>> imagenUI;
  ObjectRef canvasFondo;
  ObjectRef canvasFondo2;
  ObjectRef canvasSacore;
  ObjectRef canvasArmas;
  ObjectRef canvasArmas2;
  Ref<AudioSource> audioFunebre;

  LivesPanel first{canvasVidas, kFirstHearts};
  LivesPanel second{canvasVidas2, kSecondHearts};
};

KORDO_COMPONENT(GUICamera);

}  // namespace
}  // namespace kordo
