/*
 * Runs a scene in two halves: a chat in speech bubbles, and a farewell once the alien has been
 * shot. Walking into the area around him enables GagET and sends it CercaET, which tells the hero;
 * the PlayAccionGagET message then starts the lines. The end of the chat, a skip and a shot all
 * pass through CortarAnimacion, so the curtain falls in one place. The pacing between two points
 * shares no state with the gag.
 */
#include "hero/scenes/gag_handshake.h"
#include "world/gags/gag.h"

namespace kordo {
namespace {

/// The alien who is on hold with home. After the chat he can be shot, which at last gets him through.
class GagET : public Gag {
public:
  static void describe(Type<GagET>& type) {
    type.inherit<Gag>();
    type.field("actorPlayerGagET", &GagET::actor);
    type.field("globoKordo", &GagET::globoKordo);
    type.field("globoRehen", &GagET::globoRehen);
    type.field("cartelSaltarAnimacion", &GagET::skipButton);
    type.message("CercaET", &GagET::CercaET);
    type.message("PlayAccionGagET", &GagET::PlayAccionGagET);
    type.message("CortarAnimacion", &GagET::CortarAnimacion);
    type.message("enemyDead", &GagET::enemyDead);
  }

  void onFrame() override {
    if (isPlaying()) turnTowards(actor, position());
  }

private:
  void CercaET() {
    raiseCurtain();
    theHero().object().send("GagETInicio", object());
    object().parent().get<Collider>().setEnabled(false);
    bringOnActor();
  }

  Routine PlayAccionGagET() {
    closeIn();
    co_await wait(2s);
    co_await say(globoKordo, 0, 3s);
    // From here on, after Kordo's first line, he can be hit, so enemyDead may cut into the rest of
    // the chat.
    get<Collider>().setEnabled(true);
    hideBubble(globoKordo);
    co_await say(globoRehen, 1, 3s);
    hideBubble(globoRehen);
    co_await say(globoKordo, 2, 3s);
    hideBubble(globoKordo);
    co_await say(globoRehen, 1, 3s);
    CortarAnimacion();
    unlockAchievement("Phone… Home!");
  }

  void enemyDead() {
    // The flag goes up before CortarAnimacion, which reads it to decide whether the collider comes
    // back. A second call finds it set and returns.
    if (std::exchange(gone, true)) return;
    CortarAnimacion();
    // Needed besides the call above, which returns early when no scene is playing and then leaves
    // the collider as it was.
    get<Collider>().setEnabled(false);
    animator().setTrigger("matarET");
    if (!HeroState::_muerte) start(farewell());
  }

  Routine farewell() {
    raiseCurtain();
    theHero().object().get<HeroGags>().begin();
    // Comes before bringOnActor, which looks at the hero's sprite to decide whether the actor
    // shows.
    theHero().setVisible(false);
    bringOnActor();
    closeIn();
    co_await wait(1s);
    co_await say(globoKordo, 3, 5s);
    CortarAnimacion();
  }

  void CortarAnimacion() {
    if (!isPlaying()) return;
    dropCurtain();
    theHero().object().send("GagETFin", object());
    actor.setActive(false);
    get<Collider>().setEnabled(!gone);
  }

  ObjectRef globoKordo, globoRehen;
  bool gone = false;
};

/// The area around the alien, who is its first child.
class ETComprobacion : public Component {
  void onTriggerEnter(Collider& other) override {
    if (hecho || !isKordoOnFoot(other)) return;
    hecho = true;
    const ObjectRef alien = object().childAt(0);
    alien.get<GagET>().setEnabled(true);
    alien.send("CercaET");
  }

  bool hecho = false;
};

/// Paces between two points.
class ETAnimationController : public Component {
public:
  static void describe(Type<ETAnimationController>& type) {
    type.field("speed", &ETAnimationController::speed);
    type.field("waypoint", &ETAnimationController::waypoint);
    type.field("tanqueAnimator", &ETAnimationController::tanqueAnimator);
  }

private:
  static constexpr float kTurningDistance = 0.02f;

  void onCreate() override { tanqueAnimator->setBool("run", true); }

  void onFrame() override {
    // With two waypoints n flips between 1 and 0: within 0.02 units of point 1 it becomes 0, and
    // the same frame already turns and steps towards point 0.
    if (object().distanceTo(waypoint[n]) <= kTurningDistance) n = 1 - n;
    turnTowards(object(), waypoint[n].position());
    object().setPosition(moveTowards(position(), waypoint[n].position(), speed * frameSeconds()));
  }

  float speed = 0.25f;  // Units a second.
  List<ObjectRef> waypoint;
  Ref<Animator> tanqueAnimator;
  int n = 1;
};

KORDO_COMPONENT(GagET);
KORDO_COMPONENT(ETComprobacion);
KORDO_COMPONENT(ETAnimationController);

}  // namespace
}  // namespace kordo
