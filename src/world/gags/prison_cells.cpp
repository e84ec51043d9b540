/*
 * Plays four scripted encounters with prisoners, three of which take control away from Kordo. Each
 * of those three takes it under a Hold of its own, so the matching release has to name the same
 * one. The cell mate's scene can end by running out, by a CortarAnimacion message or by a blow to
 * the mate, and these ways all meet in one method that clears the stage. Tags or flags keep a
 * finished encounter from starting twice, except for the last prisoner, whose steps can be
 * repeated without a change.
 */
#include "foundation/switches.h"
#include "foundation/tags.h"
#include "world/gags/gag.h"
#include "world/props/prop.h"

namespace kordo {
namespace {

// Whoever calls this has to release the same holder later, as stare does with Hold::AlienRoom. The
// two death scenes don't use it, because they let a physics step pass between the seizing and the
// idling.
void stopKordo(Hold holder) {
  theHero().seize(holder);
  theHero().standIdle();
}

/// Kordo's cell mate, whose scene opens the prison mission and gives the player control.
class GagPrisionEsqueleto : public Gag {
public:
  static void describe(Type<GagPrisionEsqueleto>& type) {
    using Self = GagPrisionEsqueleto;
    type.inherit<Gag>();
    type.field("actor", &Self::actor);
    type.field("globoAytudaRehen", &Self::globoAytudaRehen);
    type.field("globoKordo", &Self::globoKordo);
    type.field("globoRehen", &Self::globoRehen);
    type.field("bocadilloKordoGagPrision", &Self::bocadilloKordoGagPrision);
    type.field("cartelSaltarAnimacion", &Self::skipButton);
    type.field("esqueletoGag", &Self::esqueletoGag);
    type.field("esqueletoDesmontado", &Self::esqueletoDesmontado);
    type.message("CortarAnimacion", &Self::CortarAnimacion);
    type.message("enemyDead", &Self::enemyDead);
  }

  // Leaves out Gag::onEnable on purpose of order: whether the scene plays at all is decided in
  // onFirstFrame, so merely enabling the component must not begin anything.
  void onEnable() override {}

  /// Where the scene is left out, Kordo still has to get his input.
  void onFirstFrame() override {
    // After a checkpoint Kordo starts far from his cell, where this scene would hide and hold him with nobody to watch.
    if (RunState::cooperativo || RunState::respawnNivel3 || RunState::respawnFinal3) {
      handOver();
      // In co-op the cell mate disappears along with his scene. After a checkpoint he stays
      // active, and enemyDead doesn't need the scene to have run.
      object().setActive(!RunState::cooperativo);
    } else {
      start(scene());
    }
  }

private:
  // Ends both holds, since input stays off as long as one of them remains. When onFirstFrame calls
  // this, CellMate has not been taken yet, so the release also has to work for a hold that isn't
  // there.
  static void handOver() {
    theHero().release(Hold::Opening);  // The mission's opening is this scene.
    theHero().release(Hold::CellMate);
    WeaponState::_punteroOff = false;
  }

  // The six lines are numbered 0 to 5 in one count across the three bubbles, so a new line in the
  // middle shifts the numbers after it.
  Routine scene() {
    raiseCurtain();
    stopKordo(Hold::CellMate);
    // The hero is hidden while the actor is on stage. dismissActor swaps them back and must run on
    // every way out, or Kordo stays invisible.
    theHero().setVisible(false);
    theHero().tellCamera("ZoomTrue");
    theHero().tellCamera("CambiarAltura");
    bringOnActor();
    turnTowards(actor, position());
    actor.get<Animator>().setBool("hablando", true);
    co_await say(globoAytudaRehen, 0, 2s);
    esqueletoGag->play();
    co_await say(globoRehen, 1, 1s);
    actor.get<Animator>().setBool("hablando", false);
    hideBubble(globoAytudaRehen);
    co_await wait(4s);
    co_await say(globoKordo, 2, 5s);
    co_await say(globoRehen, 3, 5s);
    co_await say(globoKordo, 4, 5s);
    // The swap comes before the last line, so that the real Kordo is there for it. CortarAnimacion
    // calls dismissActor again, which sets the same two states and matters only when the scene is
    // cut earlier.
    dismissActor();
    co_await nextPhysicsStep();
    co_await say(globoRehen, 5, 5s);
    CortarAnimacion();
  }

  void dismissActor() const {
    actor.setActive(false);
    theHero().setVisible(true);
  }

  // Does nothing unless the gag is playing, so a late message can't release a hold that fallApart
  // has taken since.
  void CortarAnimacion() {
    if (!isPlaying()) return;
    dropCurtain();
    esqueletoGag->stop();
    dismissActor();
    handOver();
    theHero().tellCamera("DevolverAltura");
  }

  // The tag marks him as done, and a second blow returns at the top. The scene is cut before
  // fallApart starts, because cutting it releases the CellMate hold that fallApart then takes
  // anew.
  void enemyDead() {
    if (object().hasTag(tag::EnemyFinish)) return;
    CortarAnimacion();
    object().setTag(tag::EnemyFinish);
    start(fallApart());
  }

