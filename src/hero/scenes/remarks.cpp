/*
 * Answers messages by showing Kordo's speech bubbles, and plays two longer acts that take control
 * from him. Timed bubbles go through say, which turns one on and books its switching off; sayAlone
 * first clears the bubbles it must not share the screen with. The two acts take a Hold on the
 * hero, drive pose and bubble together through act, and give the same Hold back when they end.
 */
#include "engine/animation/animator.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/ui/texts.h"
#include "foundation/switches.h"
#include "hero/body/hero.h"

namespace kordo {
namespace {

/// What Kordo says in speech bubbles, and the two remarks that he stops for: the tantrum and the fishing break.
class HeroRemarks : public HeroPart {
public:
  static void describe(Type<HeroRemarks>& type) {
    using Self = HeroRemarks;
    type.field("bocadilloVenga", &Self::bocadilloVenga);
    type.field("miedo", &Self::miedo);
    type.field("deVerdad", &Self::deVerdad);
    type.field("respawn", &Self::respawn);
    type.field("queja", &Self::queja);
    type.field("pesca", &Self::pesca);
    type.field("sorpresa", &Self::sorpresa);
    type.field("interrogante", &Self::interrogante);
    type.field("bocadilloKordoGuapo", &Self::bocadilloKordoGuapo);
    type.field("BocadilloGallinaPollo", &Self::BocadilloGallinaPollo);

    // These two clear other bubbles before they speak. Respawn uses plain say, so a bubble that is
    // already up stays beside it.
    type.message("Miedo", [](Self& self) { self.sayAlone(self.miedo, kBrief); });
    type.message("DeVerdad", [](Self& self) { self.sayAlone(self.deVerdad, kLong); });
    type.message("Respawn", [](Self& self) { self.say(self.respawn, kBrief); });
    type.message("Sorpresa", &Self::Sorpresa);
    type.message("SorpresaRandom", &Self::SorpresaRandom);
    type.message("Interrogante", &Self::Interrogante);
    type.message("BocadilloKordoGuapo", &Self::BocadilloKordoGuapo);
    type.message("GallinaPollo", &Self::GallinaPollo);
    type.message("QuejaPlayer", &Self::QuejaPlayer);
    type.message("Pescando", &Self::Pescando);
    type.message("FinPesca", &Self::FinPesca);

    type.message("MiedoOff", [](Self& self) { self.miedo.setActive(false); });
    type.message("DeVerdadOff", [](Self& self) { self.deVerdad.setActive(false); });
    type.message("RespawnOff", [](Self& self) { self.respawn.setActive(false); });
    // Clears the whole list, so the sender need not know which one was picked.
    type.message("SorpresaOff", [](Self& self) { setAllActive(self.sorpresa, false); });
    type.message("InterroganteOff", [](Self& self) { self.interrogante.setActive(false); });
    type.message("BocadilloKordoGuapoOff", [](Self& self) { self.bocadilloKordoGuapo.setActive(false); });
  }

private:
  static constexpr Seconds kBrief = 2s;
  static constexpr Seconds kLong = 5s;
  static constexpr Seconds kPuzzlement = 3s;
  static constexpr Seconds kVanity = 2.5s;
  static constexpr Seconds kIntakeOfBreath = 0.1s;
  static constexpr Seconds kFishingTime = 10s;

  void onCreate() override { say(bocadilloVenga, kBrief); }

  void say(ObjectRef bubble, Seconds time) {
    bubble.setActive(true);
    callLater(time, [bubble] { bubble.setActive(false); });
  }

  void sayAlone(ObjectRef bubble, Seconds time) {
    // The bubble passed in is itself one of these, so the clearing must come before say; the other
    // way round it would vanish at once.
    setAllActive({miedo, deVerdad, respawn}, false);
    setAllActive(sorpresa, false);
    say(bubble, time);
  }

  // Repeats the last pick of SorpresaRandom, or shows the first entry if there has been none.
  void Sorpresa() { sayAlone(sorpresa[sorpresaObjeto], kBrief); }

  void SorpresaRandom() {
    sorpresaObjeto = randomInt(0, sorpresa.count());
    Sorpresa();
  }

  // This and BocadilloKordoGuapo give way to each other: whichever bubble is up first stays, and
  // the later request is dropped, not queued.
  void Interrogante() {
    if (!side().dead && !bocadilloKordoGuapo.isActive()) say(interrogante, kPuzzlement);
  }

  void BocadilloKordoGuapo() {
    if (!interrogante.isActive()) say(bocadilloKordoGuapo, kVanity);
  }

  void GallinaPollo() {
    if (!side().dead) BocadilloGallinaPollo.setActive(true);
  }

  // Lasts 5.1 seconds: 0.1 before the pose and 5 with it. The end undoes the start in reverse,
  // with the Hold last, so control comes back only once pose and bubble are gone.
  Routine QuejaPlayer() {
    hero().suspend(Hold::Complaint);
    hero().ResetAxis();
    for (const Name action : {Name("lanzarGranada"), Name("caida"), Name("sleep")}) animator().setBool(action, false);
    hero().standIdle();
    hero().rifle.send("VengaTrue");
    co_await wait(kIntakeOfBreath);
    act("queja", queja, true);
    co_await wait(kLong);
    act("queja", queja, false);
    hero().rifle.send("VengaFalse");
    hero().resume(Hold::Complaint);
  }

  // The seize here is paired with the release in FinPesca, which comes by timer after ten seconds
  // or sooner as a message.
  void Pescando() {
    hero().seize(Hold::Fishing);
    act("pesca", pesca, true);
    hero().showFace("alegre");
    callLater(kFishingTime, &HeroRemarks::FinPesca);
  }

  void FinPesca() {
    act("pesca", pesca, false);
    hero().showFace("normal");
    hero().release(Hold::Fishing);
  }

  // Keeps idle the opposite of the pose: starting queja sets queja true and idle false, and ending
  // it swaps them.
  void act(Name pose, ObjectRef bubble, bool acting) {
    animator().setBool(pose, acting);
    animator().setBool("idle", !acting);
    bubble.setActive(acting);
  }

  ObjectRef bocadilloVenga, miedo, deVerdad, respawn, queja, pesca;
  ObjectRef interrogante, bocadilloKordoGuapo, BocadilloGallinaPollo;
  List<ObjectRef> sorpresa;
  int sorpresaObjeto = 0;
};

/// A bubble that shows its line in the player's language.
class SpeechBubble : public Component {
public:
  static void describe(Type<SpeechBubble>& type) {
    type.field("lines", &SpeechBubble::lines);
    type.shorthand("lines");
  }

private:
  // Picked at each enabling rather than once at creation, so a change of language shows the next
  // time.
  void onEnable() override { sprite().setSprite(inCurrentLanguage(lines)); }

  List<Sprite> lines;
};

KORDO_COMPONENT(HeroRemarks);
KORDO_COMPONENT(SpeechBubble);

}  // namespace
}  // namespace kordo
