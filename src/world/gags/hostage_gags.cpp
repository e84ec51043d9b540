/*
 * Plays three scenes between Kordo and hostages, all on one frame: HostageGag notices Kordo,
 * raises the curtain, messages the hero through begin and puts the actor in his place. A message
 * back then starts the routine that speaks the lines. The log scene also walks its figures in
 * onPhysicsStep, so flags pass control between its routines and its walks, and the crocodile
 * relays the cue for the last part. A skip or the hostage's death arrives at CortarAnimacion,
 * where cutShort lets each scene tidy up what is its own.
 */
#include "foundation/tags.h"
#include "world/gags/gag.h"
#include "world/props/prop.h"

namespace kordo {
namespace {

/// A scene that starts when Kordo walks up to a hostage who has been calling for help.
class HostageGag : public Gag {
public:
  static void describe(Type<HostageGag>& type) {
    type.inherit<Gag>();
    type.message("CortarAnimacion", &HostageGag::CortarAnimacion);
    type.message("RehenMuerto", &HostageGag::RehenMuerto);
  }

  void onTriggerEnter(Collider& other) override {
    // A rolling hero does not use up hecho, so he can still start the scene by entering again on
    // foot.
    if (hecho || !isKordoOnFoot(other)) return;
    hecho = true;
    raiseCurtain();
    // Goes before bringOnActor, since the actor shows only if the hero is already hidden by then.
    begin();
    bringOnActor();
    turnTowards(actor, hostageBubble.position());
  }

protected:
  /// Sends the opening message, whose reply starts the scene.
  virtual void begin() = 0;
  virtual void cutShort() { giveKordoBack(); }

  void tellHero(Name message) const { theHero().object().send(message, object()); }

  ObjectRef helpBubble, hostageBubble, actorBubble;

private:
  void CortarAnimacion() {
    // dropCurtain clears the playing flag, so a second skip, or a death after the end, does
    // nothing here.
    if (!isPlaying()) return;
    dropCurtain();
    helpBubble.setActive(false);
    cutShort();
    actor.setActive(false);
  }

  /// A hostage who has been shot has nothing more to say.
  void RehenMuerto() {
    // Set even if no scene is playing, so that walking up to the dead hostage later does not start
    // one.
    hecho = true;
    CortarAnimacion();
  }

  bool hecho = false;
};

/// Kordo frees a hostage in the jungle, and shows him the way home across a log. It is no log.
class GagRehen1Manager : public HostageGag {
public:
  static void describe(Type<GagRehen1Manager>& type) {
    using Self = GagRehen1Manager;
    type.inherit<HostageGag>();
    type.field("actorKordoGagRehen", &Self::actor);
    type.field("actorAnimator", &Self::actorAnimator);
    type.field("rehen1", &Self::rehen1);
    type.field("rehenAnimator", &Self::rehenAnimator);
    type.field("waypoint", &Self::waypoint);
    type.field("waypointRehen", &Self::waypointRehen);
    type.field("speed", &Self::speed);
    type.field("globoActor", &Self::actorBubble);
    type.field("globoRehen", &Self::helpBubble);
    type.field("globoRehenGeneral", &Self::hostageBubble);
    type.field("cocodriloRehen1", &Self::cocodriloRehen1);
    type.field("saltarAnimacion", &Self::skipButton);
    type.message("PlayAccionGag1", &Self::PlayAccionGag1);
    type.message("CocodriloSale", &Self::CocodriloSale);
  }

  void onPhysicsStep() override {
    if (mover) walkActor();
    // On arrival the flag goes down before the crocodile comes, so that it is switched on once and
    // not at every step.
    if (moverRehen && !stepTowards(rehen1, waypointRehen)) {
      moverRehen = false;
      cocodriloRehen1.setActive(true);
    }
  }

private:
  static constexpr float kArrivalDistance = 0.05f;

  void begin() override { tellHero("GagRehen1Nivel2"); }

  /// False once it is there.
  bool stepTowards(ObjectRef walker, ObjectRef goal) const {
    // Arrival is judged before moving, so the walker stops within 0.05 units of the goal and is
    // not snapped onto it.
    if (walker.distanceTo(goal) <= kArrivalDistance) return false;
    walker.setPosition(moveTowards(walker.position(), goal.position(), speed * frameSeconds()));
    return true;
  }

