/*
 * Plays a cat's scare, its pestering and its end, with an actor who performs Kordo's reactions.
 * When Kordo enters GatoGag's trigger, the cat's body collider is switched on and the actor wakes,
 * and his fright starts on creation. Meeting the cat itself sends it running to a waypoint, where
 * it sits and miaows. A hit while it sits stops its routines and sends GatoMuerto to the actor,
 * who plays his remorse. The cat and GatoGag both switch themselves off in co-op.
 */
#include "foundation/tags.h"
#include "hero/scenes/gag_handshake.h"
#include "world/gags/gag.h"

namespace kordo {
namespace {

/// A cat that bolts from its hiding place, sits down, and miaows at Kordo until he shoots it or loses his temper.
class Gato : public Component {
public:
  static void describe(Type<Gato>& type) {
    type.field("waypoints", &Gato::waypoints);
    type.field("VelocidadEnemigo", &Gato::VelocidadEnemigo);
    type.field("gatoMiau", &Gato::gatoMiau);
    type.field("susto", &Gato::susto);
    type.field("miau", &Gato::miau);
    type.field("muerteAudio", &Gato::muerteAudio);
    type.field("pisadaAudio", &Gato::pisadaAudio);
    type.field("pisadaClip", &Gato::pisadaClip);
    type.field("actorKordo", &Gato::actorKordo);
    type.field("ambush", &Gato::ambush);
    type.field("colider", &Gato::colider);
    type.message("ActivarColider", &Gato::ActivarColider);
  }

private:
  static constexpr float kArrivalDistance = 0.1f;
  static constexpr float kEarshot = 2.5f;
  static constexpr float kLeavingSpeed = 1;  // Units a second.
  static constexpr int kMiaowsTooMany = 5;
  static constexpr Seconds kMiaowTime = 1s;
  static constexpr Seconds kMiaowPeriod = 5s;
  static constexpr Seconds kSulk = 5s;
  static constexpr Seconds kWalkOff = 10s;

  void onCreate() override {
    if (RunState::cooperativo) object().setActive(false);
  }

  void onTriggerEnter(Collider& other) override {
    // isKordo is tested first, so a bullet or a dead hero does not use up hecho, and the cat bolts
    // on Kordo's first entry alone.
    if (isKordo(other) && !std::exchange(hecho, true)) bolt();
    if (visible && other.hasTag(tag::Bullet, tag::Tnt, tag::Granada, tag::Bazoka)) loseALife();
  }

  void bolt() {
    // Met from the far side, the scare is already over and nothing would open the gate again.
    if (!colider->isEnabled()) WeaponState::_clickDisparoActive = false;
    susto->play();
    object().setTag(tag::Enemy);
    ambush->setEnabled(false);
    start(runAndPester());
  }

  // Sent by GatoGag when Kordo notices the cat. It turns on both the firing flag and the body, and
  // bolt reads the body's state to tell whether this has happened yet.
  void ActivarColider() {
    WeaponState::_clickDisparoActive = true;
    colider->setEnabled(true);
  }

  // Sets more than the pose: visible follows it, so shots at a running cat have no effect and
  // shots at a sitting one do.
  void setRunning(bool running) {
    animator().setBool("run", running);
    animator().setBool("idle", !running);
    visible = !running;
  }

  Routine runAndPester() {
    setRunning(true);
    turnTowards(object(), waypoints.position());
    while (object().distanceTo(waypoints) > kArrivalDistance) {
      // If Kordo dies during the run, the cat stops where it is, but the loop keeps waiting and
      // does not count as arrival.
      if (!HeroState::_muerte) trot(unit(waypoints.position() - position()) * VelocidadEnemigo);
      co_await nextFrame();
    }
    setRunning(false);
    // The loop gives four miaows, with contador from 1 to 4, and the fifth comes after it. Each of
    // the four is followed by 5 seconds and then by a wait for an audience, so Kordo's complaint
    // comes 20 seconds after the first miaow at the earliest.
    for (int contador = 1; contador < kMiaowsTooMany; ++contador) {
      miaow();
      co_await wait(kMiaowPeriod);
      co_await waitUntil([this] { return hasAudience(); });
    }
    miaow();
    theHero().object().send("QuejaPlayer");
    co_await wait(kSulk);
    co_await leave();
  }

  // While Kordo is out of the player's control or 2.5 units or more away, the count of miaows
  // stands still.
  bool hasAudience() const { return HeroState::controlJugador && object().distanceTo(theHero().object()) < kEarshot; }

  void trot(Vec2 velocity) {
    object().move(velocity * frameSeconds());
    if (!pisadaAudio->isPlaying()) pisadaAudio->play(pisadaClip.pick());
  }

  void miaow() {
    turnTowards(object(), theHero().object().position());
    miau->play();
    gatoMiau.setActive(true);
    callLater(kMiaowTime, [this] { gatoMiau.setActive(false); });
  }

  Routine leave() {
    setRunning(true);
    // The walk below goes to the right, and the cat may have been facing left towards Kordo when
    // it last miaowed.
    sprite().setFlipX(false);
    object().setTag(tag::Finish);
    // Must be set before the loop, which has no exit of its own. At 1 unit a second the cat gets
    // about 10 units away before it is removed.
    object().destroy(kWalkOff);
    while (true) {
      trot({kLeavingSpeed, 0});
      co_await nextFrame();
    }
  }

