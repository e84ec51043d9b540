// The voiced cinematics of the last mission: the comic that opens it, the General's entrance, and the two endings.
// Each routine is a timetable; the frames' own animations raise the rest of the story as events.
#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/graphics/camera.h"
#include "engine/ui/image.h"
#include "foundation/flow/scene_fade.h"
#include "heavy/bosses/final/boss_cinematics.h"

namespace kordo {
namespace {

// Plays comic-style cinematics as coroutines that switch pictures, speech bubbles and voice clips
// on and off at timed steps. A shared base holds the voice source, the pauses and the sound fade;
// one director drives the General's entrance and both endings, the other the opening comic. A
// director's routine runs one stretch and stops, and an animation event, handed over by a relay
// component, starts the next stretch. The story therefore moves on only when those events arrive,
// and in the expected order. Frames, bubbles and clips are addressed by fixed index, so the order
// of the lists matters.
void showAll(const List<ObjectRef>& objects, std::initializer_list<int> which, bool shown = true) {
  for (const int index : which) objects[index].setActive(shown);
}

void setFrameBool(const List<ObjectRef>& frames, int frame, Name parameter) {
  frames[frame].get<Animator>().setBool(parameter, true);
}

/// What both directors share: a voice that speaks the lines in turn, and a fade of everything at the end.
class VoicedCinematic : public Component {
public:
  static void describe(Type<VoicedCinematic>& type) {
    type.field("camaraInformeIzquierda", &VoicedCinematic::camaraInformeIzquierda);
    type.field("music", &VoicedCinematic::music);
    type.field("shortPause", &VoicedCinematic::shortPause);
    type.field("longPause", &VoicedCinematic::longPause);
  }

protected:
  // Starts the clip, then resumes the caller after the clip's own length, so an awaited line holds
  // up the timetable until it has been spoken. The wait is a timer and does not watch the source.
  Routine say(const List<Sound>& clips, int line) {
    _voices->play(clips[line]);
    co_await wait(clips[line].length());
  }

  // Returns at once. Callers use it when the timing is not simply the clip's length, as for the
  // line that is cut in half or the one that runs under the countdown.
  void playClip(const List<Sound>& clips, int line) { _voices->play(clips[line]); }

  /// A panel of the reel: its picture and its line come up, the line is spoken, the picture settles, a short pause.
  /// A reel's lines and its voice's clips go by the same numbers.
  Routine panel(const List<ObjectRef>& frames, int frame, const List<ObjectRef>& lines, const List<Sound>& clips,
                int line) {
    // The lists are held by reference across the waits, so they must be members that outlive the
    // routine. The bubble is still up on return; the caller takes it down, through nextLine or by
    // hand.
    showAll(frames, {frame});
    showAll(lines, {line});
    co_await say(clips, line);
    setFrameBool(frames, frame, "Idle");
    co_await wait(shortPause);
  }

  /// The next line in the place of the one before it, spoken.
  Routine nextLine(const List<ObjectRef>& lines, const List<Sound>& clips, int line) {
    lines[line - 1].setActive(false);
    showAll(lines, {line});
    co_await say(clips, line);
  }

  /// Music and voices fade out together, a full volume in a second.
  void fadeSound() {
    if (music->volume() <= 0) return;
    // Dropping by the frame's length keeps the pace the same at any frame rate: with frames of
    // 0.02 s, music at 0.46 needs about 23 of them.
    const float drop = frameSeconds();
    music->setVolume(music->volume() - drop);
    _voices->setVolume(_voices->volume() - drop);
  }

