/*
 * Plays a village's scripted scene and, once it is over, the villagers' reactions to being shot.
 * From creation the bubbles blink to cries for help; the Accion message silences them and runs one
 * routine, in which lines and waits follow each other up to finish(). That also serves to cut the
 * scene short, and raises the flag that villagers read on their parent before they take a bullet.
 * A villager who is hit sends two messages back: one to time the hiding of the bubbles, one to put
 * a picture in his own.
 */
#include "foundation/switches.h"
#include "foundation/tags.h"
#include "world/gags/gag.h"

namespace kordo {
namespace {

/// Runs the village's scene, its cries for help before and its cries of pain after.
class PolbladoManagerAccion : public Component {
public:
  static void describe(Type<PolbladoManagerAccion>& type) {
    using Self = PolbladoManagerAccion;
    type.field("bocadillo", &Self::bocadillo);
    type.field("globosSP", &Self::globosSP);
    type.field("globosIN", &Self::globosIN);
    type.field("voices", &Self::voices);
    type.field("actorKordoAnimator", &Self::actorKordoAnimator);
    type.field("SPRBocadiiloKordo", &Self::actorBubble);
    type.field("cabezazoAudio", &Self::cabezazoAudio);
    type.field("repeat", &Self::repeat);
    type.field("auxilioGrito", &Self::auxilioGrito);
    type.field("auxilioAudioBocadillo1", &Self::auxilioAudioBocadillo1);
    type.field("auxilioAudioBocadillo2", &Self::auxilioAudioBocadillo2);
    type.field("auxilioAudioBocadillo3", &Self::auxilioAudioBocadillo3);
    type.field("sangrePozo", &Self::sangrePozo);
    type.field("imagenTiroES", &Self::imagenTiroES);
    type.field("imagenTiroIN", &Self::imagenTiroIN);
    type.field("imagenAuxilio", &Self::imagenAuxilio);
    type.field("saltarAnimation", &Self::saltarAnimation);
    type.message("Accion", &Self::Accion);
    type.message("CortarAnimacion", &Self::finish);
    type.message("DisparoRecibidoOn", &Self::DisparoRecibidoOn);
    type.message("BocadilloTiro", &Self::BocadilloTiro);
  }

  // Public because PersonaPobladoTiro reads it. finish() sets it, and nothing clears it.
  bool hecho = false;  ///< The scene is over.

private:
  static constexpr Seconds kFirstCry = 0.2s;
  static constexpr Seconds kShortestBlink = 2.5s;
  static constexpr Seconds kLongestBlink = 3.6s;
  static constexpr Seconds kPause = 1.5s;
  static constexpr Seconds kPainTime = 4s;
  // Indexed by the villager's number less one. Five villagers share three bubbles, so 3 and 4 both
  // speak from bubble 2.
  static constexpr int kBubbleOfVillager[] = {0, 1, 2, 2, 0};

  void onCreate() override {
    for (int bubble = 0; bubble < std::ssize(bocadillo); ++bubble) {
      // The period is drawn once for each bubble, so they blink out of step with one another.
      callRepeating(kFirstCry, randomSeconds(kShortestBlink, kLongestBlink), [this, bubble] { blink(bubble); });
    }
  }

  /// The cries go on while the bubble is down, so they come from a source of their own.
  void blink(int index) {
    const Ref<AudioSource> cries[] = {auxilioAudioBocadillo1, auxilioAudioBocadillo2, auxilioAudioBocadillo3};
    // A bubble past the third blinks without a cry.
    if (index < std::ssize(cries)) cries[index]->play(auxilioGrito.pick());
    const ObjectRef bubble = bocadillo[index];
    bubble.isActiveSelf() ? bubble.setActive(false) : show(bubble, imagenAuxilio);
  }

  static void show(ObjectRef bubble, Sprite picture) {
    popUp(bubble);
    bubble.get<SpriteRenderer>().setSprite(picture);
  }

  void say(ObjectRef bubble, int line) {
    show(bubble, (RunState::idioma == kSpanish ? globosSP : globosIN)[line]);
    bubble.get<AudioSource>().play(voices[line]);
  }

  // Raises one flag and clears the other two, so that no earlier pose lingers beside the new one.
  void setPose(Name pose) const {
    for (const Name each : {Name("idle"), Name("conversacion"), Name("sorprendido")}) {
      actorKordoAnimator->setBool(each, each == pose);
    }
  }

  // Unlike villagerTalks() it adds no time for reading, so Accion() puts a pause after it where
  // one is wanted.
  Routine actorTalks(int line) {
    setPose("conversacion");
    say(actorBubble, line);
    co_await wait(3s);
    setPose("idle");
    actorBubble.setActive(false);
  }

  /// The bubble lasts through the pause that follows, so that there is time to read it.
  Routine villagerTalks(int bubble, int line, Seconds time) {
    say(bocadillo[bubble], line);
    // A line given 2 s stays up for 2 + 1.5 = 3.5 s, and the caller needs no pause of its own.
    co_await wait(time + kPause);
    bocadillo[bubble].setActive(false);
  }