  // Holds Kordo for about 6.6 s: 0.2 before the animation, 2 for the collapse, 4 for the bubble
  // and 0.4 after it.
  Routine fallApart() {
    theHero().seize(Hold::CellMate);
    co_await nextPhysicsStep();
    theHero().standIdle();
    co_await wait(0.2s);
    animator().setTrigger("desatar");
    esqueletoDesmontado->play();
    co_await wait(2s);
    bocadilloKordoGagPrision.setActive(true);
    bocadilloKordoGagPrision.get<AudioSource>().play();
    co_await wait(4s);
    bocadilloKordoGagPrision.setActive(false);
    co_await wait(0.4s);
    handOver();
  }

  ObjectRef globoAytudaRehen, globoKordo, globoRehen, bocadilloKordoGagPrision;
  Ref<AudioSource> esqueletoGag, esqueletoDesmontado;
};

/// Kordo walks in on the prison's most secret inmate.
class ControlHabitacionAlienPrision : public Component {
public:
  static void describe(Type<ControlHabitacionAlienPrision>& type) {
    type.field("globo", &ControlHabitacionAlienPrision::globo);
  }

private:
  static constexpr Seconds kStare = 5s;

  void onTriggerEnter(Collider& other) override {
    // The flag is set only once the collider has proved to be Kordo, so that other things passing
    // through don't use up the scene.
    if (isKordo(other) && !std::exchange(hecho, true)) start(stare());
  }

  Routine stare() {
    theHero().tellCamera("DevolverAltura");
    theHero().tellCamera("ZoomTrue");
    stopKordo(Hold::AlienRoom);
    globo.setActive(true);
    get<Collider>().setEnabled(false);
    co_await wait(kStare);
    theHero().tellCamera("ZoomFalse");
    theHero().release(Hold::AlienRoom);
    theHero().tellCamera("DevolverAltura");
    unlockAchievement("Close Encounter");
  }

  ObjectRef globo;
  bool hecho = false;
};

/// On the body of a prisoner, its parent, whom Kordo should not have hit. The cell's lights go out with him.
class ColisionadorMuerteRehenPrision : public Component {
public:
  static void describe(Type<ColisionadorMuerteRehenPrision>& type) {
    using Self = ColisionadorMuerteRehenPrision;
    type.field("ayuda", &Self::ayuda);
    type.field("bocadilloKordo", &Self::bocadilloKordo);
    type.field("luz", &Self::luz);
    type.message("enemyDead", &Self::enemyDead);
    // enemyDead takes this hold and doesn't give it back itself. Kordo stays held until this
    // message arrives.
    type.message("DevolverControlKordo", [](Self&) { theHero().release(Hold::FallenPrisoner); });
  }

private:
  Routine enemyDead() {
    if (object().hasTag(tag::EnemyFinish)) co_return;
    const ObjectRef prisoner = object().parent();
    object().setTag(tag::EnemyFinish);
    theHero().seize(Hold::FallenPrisoner);
    co_await nextPhysicsStep();
    theHero().standIdle();
    co_await wait(0.2s);
    ayuda.setActive(false);
    prisoner.get<Animator>().setTrigger("muerte");
    get<AudioSource>().play();
    co_await wait(0.2s);
    prisoner.get<Collider>().setEnabled(false);
    get<Collider>().setEnabled(false);
    bocadilloKordo.setActive(true);
    bocadilloKordo.get<AudioSource>().play();
    // The lights get 1.2 s to act on the message before they are switched off. Without the wait
    // they would go dark at once.
    sendToAll(luz, "SpriteFadeOn");
    co_await wait(1.2s);
    setAllActive(luz, false);
  }

  ObjectRef ayuda, bocadilloKordo;
  List<ObjectRef> luz;
};

/// A prisoner who just keels over.
class MuerteRehen2Prision : public Component {
public:
  static void describe(Type<MuerteRehen2Prision>& type) {
    type.field("bocadilloAyuda", &MuerteRehen2Prision::bocadilloAyuda);
    type.message("enemyDead", &MuerteRehen2Prision::enemyDead);
  }

private:
  // Needs no guard against a second blow, since each step sets a fixed state. Kordo keeps his
  // control throughout.
  void enemyDead() {
    animator().setBool("muerte", true);
    bocadilloAyuda.setActive(false);
    get<Collider>().setEnabled(false);
    object().parent().get<Collider>().setEnabled(false);
  }

  ObjectRef bocadilloAyuda;
};

KORDO_COMPONENT(GagPrisionEsqueleto);
KORDO_COMPONENT(ControlHabitacionAlienPrision);
KORDO_COMPONENT(ColisionadorMuerteRehenPrision);
KORDO_COMPONENT(MuerteRehen2Prision);

}  // namespace
}  // namespace kordo