  ObjectRef camaraInformeIzquierda;
  Ref<AudioSource> music;
  Seconds shortPause = 1s;
  Seconds longPause = 3.5s;
  // This and _sceneFade are not described fields. Each director fills them in, in onEnable or
  // onCreate, and they must be set before a routine starts.
  Ref<AudioSource> _voices;
  SceneFade* _sceneFade = nullptr;
};

/// The director of the General's entrance and of the ending, on the camera that films them.
class InformeMision6 : public VoicedCinematic, public BossCinematics {
public:
  static void describe(Type<InformeMision6>& type) {
    using Self = InformeMision6;
    type.inherit<VoicedCinematic>();
    type.field("siguienteEscena", &Self::siguienteEscena);
    type.field("telefono", &Self::telefono);
    type.field("coronelMovil", &Self::coronelMovil);
    type.field("bocadilloRing", &Self::bocadilloRing);
    type.field("apagar", &Self::apagar);
    type.field("introA", &Self::introA);
    type.field("outroA", &Self::outroA);
    type.field("outroB", &Self::outroB);
    type.field("musicClips", &Self::musicClips);
    type.field("_musicVolume", &Self::_musicVolume);
    type.field("selectedOutro", &Self::selectedOutro);
    type.field("framesIntroA", &Self::framesIntroA);
    type.field("audioIntroA", &Self::audioIntroA);
    type.field("dialogueIntroA", &Self::dialogueIntroA);
    type.field("framesOutroA", &Self::framesOutroA);
    type.field("audioOutroA", &Self::audioOutroA);
    type.field("dialogueOutroA", &Self::dialogueOutroA);
    type.field("sprMissile", &Self::sprMissile);
    type.field("framesOutroB", &Self::framesOutroB);
    type.field("audioOutroB", &Self::audioOutroB);
    type.field("dialogueOutroB", &Self::dialogueOutroB);
    type.field("bossController", &Self::bossController);
    type.message("BossDefeated", &Self::BossDefeated);
    type.message("KordoPhone", &Self::KordoPhone);
  }

  // IntroA() covers only the first stretch and ends on a paused line. ShowDialogue, LaunchMissile
  // and EndIntroA carry the story on from there, and the last of them gives the view back to the
  // scene.
  void StartIntroA() override {
    SwitchOffSceneObj(true);
    introA.setActive(true);
    start(IntroA());
  }

  // Only kOutroB picks the second ending. Any other name, even one that onCreate has logged as an
  // error, plays Outro A.
  void StartOutro() override {
    SwitchOffSceneObj(true);
    if (selectedOutro == kOutroB) {
      outroB.setActive(true);
      start(OutroB());
    } else {
      outroA.setActive(true);
      start(OutroA());
    }
  }

  AudioSource* cinematicMusic() override { return music.get(); }

  // Intro A's events.

  void ShowDialogue() {
    // Picks up clip 7 where IntroA paused it; finishFrameFive then times the half that is left.
    _voices->resume();
    start(finishFrameFive());
  }

  void LaunchMissile() {
    // Frame 6 is switched on at the end of finishFrameFive, so this event belongs after that
    // routine has finished.
    setFrameBool(framesIntroA, 6, "Idle");
    dialogueIntroA[5].setActive(false);
    showAll(framesIntroA, {7, 8});
    start(missileAway());
  }

  void EndIntroA() {
    _audioOff = true;
    start(EndIntroAFade());
  }

  // Outro A's events.

  void PlayExplosion() {
    // The fade started below reaches only the music and the voices. Sources that sit on frames are
    // separate, so frame 4's is stopped by hand, and the explosion on frame 8 plays outside the
    // fade.
    framesOutroA[4].get<AudioSource>().stop();
    _audioOff = true;
    showAll(framesOutroA, {4, 5, 6, 7}, false);
    setFrameBool(framesOutroA, 8, "Animate");
  }

  void PlayExplosionFX() { framesOutroA[8].get<AudioSource>().play(); }
  void ShowBoom() { framesOutroA[9].setActive(true); }

  void EndBlank() {
    showAll(framesOutroA, {8, 9}, false);
    framesOutroA[10].setActive(true);
  }

  // Outro B's event.

