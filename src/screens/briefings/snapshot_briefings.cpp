/*
 * Runs canvas briefings as coroutines. The base class prepares the scene in onCreate and starts
 * play, which each briefing defines; it also lends them the flash, the moving mouth and the
 * closing fade that loads the next scene. The longer briefing awaits its stages one after another,
 * so their order in play is the order on screen, and the shorter one waits briefly and leaves.
 */
#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/ui/image.h"
#include "foundation/flow/scene_fade.h"
#include "foundation/state/run_state.h"
#include "foundation/state/weapon_state.h"
#include "foundation/switches.h"
#include "foundation/tags.h"

namespace kordo {
namespace {

/// A briefing on a canvas, in which Kordo talks and takes photographs.
class SnapshotBriefing : public Component {
public:
  static void describe(Type<SnapshotBriefing>& type) {
    type.field("proximaEscena", &SnapshotBriefing::proximaEscena);
    type.field("flash", &SnapshotBriefing::flash);
    type.field("kordoHabla", &SnapshotBriefing::kordoHabla);
    type.message("FlashFalse", &SnapshotBriefing::FlashFalse);
    type.message("KordoHabla", &SnapshotBriefing::KordoHabla);
  }

protected:
  virtual Routine play() = 0;

  // Flips the mouth, so calling it at a steady interval makes Kordo appear to talk.
  void KordoHabla() { setMouthOpen(!habla); }

  void setMouthOpen(bool open) {
    habla = open;
    kordoHabla.setActive(habla);
  }

  // Returns at once; the flash goes out 0.1 s later by a timer, while the caller carries on.
  void fireFlash() {
    flash.setActive(true);
    callLater(kFlashTime, &SnapshotBriefing::FlashFalse);
  }

  // Waits out the fade before loading, so the change of scene is hidden. A derived play awaits
  // this as its last step.
  Routine leave() {
    SceneFade::find().FadeOut();
    co_await wait(SceneFade::kDuration);
    Cargar();
  }

  void Cargar() { loadSceneAsync(proximaEscena); }

private:
  static constexpr Seconds kFlashTime = 0.1s;

  // The pointer message and the cleared shooting flag come before play, so they hold from the
  // first moment of the briefing.
  void onCreate() override {
    findByTag(tag::MainCamera).send("OcultarPuntero");
    WeaponState::_clickDisparoActive = false;
    start(play());
  }

  void FlashFalse() { flash.setActive(false); }

  SceneName proximaEscena;
  ObjectRef flash;
  ObjectRef kordoHabla;
  bool habla = false;
};

/// The call after mission 2: Kordo poses with the robot while the enemy creeps up on him.
class InformeNivel2Manager : public SnapshotBriefing {
public:
  static void describe(Type<InformeNivel2Manager>& type) {
    using Self = InformeNivel2Manager;
    type.inherit<SnapshotBriefing>();
    type.field("viñetaKordo", &Self::viñetaKordo);
    type.field("SpriteViñetaKordo", &Self::SpriteViñetaKordo);
    type.field("robot", &Self::robot);
    type.field("kordo", &Self::kordo);
    type.field("spriteKordoFoto", &Self::spriteKordoFoto);
    type.field("kordoPhone", &Self::kordoPhone);
    type.field("coronel", &Self::coronel);
    type.field("llamadaEntrante", &Self::llamadaEntrante);
    type.field("kordoCapturado", &Self::kordoCapturado);
    type.field("bocadilloKordo", &Self::bocadilloKordo);
    type.field("bocadilloCoronel", &Self::bocadilloCoronel);
    type.field("foto", &Self::foto);
    type.field("spriteKordoSP", &Self::spriteKordoSP);
    type.field("spriteKordoIN", &Self::spriteKordoIN);
    type.field("spriteCoronelSP", &Self::spriteCoronelSP);
    type.field("spriteCoronelIN", &Self::spriteCoronelIN);
    type.field("voice", &Self::voice);
    type.field("kordoLines", &Self::kordoLines);
    type.field("colonelLines", &Self::colonelLines);
    type.message("Cargar", &Self::Cargar);
  }

private:
  // Each line stays up this long whatever the length of its recording.
  static constexpr Seconds kLineTime = 2s;
  static constexpr Seconds kBeat = 1s;
  static constexpr Seconds kCrossFade = 1s;
  static constexpr Seconds kMouthPeriod = 0.2s;

  // The language's pictures must be chosen before converse, because kordoSays and colonelSays
  // index these lists. Leaving comes last, after every stage has finished.
  Routine play() override {
    const bool spanish = RunState::idioma == kSpanish;
    spriteKordo = spanish ? spriteKordoSP : spriteKordoIN;
    spriteCoronel = spanish ? spriteCoronelSP : spriteCoronelIN;
    SceneFade::find().FadeIn();
    co_await ring();
    co_await converse();
    co_await takePhotographs();
    co_await getCaught();
    co_await leave();
  }

  // The phone vibrates for 3 s twice with 2 s between, so the call is taken 10 s after the stage
  // begins. The notice of the call is removed just before the pictures fade in.
  Routine ring() {
    co_await wait(2s);
    llamadaEntrante.get<Animator>().setEnabled(true);
    co_await vibrate();
    co_await wait(2s);
    co_await vibrate();
    setAllActive({robot->object(), viñetaKordo->object(), coronel}, true);
    llamadaEntrante.setActive(false);
    co_await crossFade(viñetaKordo, robot, 1);
  }