  void loseALife() {
    // Ends the run of miaows first, so that a dead cat neither provokes the complaint nor walks
    // off.
    stopRoutines();
    // A further projectile now fails the test in onTriggerEnter, so the death plays once.
    visible = false;
    colider->setEnabled(false);
    object().setTag(tag::Finish);
    muerteAudio->play();
    animator().setBool("explosion", true);
    if (HeroState::_muerte) return;
    // Comes before the message because the fright ends by switching the actor off.
    actorKordo.setActive(true);
    actorKordo.send("GatoMuerto");
  }

  ObjectRef waypoints, gatoMiau, actorKordo;
  float VelocidadEnemigo = 0.75f;  // Units a second.
  Ref<AudioSource> susto, miau, muerteAudio, pisadaAudio;
  List<Sound> pisadaClip;
  Ref<Collider> ambush;   // Where Kordo scares it up.
  Ref<Collider> colider;  // Its body.
  bool hecho = false;
  bool visible = false;  // It sits, and can be shot.
};

/// Where Kordo notices the cat. Its first child is the actor.
class GatoGag : public Component {
public:
  static void describe(Type<GatoGag>& type) { type.field("gato", &GatoGag::gato); }

private:
  void onCreate() override {
    if (RunState::cooperativo) object().setActive(false);
  }

  void onTriggerEnter(Collider& other) override {
    if (!isKordo(other) || std::exchange(hecho, true)) return;
    // The collider has to be on before Kordo reaches the cat, or bolt takes it that he came from
    // the far side.
    gato.send("ActivarColider");
    object().childAt(0).setActive(true);
  }

  ObjectRef gato;
  bool hecho = false;
};

/// Plays Kordo's fright when it is first switched on, and his remorse when the cat is shot.
class ActorKordo : public Component {
public:
  static void describe(Type<ActorKordo>& type) {
    using Self = ActorKordo;
    type.field("globoGato1", &Self::globoGato1);
    type.field("globoGato2", &Self::globoGato2);
    type.field("grito1", &Self::grito1);
    type.field("grito2", &Self::grito2);
    type.field("sorpresaMuerte1", &Self::sorpresaMuerte1);
    type.field("sorpresaMuerte2", &Self::sorpresaMuerte2);
    type.field("fin1", &Self::fin1);
    type.field("fin2", &Self::fin2);
    type.field("gato", &Self::gato);
    type.message("GatoMuerto", &Self::GatoMuerto);
  }

private:
  static ObjectRef byLanguage(ObjectRef spanish, ObjectRef other) {
    return RunState::idioma == kSpanish ? spanish : other;
  }

  void onCreate() override { start(fright()); }

  void onFrame() override {
    if (gato) turnTowards(object(), gato.position());
  }

  void takeOver() {
    theHero().object().get<HeroGags>().begin();
    theHero().setVisible(false);
    act("idle");
  }

  /// Holds one pose, with a bubble or without.
  void act(Name pose, ObjectRef bubble = {}) {
    // Each of the four bools is written, so a pose set earlier is cleared and just the one asked
    // for stays true.
    for (const Name each : {Name("idle"), Name("sorprendido"), Name("grito"), Name("hablando")}) {
      animator().setBool(each, each == pose);
    }
    // The old bubble goes before the new one comes, so passing the same bubble again still leaves
    // it showing.
    if (shownBubble) shownBubble.setActive(false);
    shownBubble = bubble;
    if (bubble) bubble.setActive(true);
  }

  Routine bowOut() {
    act("idle");
    co_await wait(0.5s);
    giveKordoBack();
  }

  // Kordo is away for 6 seconds: 1 of idling, 1 with the first bubble, 1.5 without it, 2 of
  // shouting and 0.5 in bowOut.
  Routine fright() {
    takeOver();
    co_await wait(1s);
    act("sorprendido", byLanguage(globoGato1, globoGato2));
    co_await wait(1s);
    act("sorprendido");
    co_await wait(1.5s);
    act("grito", byLanguage(grito1, grito2));
    co_await wait(2s);
    co_await bowOut();
    unlockAchievement("Commando Cat");
    object().setActive(false);
  }

  void GatoMuerto() {
    // The fright may still be running when the cat is shot. Left going, it would change poses in
    // the middle of the remorse and then switch the actor off.
    stopRoutines();
    start(remorse());
  }

  Routine remorse() {
    takeOver();
    co_await wait(1s);
    act("sorprendido", byLanguage(sorpresaMuerte1, sorpresaMuerte2));
    co_await wait(2s);
    act("idle");
    co_await wait(1s);
    act("hablando", byLanguage(fin1, fin2));
    co_await wait(3s);
    co_await bowOut();
    object().setActive(false);
  }

  ObjectRef globoGato1, globoGato2, grito1, grito2, sorpresaMuerte1, sorpresaMuerte2, fin1, fin2;
  ObjectRef gato;
  ObjectRef shownBubble;
};

KORDO_COMPONENT(Gato);
KORDO_COMPONENT(GatoGag);
KORDO_COMPONENT(ActorKordo);

}  // namespace
}  // namespace kordo