  void ColonelShouts() {
    _colonelMovilAnimator->setBool("hablar", true);
    dialogueOutroB[4].setActive(true);
    // Started without waiting, since KordoAtCamera does the waiting. Bubble 4 and the talking
    // animation last through clip 4 and clip 5.
    playClip(audioOutroB, 4);
    start(KordoAtCamera());
  }

  void EndOutro() {
    _sceneFade->FadeOut(SceneFade::kWithLoadingPicture);
    _audioOff = true;
    logWarning("Audio off");
    start(leave());
  }

private:
  static constexpr Name kOutroA = "OutroA";
  static constexpr Name kOutroB = "OutroB";
  static constexpr Seconds kRingPeriod = 1.5s;
  static constexpr Seconds kCountdownStep = 1s;

  void onCreate() override {
    if (selectedOutro != kOutroA && selectedOutro != kOutroB) logError("selectedOutro is OutroA or OutroB");
  }

  // The routines and event handlers rely on the references taken here, so the component must have
  // been enabled before any of them runs. Each enabling also clears the ring and fade flags and
  // puts both volumes back.
  void onEnable() override {
    _sceneFade = &SceneFade::find();
    _phoneAnimator = telefono.find<Animator>();
    _colonelMovilAnimator = coronelMovil.find<Animator>();
    _voices = get<AudioSource>();
    _ring = _audioOff = false;
    music->setVolume(_musicVolume);
    _voices->setVolume(1);
  }

  void onFrame() override {
    if (_audioOff) fadeSound();
  }

  // Here "on" means the cinematic view: the objects in apagar go off while this camera and
  // camaraInformeIzquierda come on. Earlier states are not remembered, so passing false switches
  // on every object in apagar, including one that was off before.
  void SwitchOffSceneObj(bool on) {
    for (const ObjectRef& each : apagar) each.setActive(!on);
    get<Camera>().setEnabled(on);
    camaraInformeIzquierda.setActive(on);
  }

  void BossDefeated() {
    bossController.send("PlayCinematic");
    music->stop();
    music->play(musicClips[1]);
  }

  void KordoPhone() {
    // Each call flips the state and books the next call, so the phone alternates between ringing
    // and silence. From a fresh start it rings at 0 s, falls silent at 1.5 s and rings again at 3
    // s.
    _ring = !_ring;
    telefono.setActive(true);
    callLater(kRingPeriod, &InformeMision6::KordoPhone);
    _phoneAnimator->setBool("ring", _ring);
    bocadilloRing.setActive(_ring);
    if (_ring) {
      telefono.get<AudioSource>().play();
    } else {
      telefono.get<AudioSource>().stop();
    }
  }

  void ring() {
    telefono.setActive(true);
    KordoPhone();
  }

  void answer() {
    // Without this the phone would go on by itself: picked up after the 3.5 s pause, it still has
    // a call booked for 4.5 s. The phone object stays visible; only its ringing ends.
    cancelCall(&InformeMision6::KordoPhone);
    telefono.get<AudioSource>().stop();
    _phoneAnimator->setBool("ring", false);
    bocadilloRing.setActive(false);
    coronelMovil.setActive(true);
  }

