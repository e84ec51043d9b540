// The other way to direct a village: the actor leads, and each villager's bubble picks its own answers.

#include "foundation/switches.h"
#include "world/gags/gag.h"
#include "world/props/prop.h"

namespace kordo {
namespace {

/// Shows lines in the player's language, each with a murmur from its own sound source.
class VillageSpeaker : public Component {
public:
  static void describe(Type<VillageSpeaker>& type) {
    type.field("bocadilloSpriteSP", &VillageSpeaker::bocadilloSpriteSP);
    type.field("bocadilloSpriteIN", &VillageSpeaker::bocadilloSpriteIN);
  }

protected:
  // The same number must stand for the same line in both lists.
  Sprite picture(int line) const {
    return (RunState::idioma == kSpanish ? bocadilloSpriteSP : bocadilloSpriteIN)[line];
  }

  // Shows and hides the bubble by its renderer alone; the object itself stays active.
  Routine say(Ref<SpriteRenderer> bubble, int line, Seconds time) {
    bubble->setSprite(picture(line));
    bubble->setEnabled(true);
    get<AudioSource>().play();
    co_await wait(time);
    bubble->setEnabled(false);
  }

private:
  List<Sprite> bocadilloSpriteSP, bocadilloSpriteIN;
};

/// On the actor, a child of the village.
class BocadilloManagerKordo : public VillageSpeaker {
public:
  static void describe(Type<BocadilloManagerKordo>& type) {
    type.inherit<VillageSpeaker>();
    type.field("SPR", &BocadilloManagerKordo::SPR);
    type.field("bocadillo", &BocadilloManagerKordo::bocadillo);
    type.message("CortarAnimacion", &BocadilloManagerKordo::finish);
  }

private:
  static constexpr Seconds kAnswerTime = 6s;

  // Being switched on is the cue, which the zone gives when it activates the actor.
  void onEnable() override { start(scene()); }

  // Puts idle back at the end, so that each line starts from the same pose.
  Routine talk(Name pose, int line, Seconds time) {
    animator().setBool("idle", false);
    animator().setBool(pose, true);
    co_await say(SPR, line, time);
    animator().setBool(pose, false);
    animator().setBool("idle", true);
  }

  // Counted from the Bocadillo1 message, the villagers speak at 3 to 7, 11 to 14 and 20 to 23 s,
  // and the actor at 6 to 9, 15 to 18 and 24 to 27 s. Only the waits keep the two sides in turn,
  // so a change to one here needs a matching change in Bocadillo1().
  Routine scene() {
    co_await wait(2s);
    co_await talk("conversacion", 0, 4s);
    sendToAll(bocadillo, "Bocadillo1");
    co_await wait(kAnswerTime);
    co_await talk("conversacion", 1, 3s);
    co_await wait(kAnswerTime);
    co_await talk("conversacion", 2, 3s);
    co_await wait(kAnswerTime);
    co_await talk("sorprendido", 3, 3s);
    co_await wait(2s);
    finish();
  }

  // Reached at the end of the scene or by a cut. The zone acts on FinPoblado only while the actor
  // is active, so a second one is ignored.
  void finish() {
    setAllActive(bocadillo, false);
    object().parent().send("FinPoblado");
  }

  Ref<SpriteRenderer> SPR;
  List<ObjectRef> bocadillo;
};

/// On a villager's bubble, a child of the village.
class BocadilloManagerPoblado : public VillageSpeaker {
public:
  static void describe(Type<BocadilloManagerPoblado>& type) {
    type.inherit<VillageSpeaker>();
    type.message("Bocadillo1", &BocadilloManagerPoblado::Bocadillo1);
  }

private:
  void onCreate() override {
    sprite().setSprite(picture(0));
    sprite().setEnabled(false);
    callRepeating(1s, randomSeconds(1s, 2.5s), &BocadilloManagerPoblado::ParpadeoBocadillo);
  }

  void ParpadeoBocadillo() { sprite().setEnabled(!sprite().isEnabled()); }

  Routine Bocadillo1() {
    const Ref<SpriteRenderer> bubble = object().find<SpriteRenderer>();
    // The blinking has to stop before the talk, since it toggles the same renderer that say()
    // switches.
    cancelCalls();
    bubble->setEnabled(false);
    co_await wait(3s);
    // Each bubble that got the message sends this; the zone merely sets the same flag again.
    object().parent().send("Depre");
    co_await say(bubble, randomInt(1, 7), 4s);
    co_await wait(4s);
    // One bubble, known by its object's name, has its second answer fixed; the others draw theirs.
    const int answer = object().name() == "Bocadillos Poblado 1" ? 9 : randomInt(7, 9);
    co_await say(bubble, answer, 3s);
    co_await wait(6s);
    object().parent().send("Desesperada");
    co_await say(bubble, randomInt(10, 12), 3s);
  }
};

KORDO_COMPONENT(BocadilloManagerKordo);
KORDO_COMPONENT(BocadilloManagerPoblado);

}  // namespace
}  // namespace kordo
