/*
 * Plays sources through a device that only remembers the voices it was last given, so that tests
 * can read their gain, pan and position. Voices reach the device during a step, so each check of
 * them follows step() or advance(). Whether a source is playing is the source's own affair and
 * holds without any device.
 */
#include "engine/audio/audio.h"

#include "engine/audio/audio_source.h"
#include "engine/ui/texts.h"
#include "support/game_test.h"

namespace kordo {
namespace {

using testing::Contains;
using testing::Field;
using testing::HasSubstr;
using testing::IsEmpty;

class RecordingDevice : public SoundDevice {
public:
  // Each call replaces the list, so heard is what sounds now and not a history. The voices are
  // copied out of the span.
  void play(std::span<const Voice> voices) override { heard.assign(voices.begin(), voices.end()); }

  std::vector<Voice> heard;
};

class AudioTest : public GameTest {
protected:
  AudioTest() { audio().setDevice(&device); }

  // The source starts by itself as soon as it is added. The doubled braces are how fmt writes a
  // single one.
  AudioSource& addSource(const std::string& fields, Vec2 at = {0, 0}) {
    return add(fmt::format("{{name: Source, at: [{}, {}], AudioSource: {{playOnEnable: true, {}}}}}", at.x, at.y,
                           fields))
        .get<AudioSource>();
  }

  RecordingDevice device;
};

TEST_F(AudioTest, ASoundLastsItsLengthOverItsPitchEvenInAPauseWithoutADevice) {
  audio().setDevice(nullptr);
  setTimeScale(0);
  AudioSource& source = addSource("clip: explosions/big, pitch: 2");
  // Pitch 2 halves the time. The checks stand one step before and one after the computed end,
  // which leaves room for rounding.
  const int frames = static_cast<int>(source.clip().length() / kFrame / 2);
  step(frames - 1);
  EXPECT_TRUE(source.isPlaying());
  step(2);
  EXPECT_FALSE(source.isPlaying());
}

// Looping ends at 2.5 turns. The third turn is still heard at 2.9 and is over by 3.1.
TEST_F(AudioTest, ALoopPlaysOutItsTurnWhenLoopingEnds) {
  AudioSource& siren = addSource("clip: props/siren, loop: true");
  advance(siren.clip().length() * 2.5f);
  siren.setLoop(false);
  advance(siren.clip().length() * 0.4f);
  EXPECT_TRUE(siren.isPlaying());
  advance(siren.clip().length() * 0.2f);
  EXPECT_FALSE(siren.isPlaying());
}

TEST_F(AudioTest, ASourceRestartsAsANewVoiceAndFallsSilentWithItsObject) {
  AudioSource& source = addSource("clip: music/menu");
  step(5);
  // A copy, because the next step overwrites the list.
  const Voice first = device.heard.at(0);
  source.play();
  step();
  ASSERT_EQ(device.heard.size(), 1u);
  EXPECT_NE(device.heard[0].id, first.id);
  EXPECT_EQ(device.heard[0].seconds, 0);

  source.object().setActive(false);
  // Playing on an object that is switched off starts nothing.
  source.play();
  step();
  EXPECT_THAT(device.heard, IsEmpty());

  source.object().setActive(true);
  source.object().destroy();
  step();
  EXPECT_THAT(device.heard, IsEmpty());
}

TEST_F(AudioTest, APausedSoundFallsSilentAndGoesOnFromWhereItWas) {
  AudioSource& source = addSource("clip: music/menu");
  advance(1s);
  source.pause();
  advance(2s);
  EXPECT_THAT(device.heard, IsEmpty());
  // A paused source still counts as playing, so this alone does not tell whether it can be heard.
  EXPECT_TRUE(source.isPlaying());
  source.resume();
  step();
  ASSERT_EQ(device.heard.size(), 1u);
  EXPECT_NEAR(device.heard[0].seconds, 1, 0.02);
  // Unlike resume(), play() ends the pause by starting from 0.
  source.pause();
  source.play();
  step();
  EXPECT_EQ(device.heard.at(0).seconds, 0);
}

TEST_F(AudioTest, AFarSourceIsTakenUpWhereItHasGotToWhenTheCameraComes) {
  const ObjectRef camera = add("{name: Camera, tag: MainCamera}");
  addSource("clip: vehicles/tank, loop: true, volume: 0.5, fadesWithDistance: true", {2, 30});
  advance(1s);
  // Too far away to be given a voice, the source still keeps its time, which is why it is taken up
  // at 1 s below.
  EXPECT_THAT(device.heard, IsEmpty());

  camera.setPosition({0, 30});
  audio().setListenerVolume(0.5f);
  step();
  // The source's 0.5 times the listener's 0.5; two units away, distance takes nothing off yet. It
  // lies to the right of the camera, so the pan is positive.
  EXPECT_FLOAT_EQ(device.heard.at(0).gain, 0.25f);
  EXPECT_GT(device.heard[0].pan, 0);
  EXPECT_NEAR(device.heard[0].seconds, 1, 0.001);
}

TEST_F(AudioTest, ACrowdOfSoundsIsThinnedWithoutLosingTheMusic) {
  addSource("clip: music/menu, loop: true, volume: 0.1");
  for (int copy = 0; copy < 10; ++copy) addSource("clip: explosions/big");
  step();
  ASSERT_EQ(device.heard.size(), 1u + Audio::kMaxCopiesOfClip);
  EXPECT_LT(device.heard.back().gain, 1);

  // Five copies each of eight clips now compete for the voices, and the music must keep its place
  // although its volume is the lowest.
  for (int copy = 0; copy < 40; ++copy) addSource(fmt::format("clip: soldiers/death_{}", copy % 8));
  step();
  EXPECT_EQ(device.heard.size(), SoundDevice::kMaxVoices);
  EXPECT_THAT(device.heard, Contains(Field(&Voice::file, "music/menu.ogg")));
}

TEST_F(AudioTest, AVoicedLineFollowsTheLanguageOrElseIsInEnglish) {
  // The handle is fetched once and looks up its recording at each call, so a change of language
  // needs no reloading. French has no recording of this line and gets the English one.
  const Sound line = addSource("clip: hero/lets_go").clip();
  Texts::language = Texts::kSpanish;
  EXPECT_EQ(line.recording().file, "hero/lets_go_es.wav");
  Texts::language = Texts::kFrench;
  EXPECT_EQ(line.recording().file, "hero/lets_go_en.wav");
}

TEST_F(AudioTest, AnUnknownSoundIsAFaultInTheData) {
  add("{name: Source, AudioSource: weapons/kazoo}");
  EXPECT_THAT(takeErrors(), Contains(HasSubstr("test:1: there is no sound \"weapons/kazoo\"")));
}

}  // namespace
}  // namespace kordo