  void walkActor() {
    // The hero walks along with the actor, at the same speed and from the same place, so that he
    // is at the waypoint when he takes over again. The actor's arrival alone ends the walk.
    stepTowards(theHero().object(), waypoint);
    if (stepTowards(actor, waypoint)) return;
    // Must be cleared here, or the next physics step would start the second part again.
    mover = false;
    theHero().object().get<Animator>().setBool("idle", true);
    actorAnimator->setTrigger("idle");
    turnTowards(actor, rehen1.position());
    start(PlayAccionGag2());
  }

  void MoverTrue() {
    mover = true;
    turnTowards(actor, waypoint.position());
  }

  Routine PlayAccionGag1() {
    co_await wait(2s);
    // The walk runs in onPhysicsStep beside this routine: while the hostage's line is up for 1
    // second, the actor covers up to 0.9 units.
    MoverTrue();
    actorAnimator->setTrigger("run");
    helpBubble.setActive(false);
    rehenAnimator->setTrigger("libre");
    co_await say(hostageBubble, 0, 1s);
    closeIn();
  }

  Routine PlayAccionGag2() {
    actorAnimator->setTrigger("hablar");
    co_await say(actorBubble, 1, 5s);
    rehenAnimator->setTrigger("hablar");
    co_await say(hostageBubble, 2, 3s);
    actorAnimator->setTrigger("hablar");
    actorAnimator->setBool("idle2", true);
    co_await say(actorBubble, 3, 4s);
    moverRehen = true;
    rehenAnimator->setBool("correr", true);
  }

  Routine CocodriloSale() {
    if (!isPlaying()) co_return;  // Skipped while the jaws were closing.
    logInfo("Here");
    sendIfLinked(findByName("Cocodrilo"), "CocodriloSaleYComeAudio");
    rehen1.setActive(false);
    co_await wait(3s);
    actorAnimator->setTrigger("sorpresa");
    co_await say(actorBubble, 4, 3s);
    co_await say(actorBubble, 5, 4s);
    // The full scene ends with a message to the hero and does not go through cutShort, which
    // serves the skip and the hostage's death.
    dropCurtain();
    tellHero("GagRehen1Nivel2Fin");
    unlockAchievement("Jungle Jaws");
  }

  void cutShort() override {
    // dropCurtain stops routines but not these walks. Left set, mover would carry the actor on to
    // the waypoint and start the second part of a scene that is over.
    mover = moverRehen = false;
    rehen1.setActive(false);
    giveKordoBack();
  }

  Ref<Animator> actorAnimator, rehenAnimator;
  ObjectRef rehen1, cocodriloRehen1, waypoint, waypointRehen;
  float speed = 0.9f;  // Units a second.
  bool mover = false;
  bool moverRehen = false;
};

/// The crocodile of that gag, which digests for a while and can be shot meanwhile.
class CocodriloGagRehen1 : public Component {
public:
  static void describe(Type<CocodriloGagRehen1>& type) {
    type.field("gag", &CocodriloGagRehen1::gag);
    // The cue reaches the crocodile and is handed on to the gag, which holds the routine for the
    // last part.
    type.message("CocodriloSale", [](CocodriloGagRehen1& self) { self.gag.send("CocodriloSale"); });
  }

private:
  static constexpr Seconds kDigestion = 20s;

  void onEnable() override { start(digest()); }

  void onTriggerEnter(Collider& other) override {
    if (!other.hasTag(tag::Bullet)) return;
    // Further bullets no longer touch it. The digestion goes on regardless, so the body still
    // fades 20 seconds after it appeared.
    get<Collider>().setEnabled(false);
    animator().setTrigger("muerte");
  }

  Routine digest() {
    co_await wait(kDigestion);
    get<Collider>().setEnabled(false);
    co_await nextPhysicsStep();
    object().send("FadeOn");
    co_await nextPhysicsStep();
    object().parent().setActive(false);
  }