  Routine IntroA() {
    const List<ObjectRef>& frame = framesIntroA;
    const List<ObjectRef>& dialogue = dialogueIntroA;
    co_await panel(frame, 0, dialogue, audioIntroA, 0);
    showAll(frame, {1});
    co_await nextLine(dialogue, audioIntroA, 1);
    co_await wait(shortPause);
    // Bubble 1 stays up beside bubble 2, which is why nextLine is not used here; the two are taken
    // down together below.
    showAll(dialogue, {2});
    co_await say(audioIntroA, 2);
    setFrameBool(frame, 1, "Idle");
    co_await wait(shortPause);
    showAll(dialogue, {1, 2}, false);
    co_await panel(frame, 2, dialogue, audioIntroA, 3);
    dialogue[3].setActive(false);
    showAll(frame, {3, 4});
    showAll(dialogue, {4});
    co_await say(audioIntroA, 4);
    setFrameBool(frame, 3, "Front");
    setFrameBool(frame, 4, "Move");
    // From here the clips run ahead of the bubbles. Clips 4, 5 and 6 are all spoken over bubble 4,
    // so bubble 5 goes with clip 7 and bubble 6 with clip 8, and the helpers that use one number
    // for both no longer fit.
    co_await say(audioIntroA, 5);
    playClip(audioIntroA, 6);
    co_await wait(longPause);
    setFrameBool(frame, 3, "Idle");
    dialogue[4].setActive(false);
    // Frames 0 to 4 have been piling up until now; the whole list is cleared so that frame 5
    // stands alone.
    for (const ObjectRef& each : frame) each.setActive(false);
    showAll(frame, {5});
    showAll(dialogue, {5});
    playClip(audioIntroA, 7);
    co_await wait(audioIntroA[7].length() / 2);
    _voices->pause();  // The line is cut off; the frame's animation takes it up again.
  }

  Routine finishFrameFive() {
    // The source still holds the clip that IntroA paused at its midpoint. For a clip of 6 s, that
    // routine waited 3 s and this one waits the other 3 s.
    co_await wait(_voices->clip().length() / 2);
    framesIntroA[5].get<AudioSource>().stop();
    setFrameBool(framesIntroA, 5, "Idle");
    framesIntroA[6].setActive(true);
  }

  Routine missileAway() {
    co_await wait(longPause);
    showAll(framesIntroA, {9, 10});
    showAll(dialogueIntroA, {6});
    co_await say(audioIntroA, 8);
    setFrameBool(framesIntroA, 9, "Idle");
    dialogueIntroA[6].setActive(false);
    framesIntroA[11].setActive(true);
  }

  Routine EndIntroAFade() {
    _sceneFade->FadeOut(SceneFade::kPlainBlack);
    co_await wait(longPause);
    // The change from comic to scene is made between the fade out and the fade in, so that the
    // swap is not seen.
    for (const ObjectRef& each : framesIntroA) each.setActive(false);
    introA.setActive(false);
    SwitchOffSceneObj(false);
    _sceneFade->FadeIn();
    bossController.send("ShowBossTitle");
    co_await wait(longPause);
  }

  Routine OutroA() {
    const List<ObjectRef>& frame = framesOutroA;
    const List<ObjectRef>& dialogue = dialogueOutroA;
    co_await panel(frame, 0, dialogue, audioOutroA, 0);
    showAll(frame, {1});
    co_await nextLine(dialogue, audioOutroA, 1);
    ring();
    co_await wait(longPause);
    answer();
    setFrameBool(frame, 1, "Idle");
    _colonelMovilAnimator->setBool("hablar", true);
    co_await nextLine(dialogue, audioOutroA, 2);
    _colonelMovilAnimator->setBool("hablar", false);
    co_await wait(shortPause);
    dialogue[2].setActive(false);
    co_await panel(frame, 2, dialogue, audioOutroA, 3);
    dialogue[3].setActive(false);
    showAll(frame, {3});
    showAll(dialogue, {4});
    co_await say(audioOutroA, 4);
    dialogue[4].setActive(false);
    showAll(frame, {0, 1, 2, 3}, false);
    // answer() leaves the phone showing, so it is put away here with the frames it belonged to.
    telefono.setActive(false);
    showAll(frame, {4, 5});
    showAll(dialogue, {5});
    playClip(audioOutroA, 5);
    // The countdown: its pictures one a second, the last with the final line.
    for (int index = 1;; ++index) {
      if (index >= sprMissile.count()) {
        co_await say(audioOutroA, 6);
        break;
      }
      co_await wait(kCountdownStep);
      dialogue[5].get<Image>().setSprite(sprMissile[index]);
    }
    dialogue[5].setActive(false);
    // Frame 8 is already on here, but its "Animate" flag is set only by PlayExplosion, the event
    // that continues this ending.
    showAll(frame, {6, 7, 8});
    co_await wait(longPause);
    setFrameBool(frame, 6, "Idle");
    setFrameBool(frame, 7, "Animate");
  }