  // Uncut, the scene takes about 35 s: 10 s until the blows begin, then 25 s of talk over them.
  Routine Accion() {
    // The cries must end first, or a blink could hide a bubble in the middle of a line.
    cancelCalls();
    setAllActive(bocadillo, false);
    saltarAnimation.setActive(true);
    theHero().tellCamera("OcultarPuntero");
    setPose("idle");
    co_await wait(3s + kPause);
    // Meant for the PobladoManager on the same object, which turns it into a flag of its animator,
    // as it does with Desesperada below.
    object().send("Depre");
    // Two villagers speak at once, so both lines start here without waiting; villagerTalks() would
    // hold the second back until the first was done.
    say(bocadillo[0], 0);
    say(bocadillo[1], 1);
    co_await wait(2s);
    setAllActive(bocadillo, false);
    setPose("sorprendido");
    co_await villagerTalks(2, 2, 2s);

    // Repeats under the rest of the talk until finish() cancels it.
    callRepeating(0s, repeat, [this] { cabezazoAudio->play(); });
    sangrePozo.setActive(true);
    object().send("Desesperada");
    co_await actorTalks(3);
    co_await wait(kPause);
    co_await villagerTalks(1, 4, 2s);
    co_await actorTalks(5);
    co_await wait(kPause);
    co_await villagerTalks(1, 6, 2s);
    co_await actorTalks(7);
    co_await villagerTalks(1, 8, 1.5s);
    co_await actorTalks(9);
    finish();
  }

  void finish() {
    // The end of the scene and the CortarAnimacion message both lead here. Whichever comes second
    // does nothing, so FinPoblado is sent once.
    if (std::exchange(hecho, true)) return;
    // A cut can come in mid-scene, and a routine left running would open the next bubble after all
    // were hidden.
    stopRoutines();
    cancelCalls();
    cabezazoAudio->setEnabled(false);
    setAllActive(bocadillo, false);
    saltarAnimation.setActive(false);
    object().send("FinPoblado");
    theHero().tellCamera("MostrarPuntero");
  }

  void DisparoRecibidoOn() {
    // Each shot starts the 4 s afresh, so the bubbles come down 4 s after the last shot and not
    // the first.
    cancelCall(&PolbladoManagerAccion::DisparoRecibidoOff);
    callLater(kPainTime, &PolbladoManagerAccion::DisparoRecibidoOff);
  }

  void DisparoRecibidoOff() { setAllActive(bocadillo, false); }

  /// `villager` counts from 1.
  void BocadilloTiro(int villager) {
    // Villager 5 reads entry 4 and gets bubble 0, while 0 or 6 is ignored.
    if (villager < 1 || villager > std::ssize(kBubbleOfVillager)) return;
    show(bocadillo[kBubbleOfVillager[villager - 1]],
         (RunState::idioma == kSpanish ? imagenTiroES : imagenTiroIN).pick());
  }

  List<ObjectRef> bocadillo;  // Each has its own sound source, as has the actor's.
  ObjectRef actorBubble, sangrePozo, saltarAnimation;
  List<Sprite> globosSP, globosIN, imagenTiroES, imagenTiroIN;
  Sprite imagenAuxilio;
  List<Sound> voices, auxilioGrito;
  Ref<Animator> actorKordoAnimator;
  Ref<AudioSource> cabezazoAudio;
  Ref<AudioSource> auxilioAudioBocadillo1, auxilioAudioBocadillo2, auxilioAudioBocadillo3;  // The cries of the bubbles.
  Seconds repeat = 0.5s;
};

/// A villager, who minds being shot once the scene is over.
class PersonaPobladoTiro : public Component {
public:
  static void describe(Type<PersonaPobladoTiro>& type) {
    type.message("CaparAccion", [](PersonaPobladoTiro& self) { self.capado = true; });
  }

private:
  static constexpr Seconds kFlinchCue = 0.1s;
  static constexpr Seconds kRecovery = 5s;
  static constexpr Name kVillagers[] = {"Persona 0", "Persona 1", "Persona 2", "Persona 3", "Persona 4"};

  void onTriggerEnter(Collider& other) override {
    const ObjectRef village = object().parent();
    // The bullet is left alone until the scene is over, and also while he is still recovering from
    // the last one.
    if (!other.hasTag(tag::Bullet) || hecho || !village.get<PolbladoManagerAccion>().hecho) return;
    other.object().destroy();
    hecho = true;
    // Only flinch() clears hecho. So once he is capado, the next bullet he takes is destroyed
    // without a reaction, and later ones are left alone.
    if (!capado) start(flinch(village));
  }

  Routine flinch(ObjectRef village) {
    village.send("DisparoRecibidoOn");
    const int count = std::ssize(kVillagers);
    // A name not in the list gives 5, the count; he then has the sound and the jolt but no bubble.
    const int number = static_cast<int>(std::ranges::find(kVillagers, object().name()) - kVillagers);
    if (number < count) {
      village.get<Animator>().setFloat("animacion", static_cast<float>(number));
      // The receiver counts from 1, so Persona 0 goes as 5 while 1 to 4 keep their numbers.
      // Persona 0 and Persona 1 thus both get bubble 0.
      village.send("BocadilloTiro", number == 0 ? count : number);
    }
    get<AudioSource>().play();
    village.get<Animator>().setBool("tiro", true);
    co_await wait(kFlinchCue);
    village.get<Animator>().setBool("tiro", false);
    // 0.1 + 4.9 makes 5 s before he can react again, a second longer than the bubbles last.
    co_await wait(kRecovery - kFlinchCue);
    hecho = false;
  }

  bool hecho = false;
  bool capado = false;  // He has had enough.
};

KORDO_COMPONENT(PolbladoManagerAccion);
KORDO_COMPONENT(PersonaPobladoTiro);

}  // namespace
}  // namespace kordo