  Routine vibrate() {
    kordoPhone.get<Animator>().setBool("vibra", true);
    co_await wait(3s);
    kordoPhone.get<Animator>().setBool("vibra", false);
  }

  Routine converse() {
    co_await kordoSays(0);
    for (const int line : {0, 1}) {
      co_await colonelSays(line, "habla");
      co_await wait(kBeat);
    }
    co_await kordoSays(1);
    co_await colonelSays(2, "buff");
    co_await colonelSays(3, "habla");
    co_await wait(kBeat);
  }

  // Both pictures are faded out before their sprites are swapped and then faded in again, so the
  // change itself is not seen.
  Routine takePhotographs() {
    co_await crossFade(viñetaKordo, kordo, 0);
    viñetaKordo->setSprite(SpriteViñetaKordo);
    kordo->setSprite(spriteKordoFoto);
    co_await crossFade(viñetaKordo, kordo, 1);
    co_await photograph(0);
    co_await photograph(1);
    co_await colonelSays(4, "habla");
    co_await photograph(2);
    co_await wait(kBeat);
  }

  // Takes 3 s in all: the flash, 2 s of waiting, then the photograph and a beat. Photographs are
  // not hidden again, so they gather on the canvas; foto needs at least three entries.
  Routine photograph(int index) {
    fireFlash();
    co_await wait(2s);
    foto[index].setActive(true);
    co_await wait(kBeat);
  }

  Routine getCaught() {
    // Both moods are left on to the end. That is why the line goes through showLine directly:
    // colonelSays would clear its manner afterwards.
    for (const Name mood : {Name("sorpresa"), Name("buff")}) coronel.get<Animator>().setBool(mood, true);
    co_await showLine(bocadilloCoronel, spriteCoronel[5], colonelLines[5]);
    co_await wait(kBeat);
    co_await crossFade(viñetaKordo, kordo, 0);
    // Only the panel returns; the posing Kordo stays faded out. This fade is not awaited, so the
    // captured Kordo appears as it begins, and the 3 s wait covers its single second.
    viñetaKordo->fadeTo(1, kCrossFade);
    kordoCapturado.setActive(true);
    co_await wait(3s);
  }

  // The mouth flips every 0.2 s while the line is up. It may be open when the flipping stops, so
  // it is closed explicitly before the beat.
  Routine kordoSays(int line) {
    const TaskId chatter = callRepeating(0s, kMouthPeriod, [this] { KordoHabla(); });
    co_await showLine(bocadilloKordo, spriteKordo[line], kordoLines[line]);
    stop(chatter);
    setMouthOpen(false);
    co_await wait(kBeat);
  }

  // The manner names the animator flag that is on for just this line, such as habla or buff.
  Routine colonelSays(int line, Name manner) {
    coronel.get<Animator>().setBool(manner, true);
    co_await showLine(bocadilloCoronel, spriteCoronel[line], colonelLines[line]);
    coronel.get<Animator>().setBool(manner, false);
  }

  Routine showLine(ObjectRef bubble, Sprite lettered, Sound spoken) {
    bubble.get<Image>().setSprite(lettered);
    bubble.setActive(true);
    voice->play(spoken);
    co_await wait(kLineTime);
    bubble.setActive(false);
  }

  // Fades both images the same way, together, despite the two roles in the parameters. Each is
  // first set to the opposite end: an opacity of 1 starts from 0, and 0 starts from 1. It is meant
  // for those two values; 0.5 would start and end at 0.5. One wait suffices because the fades run
  // side by side.
  static Routine crossFade(Ref<Image> back, Ref<Image> front, float opacity) {
    for (const Ref<Image>& image : {back, front}) {
      image->setOpacity(1 - opacity);
      image->fadeTo(opacity, kCrossFade);
    }
    co_await wait(kCrossFade);
  }

  Ref<Image> viñetaKordo, robot, kordo;
  Sprite SpriteViñetaKordo, spriteKordoFoto;
  ObjectRef kordoPhone, coronel, llamadaEntrante, kordoCapturado, bocadilloKordo, bocadilloCoronel;
  List<ObjectRef> foto;
  // spriteKordo and, below, spriteCoronel are not linked in the scene; play copies the chosen
  // language into them.
  List<Sprite> spriteKordoSP, spriteKordoIN, spriteKordo;
  List<Sprite> spriteCoronelSP, spriteCoronelIN, spriteCoronel;
  Ref<AudioSource> voice;
  List<Sound> kordoLines, colonelLines;
};

/// A briefing that is only a glimpse of a picture.
class InformeMision3 : public SnapshotBriefing {
public:
  static void describe(Type<InformeMision3>& type) {
    type.inherit<SnapshotBriefing>();
    // The message goes straight to Cargar, so the next scene loads without the fade that leave
    // would give.
    type.message("FinInforme", &InformeMision3::Cargar);
  }

private:
  static constexpr Seconds kGlimpse = 2s;

  Routine play() override {
    co_await wait(kGlimpse);
    logWarning("Should hide time screen");
    co_await leave();
  }
};

KORDO_COMPONENT(InformeNivel2Manager);
KORDO_COMPONENT(InformeMision3);

}  // namespace
}  // namespace kordo
