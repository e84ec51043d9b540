/*
 * Runs one crocodile from the bite to its end. `grab` picks the victim and `bite` moves the hidden
 * animal to him; three seconds later `hecho` lets presses count and starts the strike clock. From
 * then on `onFrame` sets his struggling against the next strike. Two flags close the affair:
 * `cocodriloFin` when it begins to let go, and `fin` when the victim has been given back or eaten.
 * A lone hero escapes or is eaten, while in co-op a strike or a death makes it spit him out and
 * fade away.
 */
#include "engine/graphics/sprite_renderer.h"
#include "foundation/state/face_state.h"
#include "world/traps/grab_trap.h"

namespace kordo {
namespace {

/// Lies hidden, bites whoever steps near, and chews on him every ten seconds until he gets out.
class Cocodrilo : public GrabTrap {
public:
  static void describe(Type<Cocodrilo>& type) {
    type.field("sangreKordo", &Cocodrilo::sangreKordo);
    type.field("cartel", &Cocodrilo::cartel);
    type.field("cocodriloClip", &Cocodrilo::cocodriloClip);
    type.message("Fin", &Cocodrilo::Fin);
    type.message("CocodriloSaleYComeAudio", [](Cocodrilo& self) { self.play(kBiteClip); });
    type.message("ActivarKordo", &Cocodrilo::ActivarKordo);
    type.message("DesactivarKordoTrasCocoAttack", &Cocodrilo::DesactivarKordoTrasCocoAttack);
  }

private:
  static constexpr int kBiteClip = 0;
  static constexpr int kFirstStruggleClip = 1;
  // It is also the upper end of the random pick among the struggles, which counts on `randomInt`
  // leaving that end out: 1 to 5. The clip list therefore needs seven entries.
  static constexpr int kEscapeClip = 6;
  static constexpr int kPressesPerAttempt = 12;
  static constexpr int kBitingOrder = 12;
  static constexpr int kBeatenOrder = 2;
  static constexpr Vec2 kFromVictim{0.4f, -0.36f};
  static constexpr Vec2 kReleaseSpot{0.15f, 0.2f};
  static constexpr Seconds kShock = 3s;
  static constexpr Seconds kAttemptTime = 0.2s;
  static constexpr Seconds kStrikePeriod = 10s;
  static constexpr Seconds kChewTime = 1s;
  static constexpr Seconds kFadeDelay = 3s;
  static constexpr Seconds kFadeTime = 3s;

  void onCreate() override {
    // These flags live outside the component, so they are cleared before this crocodile can bite.
    RunState::cocodrilo = RunState::cocodrilo2 = false;
    sprite().setEnabled(false);
  }

  void onTriggerEnter(Collider& other) override {
    if (grab(other)) bite();
  }

  void onFrame() override {
    if (!hasVictim() || fin) return;
    const HeroSide& side = victim().side();
    // Read even before `hecho` is set, so that taps made during the shock are used up and do not
    // count later.
    const bool pressed = takePress();
    // This stands before the `hecho` test because the victim may die during the shock.
    // `loseInterest` sets `cocodriloFin`, which keeps it from being started again on the next
    // frame.
    if (side.dead && !cocodriloFin) return RunState::cooperativo ? loseInterest() : Fin();
    if (!hecho || cocodriloFin) return;
    if (pressed) struggle();
    // The clock stands still while he is immortal. With the 3 s of shock before it, the first
    // strike comes about 13 s after the bite at the earliest.
    if (!side.immortal) tiempo += frameTime();
    if (tiempo > kStrikePeriod) strike();
  }

  void play(int clip) { get<AudioSource>().play(cocodriloClip[clip]); }

  void bite() {
    const bool first = victim().isFirst();
    if (first) FaceState::caraKordoBloqueada = true;
    play(kBiteClip);
    object().setPosition(victim().object().position() + kFromVictim);
    sprite().setEnabled(true);
    sprite().setOrder(kBitingOrder);
    animator().setInt("victim", victim().side().number);
    animator().setBool("atacar", true);
    animator().setTrigger(first ? Name("player") : Name("player2"));
    get<Collider>().setEnabled(false);
    callLater(kShock, &Cocodrilo::HechoTrue);
    tellVictim("CocodriloTrue");
    tellVictim("IndicadorFalse");
    victim().showFace("panico");
    tellCameraIfAlone("ZoomTrueMontañaParallaxTrue");
  }

