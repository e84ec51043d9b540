/*
 * Turns hits, blasts and trips into lost hearts, death or a spell without control. A hit either
 * spends a heart, which opens a grace period with blinking, or kills. The longer effects are
 * routines that take a Hold on the hero and must give back the same one at the end. The second
 * component shows the wince picture, and cuts it short when it sees death or the animator flags
 * that the first one sets for a blast or a fall.
 */
#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/graphics/sprite_renderer.h"
#include "hero/death/hero_death.h"

namespace kordo {
namespace {

/// Hits, blasts and knock-downs. On nightmare one hit kills; on easy Kordo has hearts, and his partner cannot be hurt.
class HeroDamage : public HeroPart {
public:
  static void describe(Type<HeroDamage>& type) {
    using Self = HeroDamage;
    type.field("imagenDaño", &Self::imagenDaño, optional);
    type.field("caidaAudio", &Self::caidaAudio);
    type.field("caidaAudioClip", &Self::caidaAudioClip);
    type.message("muertePlayer", &Self::muertePlayer);
    type.message("MuerteOndaExpansiva", &Self::MuerteOndaExpansiva);
    type.message("ejecutarCaida", &Self::ejecutarCaida);
    type.message("CorazonExtra", &Self::CorazonExtra);
    type.message("BalasInvulnerableOff", &Self::BalasInvulnerableOff);
    type.message("DetenerParpadeo", [](Self& self) { self.parpadeoActivo = false; });
  }

private:
  static constexpr Seconds kGraceTime = 3s;
  static constexpr float kBlinkRate = 12;  // Radians a second.
  static constexpr float kBlinkThreshold = 0.75f;
  // A sprite order low enough to hide him during the dark part of a blink.
  static constexpr int kUnderTheGround = -100;
  static constexpr Seconds kWinceCue = 0.05s;
  static constexpr Seconds kBlastFlight = 0.1s;
  static constexpr Seconds kBlastDaze = 2s;
  static constexpr Seconds kTripTime = 0.2s;
  static constexpr Seconds kFlooredTime = 0.6s;
  static constexpr Seconds kRiseTime = 1s;

  HeroDeath& death() const { return get<HeroDeath>(); }

  void onCreate() override {
    if (!imagenDaño) logInfo("Añade Imagen Daño a Kordo");
  }

  // Bleeding comes with each hit that gets past the checks, whether or not it kills. On easy
  // corazonRoto counts the hearts left: a hit at 1 takes it to 0 and he lives, and the next one
  // after the grace period kills him.
  void muertePlayer() {
    if (!hero().canBeHurt()) return;
    if (RunState::easy && (!hero().isFirst() || HeroState::balasInvulnerable)) return;
    if (imagenDaño) imagenDaño.send("IniciarIntermitente");
    death().bleed();
    if (RunState::easy && HeroState::corazonRoto > 0) return loseHeart();
    death().die();
  }

  void loseHeart() {
    --HeroState::corazonRoto;
    // Raised before the timer and the blink start, so a further hit on easy is ignored from this
    // moment. The blink can be stopped early by message, but the grace period still lasts until
    // its own timer or a BalasInvulnerableOff message ends it.
    HeroState::balasInvulnerable = true;
    callLater(kGraceTime, &HeroDamage::BalasInvulnerableOff);
    start(blink());
    if (side().inControl) start(wince());
    hero().tellHud("CorazonRoto", HeroState::corazonRoto);
  }

  /// A knock-down that comes with the hit goes first, and must not be followed by a late wince.
  Routine wince() {
    animator().setTrigger("herido");
    co_await wait(kWinceCue);
    animator().resetTrigger("herido");
  }

  Routine blink() {
    parpadeoActivo = true;
    for (Seconds elapsed{}; elapsed < kGraceTime && parpadeoActivo && !side().dead; elapsed += frameTime()) {
      // The order is put back each frame and lowered again only in the dark part. At 12 radians a
      // second a cycle takes about 0.52 s, and the cosine is above 0.75 for about 0.12 s of it, so
      // the 3 s hold nearly six blinks.
      hero().restoreOrder();
      if (std::cos(gameTime().count() * kBlinkRate) > kBlinkThreshold) sprite().setOrder(kUnderTheGround);
      co_await nextFrame();
    }
    // The loop can end in the dark part, which would leave him hidden. Any other order is left as
    // it is, since something else may have set it.
    if (sprite().order() == kUnderTheGround) hero().restoreOrder();
  }

  void BalasInvulnerableOff() { HeroState::balasInvulnerable = false; }

  // Fills the hearts up to kHearts, however many were left, rather than adding one.
  void CorazonExtra() {
    HeroState::corazonRoto = kHearts;
    hero().tellHud("CorazonesLlenos");
  }