  ObjectRef gag;
};

/// A hostage who only talks.
class HostageDialogue : public HostageGag {
public:
  static void describe(Type<HostageDialogue>& type) {
    using Self = HostageDialogue;
    type.inherit<HostageGag>();
    type.field("actor", &Self::actor);
    type.field("globoAytudaRehen", &Self::helpBubble);
    type.field("globoKordo", &Self::actorBubble);
    type.field("globoRehen", &Self::hostageBubble);
    type.message("PlayAccionRehenGag2", &Self::PlayAccionRehenGag2);
  }

protected:
  void begin() override {
    helpBubble.setActive(false);
    tellHero("GagRehen2Nivel2");
  }

  // Speaks the lines of one hostage. It is awaited after the zoom and a pause of 2 seconds, and is
  // itself responsible for closing the scene.
  virtual Routine converse() = 0;

private:
  Routine PlayAccionRehenGag2() {
    closeIn();
    co_await wait(2s);
    co_await converse();
  }
};

/// The radioactive hostage.
class GagRehen2Manager : public HostageDialogue {
public:
  static void describe(Type<GagRehen2Manager>& type) {
    type.inherit<HostageDialogue>();
    type.field("saltarAnimacion", &GagRehen2Manager::skipButton);
    type.field("bocadillosRehenAudio", &GagRehen2Manager::bocadillosRehenAudio);
  }

private:
  void begin() override {
    HostageDialogue::begin();
    bocadillosRehenAudio->play();
  }

  Routine converse() override {
    co_await say(hostageBubble, 0, 5s);
    // The same bubble takes its next line without being hidden, and this one stays up while Kordo
    // answers.
    co_await say(hostageBubble, 1, 3s);
    co_await say(actorBubble, 2, 5s);
    co_await say(actorBubble, 3, 5s);
    co_await say(hostageBubble, 4, 3s);
    co_await say(actorBubble, 2, 3s);
    co_await say(hostageBubble, 5, 3s);
    logInfo("REHEN RADIOACTIVO");
    unlockAchievement("Radioactive Rescue");
    tellHero("GagRehen2Nivel2Fin");
    // Goes by message because CortarAnimacion is private to HostageGag. The full scene thus ends
    // through the same cutShort as a skip, which stops the call for help and gives Kordo back.
    object().send("CortarAnimacion");
  }

  void cutShort() override {
    // This sound has its own source, which dropCurtain does not stop, as it knows only the gag's
    // voice.
    bocadillosRehenAudio->stop();
    giveKordoBack();
  }

  Ref<AudioSource> bocadillosRehenAudio;
};

/// The prisoner with the spoon. Meeting him is enough for the achievement.
class GagRehen2Manager1 : public HostageDialogue {
public:
  static void describe(Type<GagRehen2Manager1>& type) {
    type.inherit<HostageDialogue>();
    type.field("cartelSaltarAnimacion", &GagRehen2Manager1::skipButton);
  }

  void onFirstFrame() override {
    callLater(3s, [] { logInfo("Llega a ActivarTeclado"); });
  }

private:
  void begin() override {
    HostageDialogue::begin();
    unlockAchievement("Total Breakout");
    logInfo("rehen PRISION");
  }

  Routine converse() override {
    // The numbers are places in the picture lists and not the order of speech: here it is 0, 3, 1,
    // 2, with 5 seconds for each.
    co_await say(hostageBubble, 0, 5s);
    mirror(true);  // Kordo's line leans away from the prisoner's, which is still up.
    co_await say(actorBubble, 3, 5s);
    co_await say(hostageBubble, 1, 5s);
    co_await say(hostageBubble, 2, 5s);
    dropCurtain();
    tellHero("GagRehen21Nivel2Fin");
    // The flip stays on the bubble's renderer until it is undone, so both this end and cutShort
    // reset it.
    mirror(false);
  }

  void mirror(bool mirrored) const { actorBubble.get<SpriteRenderer>().setFlipX(mirrored); }

  void cutShort() override {
    mirror(false);
    // Sends the hero the same closing message as the full scene does, where the other hostages'
    // scenes call giveKordoBack when cut short.
    tellHero("GagRehen21Nivel2Fin");
    WeaponState::_punteroOff = false;
    theHero().unguard(Hold::Gag, kShield);
  }
};

KORDO_COMPONENT(GagRehen1Manager);
KORDO_COMPONENT(CocodriloGagRehen1);
KORDO_COMPONENT(GagRehen2Manager);
KORDO_COMPONENT(GagRehen2Manager1);

}  // namespace
}  // namespace kordo