  void HechoTrue() {
    hecho = true;
    // The victim may have died during the shock, and then the sign must stay hidden.
    cartel.setActive(!fin && !cocodriloFin);
  }

  void DesactivarKordoTrasCocoAttack() {
    victim().suspend(Hold::Crocodile);
    victim().side().heldByCrocodile = true;
  }

  void struggle() {
    if (!countPress(kPressesPerAttempt)) return;
    animator().setBool("liberar", true);
    callLaterUnlessPending(kAttemptTime, &Cocodrilo::IntentarLiberarse);
  }

  void IntentarLiberarse() {
    // A strike or a death may have come in the 0.2 s since the press that earned this attempt.
    if (fin || cocodriloFin) return;
    logInfo("INTENTANDO LIBERARSE");
    play(randomInt(kFirstStruggleClip, kEscapeClip));
    tellVictim("CocodriloTrue");
    if (!attemptSucceeds()) return animator().setBool("liberar", false);
    logInfo("SUCCESS LIBERARSE");
    letGo();
  }

  /// The clip that follows gives the hero back, with `ActivarKordo`.
  void letGo() {
    cocodriloFin = true;
    play(kEscapeClip);
    animator().setBool("libre", true);
    // A hero bitten at (2, 1) has the crocodile at (2.4, 0.64), and is set down at (2.55, 0.84) if
    // it has not moved since.
    victim().object().setPosition(position() + kReleaseSpot);
    cartel.setActive(false);
    sprite().setOrder(kBeatenOrder);
  }

  void ActivarKordo() {
    fin = true;
    if (victim().isFirst()) logInfo("ACTIVAR KORDO");
    tellVictim("CocodriloDead");
    freeFaceAndCamera();
    // For a dead victim the face and the camera are released all the same, but he gets neither the
    // normal face nor the indicator back.
    if (victim().side().dead) return;
    victim().showFace("normal");
    if (RunState::cooperativo) tellVictim("IndicadorTrue");
  }

  void freeFaceAndCamera() const {
    if (victim().isFirst()) FaceState::caraKordoBloqueada = false;
    tellCameraIfAlone("ZoomTrueMontañaParallaxFalse");
  }

  void strike() {
    tiempo = 0s;
    play(kBiteClip);
    setChewing(true);
    sangreKordo.setActive(true);
    tellVictim("muertePlayer");
    tellVictim("MuerteCocodrilo");
    if (RunState::cooperativo) loseInterest();
    callLater(kChewTime, [this] {
      // If `Fin` has run in the meantime, the animal goes on chewing. Otherwise the sign returns
      // and he may struggle until the next strike, except in co-op, where `cocodriloFin` keeps it
      // hidden.
      if (!fin) setChewing(false);
      sangreKordo.setActive(false);
    });
  }

  void setChewing(bool chewing) {
    animator().setBool("liberar", chewing);
    animator().setBool("muerteKordo", chewing);
    cartel.setActive(!chewing && !cocodriloFin);
  }

  /// It has eaten a lone hero.
  void Fin() {
    // It is also a message, which may arrive with nobody caught.
    if (!hasVictim()) return;
    fin = true;
    setChewing(true);
    freeFaceAndCamera();
  }

  /// In co-op one strike is all it has: it spits its victim out, dead or alive, and goes.
  void loseInterest() {
    cocodriloFin = true;
    start(spitAndFade());
  }

  Routine spitAndFade() {
    co_await wait(kChewTime);
    letGo();
    co_await wait(kFadeDelay);
    for (Seconds elapsed{}; elapsed < kFadeTime; elapsed += frameTime()) {
      // The fade is slow at both ends: alpha is about 0.84 after 0.75 s, 0.5 after 1.5 s and 0.16
      // after 2.25 s.
      sprite().setAlpha(1 - glm::smoothstep(0.f, 1.f, elapsed / kFadeTime));
      co_await nextFrame();
    }
    logInfo("Croc dead");
    object().parent().setActive(false);
  }

  ObjectRef sangreKordo, cartel;
  List<Sound> cocodriloClip;  // The bite, five struggles, the escape.
  Seconds tiempo{};           // Since the last strike.
  bool hecho = false;         // The victim may struggle.
  bool cocodriloFin = false;  // It is letting go.
  bool fin = false;
};

KORDO_COMPONENT(Cocodrilo);

}  // namespace
}  // namespace kordo