  /// The blast's hit follows at once. On nightmare it finds him already burnt to a cinder.
  Routine MuerteOndaExpansiva() {
    // A second blast during the 2.1 s of the first is dropped here, before it can seize the hero
    // again or restart the flight.
    if (!hero().canBeHurt() || explosionVertical) co_return;
    explosionVertical = true;
    hero().seize(Hold::Blast);
    animator().setBool("idle", false);
    animator().setBool("muerteOnda", true);
    if (!RunState::easy) death().showCinder(true);
    co_await wait(kBlastFlight);
    animator().setBool("muerteOnda", false);
    // If the hit killed him during the flight, the cinder stays on show; only a survivor gets his
    // looks back.
    if (!RunState::easy && !side().dead) death().showCinder(false);
    co_await wait(kBlastDaze);
    explosionVertical = false;
    hero().release(Hold::Blast);
  }

  void ejecutarCaida() {
    if (side().godMode) return;
    // A new trip starts the fall again from the beginning. The old routine must be stopped first,
    // or its resume would give control back in the middle of the new fall.
    stop(knockDown);
    knockDown = start(fall());
  }

  Routine fall() {
    animator().setBool("caida", true);
    animator().setBool("run", false);
    if (!side().dead) caidaAudio->play(caidaAudioClip.pick());
    // He keeps control for the first 0.2 s of the stumble, then loses it for 1.6 s: 0.6 s on the
    // floor and 1 s getting up.
    co_await wait(kTripTime);
    hero().suspend(Hold::KnockDown);
    hero().ResetAxis();
    co_await wait(kFlooredTime);
    animator().setBool("idle", true);
    animator().setBool("caida", false);
    co_await wait(kRiseTime);
    hero().resume(Hold::KnockDown);
  }

  ObjectRef imagenDaño;
  Ref<AudioSource> caidaAudio;
  List<Sound> caidaAudioClip;
  TaskId knockDown = TaskId::None;
  bool explosionVertical = false;  // A blast has thrown him.
  // Cleared by DetenerParpadeo to end a blink early; each new blink sets it again.
  bool parpadeoActivo = true;
};

/// The wince after a hit on easy: he freezes for a moment in a pose that fits his facing.
class PlayerEasyBloodShot : public HeroPart {
public:
  static void describe(Type<PlayerEasyBloodShot>& type) {
    using Self = PlayerEasyBloodShot;
    type.field("imagen", &Self::imagen);
    type.field("caidaAudio", &Self::caidaAudio);
    type.field("cries", &Self::cries);
    type.message("PararAnimadorYBloodShotSprite", &Self::PararAnimadorYBloodShotSprite);
  }

private:
  static constexpr int kFacingsPerPose = 4;
  static constexpr int kFirstMirroredPose = 4;
  static constexpr Seconds kDelay = 0.1s;
  static constexpr Seconds kPoseTime = 0.3s;

  Routine PararAnimadorYBloodShotSprite() {
    const int facing = static_cast<int>(side().facing);
    // Facings count from 1 and go four to a pose: 1 to 4 give pose 0, 5 to 8 give pose 1, and 17
    // is the first to give a mirrored pose, 4.
    const int valor = (facing - 1) / kFacingsPerPose;
    // The facing needs its own check: for 0 the division is -1 / 4, which C++ rounds to 0, a valid
    // index. Leaving here is harmless to the animator, as nothing is frozen yet.
    if (facing < 1 || !imagen.hasIndex(valor)) co_return;
    freeze(true);
    co_await holdUnlessFloored(kDelay);
    // Read after the delay, so that what is restored is the flip in force just before the picture
    // changes.
    const bool wasFlipped = sprite().flipX();
    hero().suspend(Hold::Wince);
    caidaAudio->play(cries.pick());
    // Only the picture is mirrored: turning the object over would take his aim and colliders with it.
    sprite().setFlipX(valor >= kFirstMirroredPose);
    sprite().setSprite(imagen[valor]);
    co_await holdUnlessFloored(kPoseTime);
    sprite().setFlipX(wasFlipped);
    freeze(false);
    hero().resume(Hold::Wince);
  }

  // Waits for the given time, or less if he dies, is blasted or falls. The caller is not
  // cancelled: it runs on through its remaining steps, so the animator and the hold are still
  // given back.
  Wait holdUnlessFloored(Seconds time) {
    return waitUntil([this, end = gameTime() + time] {
      return gameTime() >= end || side().dead || animator().getBool("muerteOnda") || animator().getBool("caida");
    });
  }

  // The flags are set before the switch, so on thawing the animator comes back on with idle
  // already chosen.
  void freeze(bool frozen) {
    animator().setBool("standby", frozen);
    animator().setBool("idle", !frozen);
    animator().setEnabled(!frozen);
  }

  List<Sprite> imagen;
  Ref<AudioSource> caidaAudio;
  List<Sound> cries;
};

KORDO_COMPONENT(HeroDamage);
KORDO_COMPONENT(PlayerEasyBloodShot);

}  // namespace
}  // namespace kordo