  Routine OutroB() {
    const List<ObjectRef>& frame = framesOutroB;
    const List<ObjectRef>& dialogue = dialogueOutroB;
    ring();
    co_await wait(longPause);
    answer();
    co_await panel(frame, 0, dialogue, audioOutroB, 0);
    _colonelMovilAnimator->setBool("hablar", true);
    co_await nextLine(dialogue, audioOutroB, 1);
    _colonelMovilAnimator->setBool("hablar", false);
    co_await wait(shortPause);
    showAll(frame, {1});
    co_await nextLine(dialogue, audioOutroB, 2);
    co_await wait(shortPause);
    co_await nextLine(dialogue, audioOutroB, 3);
    setFrameBool(frame, 1, "Idle");
    co_await wait(shortPause);
    dialogue[3].setActive(false);
    // The timetable leaves off with frame 2 showing; ColonelShouts brings up the next bubble and
    // the last two clips.
    showAll(frame, {2});
    co_await wait(shortPause);
  }

  Routine KordoAtCamera() {
    // Clip 4 was started by ColonelShouts just before this routine, so its length is waited out
    // before clip 5 goes to the same source.
    co_await wait(audioOutroB[4].length());
    co_await say(audioOutroB, 5);
    _colonelMovilAnimator->setBool("hablar", false);
    co_await wait(shortPause);
    dialogueOutroB[4].setActive(false);
    showAll(framesOutroB, {3, 4});
    setFrameBool(framesOutroB, 3, "Nice");
  }

  Routine leave() {
    // The load is held back for the length of the fade, so the picture is gone before the scene
    // changes.
    co_await wait(SceneFade::kDuration);
    loadSceneAsync(siguienteEscena);
  }

  SceneName siguienteEscena;
  ObjectRef telefono;
  ObjectRef coronelMovil;
  ObjectRef bocadilloRing;
  List<ObjectRef> apagar;
  ObjectRef introA;
  ObjectRef outroA;
  ObjectRef outroB;
  List<Sound> musicClips;
  float _musicVolume = 0.46f;
  Name selectedOutro = kOutroA;
  List<ObjectRef> framesIntroA;
  List<Sound> audioIntroA;
  List<ObjectRef> dialogueIntroA;
  List<ObjectRef> framesOutroA;
  List<Sound> audioOutroA;
  List<ObjectRef> dialogueOutroA;
  List<Sprite> sprMissile;
  List<ObjectRef> framesOutroB;
  List<Sound> audioOutroB;
  List<ObjectRef> dialogueOutroB;
  ObjectRef bossController;
  Ref<Animator> _phoneAnimator;
  Ref<Animator> _colonelMovilAnimator;
  bool _ring = false;
  bool _audioOff = false;
};

/// The comic that opens the last mission, in its own scene.
class IntroMision6 : public VoicedCinematic {
public:
  static void describe(Type<IntroMision6>& type) {
    type.inherit<VoicedCinematic>();
    type.field("nextScene", &IntroMision6::nextScene);
    type.field("framesIntro", &IntroMision6::framesIntro);
    type.field("audioIntro", &IntroMision6::audioIntro);
    type.field("dialogueIntro", &IntroMision6::dialogueIntro);
    type.message("IntroAccion", &IntroMision6::IntroAccion);
  }

  // onCreate shows frame 0 and nothing more, so the comic rests on that frame until this is
  // called.
  void Next() { start(secondHalf()); }

private:
  static constexpr float kMusicUnderVoices = 0.3f;

  void onCreate() override {
    _sceneFade = &SceneFade::find();
    _voices = get<AudioSource>();
    audioOff = false;
    _sceneFade->object().send("FadeIn", SceneFade::kWithLoadingPicture);
    camaraInformeIzquierda.setActive(true);
    IntroAccion();
  }

  void onFrame() override {
    if (audioOff && _voices->volume() > 0) fadeSound();
  }

  void IntroAccion() { framesIntro[0].setActive(true); }

  Routine secondHalf() {
    framesIntro[0].setActive(false);
    framesIntro[1].setActive(true);
    // This one bubble stays up through both clips; only the frames change between them.
    dialogueIntro[0].setActive(true);
    music->setVolume(kMusicUnderVoices);
    co_await say(audioIntro, 0);
    framesIntro[2].setActive(true);
    co_await say(audioIntro, 1);
    setFrameBool(framesIntro, 1, "Idle");
    co_await wait(shortPause);
    _sceneFade->FadeOut(SceneFade::kWithLoadingPicture);
    // Unlike leave(), nothing is awaited here: the load begins in the same step as the fade, and
    // raising audioOff lets onFrame lower the sound meanwhile.
    loadSceneAsync(nextScene);
    audioOff = true;
  }

  SceneName nextScene;
  List<ObjectRef> framesIntro;
  List<Sound> audioIntro;
  List<ObjectRef> dialogueIntro;
  bool audioOff = false;
};

/// Sits on an animated frame of these cinematics and hands its animation's events to whoever directs them.
class AnimationEventsController : public Component {
public:
  static void describe(Type<AnimationEventsController>& type) {
    using Self = AnimationEventsController;
    // A frame belongs to one director or the other, so both references are optional, and an event
    // whose director is not set is ignored.
    type.field("endMission6", &Self::endMission6, optional);
    type.field("endIntroMission6", &Self::endIntroMission6, optional);
    relay<&InformeMision6::ShowDialogue>(type, "ShowDialogue");
    relay<&InformeMision6::LaunchMissile>(type, "LaunchMissile");
    relay<&InformeMision6::EndIntroA>(type, "EndIntroA");
    relay<&InformeMision6::PlayExplosion>(type, "PlayExplosion");
    relay<&InformeMision6::ShowBoom>(type, "ShowBoom");
    relay<&InformeMision6::EndBlank>(type, "EndBlank");
    relay<&InformeMision6::PlayExplosionFX>(type, "PlayExplosionFX");
    relay<&InformeMision6::ColonelShouts>(type, "ColonelShouts");
    relay<&InformeMision6::EndOutro>(type, "EndOutro");
    type.message("Next", [](Self& self) {
      if (self.endIntroMission6) self.endIntroMission6->Next();
    });
    type.message("PlayFX", [](Self& self) { self.get<AudioSource>().play(); });
    type.message("PlayLoopFX", [](Self& self) {
      // A looping animation raises its event on every pass. The exchange returns the old flag, so
      // only the first pass starts the source, and the flag is never lowered again.
      if (!std::exchange(self._playing, true)) self.get<AudioSource>().play();
    });
  }

private:
  template <auto kMethod>
  static void relay(Type<AnimationEventsController>& type, Name name) {
    // The method is a template argument, so the lambda captures nothing and the unary plus can
    // turn it into a plain function pointer. The methods relayed this way have to be public in
    // InformeMision6.
    type.message(
        name, +[](AnimationEventsController& self) {
          if (self.endMission6) (self.endMission6.get()->*kMethod)();
        });
  }

  Ref<InformeMision6> endMission6;
  Ref<IntroMision6> endIntroMission6;
  bool _playing = false;
};

KORDO_COMPONENT(InformeMision6);
KORDO_COMPONENT(IntroMision6);
KORDO_COMPONENT(AnimationEventsController);

}  // namespace
}  // namespace kordo
