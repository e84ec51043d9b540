/*
 * Sends the HUD messages about hits, hearts and lives and checks what it then shows: hearts,
 * digit, score, face, red warning and sounds. State that decides the layout, such as difficulty or
 * coop, is set before `loadLevel`; later changes reach the HUD by message or through shared state
 * that the next frames pick up.
 */
#include "engine/animation/animator.h"
#include "engine/audio/audio.h"
#include "engine/audio/audio_source.h"
#include "foundation/state/face_state.h"
#include "foundation/state/hero_state.h"
#include "foundation/tags.h"
#include "screens/hud_fixture.h"

namespace kordo {
namespace {

class HudTest : public HudFixture {
protected:
  /// A letter for each heart on show: O whole, x broken.
  std::string hearts(std::string_view panel = "Canvas Fondo/Vidas") const {
    std::string row;
    for (const ObjectRef& each : hud.descendant(panel).children()) {
      // The digit sits in the same panel, so the name filter keeps it out of the row; hidden
      // hearts add no letter.
      if (each.isActive() && each.name().view().starts_with("Heart")) row += pictureOf(each) == "heart" ? 'O' : 'x';
    }
    return row;
  }

  ObjectRef digit() const { return hud.descendant("Canvas Fondo/Vidas/Digit"); }
  bool isRed() const { return hud.descendant("Canvas Daño/Daño Rojo").isActive(); }

  // Counts frames, not blinks: a light that stays on for ten frames adds ten.
  int redFramesIn(Seconds time) {
    int frames = 0;
    for (Seconds passed = 0s; passed < time; passed += kFrame) {
      step();
      frames += isRed() ? 1 : 0;
    }
    return frames;
  }
};

TEST_F(HudTest, HeartsBreakFromTheRightAndComeBack) {
  loadLevel();
  // The number is how many hearts are left, not how many break: after 2, two of six are whole.
  for (const int left : {5, 4, 3, 2}) hud.send("CorazonRoto", left);
  EXPECT_EQ(hearts(), "OOxxxx");
  hud.send("CorazonExtra");
  EXPECT_EQ(hearts(), "OOOxxx");
  hud.send("CorazonesLlenos");
  hud.send("CorazonExtra");
  EXPECT_EQ(hearts(), "OOOOOO");
  EXPECT_TRUE(findByTag(tag::KordoCara).get<Animator>().getBool("alegre"));
  hud.send("CorazonRoto", 5);
  EXPECT_EQ(hearts(), "OOOOOx");
}

TEST_F(HudTest, NightmareShowsOnlyTheLives) {
  RunState::easy = false;
  RunState::vidas = 2;
  loadLevel();
  EXPECT_EQ(hearts(), "");
  EXPECT_EQ(pictureOf(digit()), "digit_2");
  // A negative count leaves the digit as it was; further down, 12 shows as 9, the highest digit.
  RunState::vidas = -1;
  hud.send("RefrescarVidas");
  EXPECT_EQ(pictureOf(digit()), "digit_2");
  hud.send("VidasKordoMoviles", 12);
  EXPECT_EQ(pictureOf(digit()), "digit_9");
}

TEST_F(HudTest, CoopAddsAPanelAndEndsWithAFuneral) {
  RunState::cooperativo = true;
  loadLevel();
  hud.send("CorazonRoto2", 2);
  EXPECT_EQ(hearts("Canvas Fondo2/Vidas"), "OOx");
  hud.send("FadeExit", 3);
  EXPECT_FALSE(findByTag(tag::KordoCara) || findByTag(tag::KordoCara2));
  EXPECT_TRUE(hud.get<AudioSource>().isPlaying());
}

TEST_F(HudTest, DimsTenSecondsAfterTheFirstOfSeveralHits) {
  loadLevel();
  advance(12.1s);
  EXPECT_NEAR(digit().get<Image>().opacity(), 0.2f, 0.01f);
  hud.send("CorazonRoto", 5);
  advance(9s);
  hud.send("CorazonRoto", 4);
  EXPECT_EQ(digit().get<Image>().opacity(), 1);
  advance(2s);
  // The wait runs from the first hit: eleven seconds after it the fade is halfway from 1 to 0.2,
  // which is 0.6. Had the second hit restarted the wait, the opacity would still be 1.
  EXPECT_NEAR(digit().get<Image>().opacity(), 0.6f, 0.02f);
}

TEST_F(HudTest, BlinksRedWhenLowAndStaysRedOnDeath) {
  loadLevel();
  advance(11s);
  hud.send("CorazonRoto", 3);
  // Three hearts give no red and two make it blink, while the hit that leaves one is followed by
  // eight seconds without red.
  EXPECT_EQ(redFramesIn(11s), 0);
  hud.send("CorazonRoto", 2);
  EXPECT_NEAR(redFramesIn(3s), 60, 8);
  hud.send("CorazonRoto", 1);
  EXPECT_EQ(redFramesIn(8s), 0);

  hud.send("CorazonRoto", 0);
  advance(0.5s);
  HeroState::_muerte = true;
  advance(5s);
  EXPECT_TRUE(isRed());
}

TEST_F(HudTest, AHitFlashesForHalfASecond) {
  loadLevel();
  const ObjectRef flash = hud.descendant("Canvas Daño/Imagen Daño");
  flash.send("IniciarIntermitente");
  advance(0.25s);
  EXPECT_NEAR(flash.get<Image>().color().a, 0.5f, 0.03f);
  advance(0.8s);
  // After 1.05 seconds the image is switched off, not just transparent.
  EXPECT_FALSE(flash.get<Image>().isEnabled());
}

TEST_F(HudTest, ABurstOfPointsClicksOnceAndEndsRed) {
  loadLevel();
  AudioSource& click = findByTag(tag::MainCamera).get<AudioSource>();
  const ObjectRef score = findByName("Score");
  int clicks = 0;
  for (int award = 0; award < 3; ++award) {
    RunState::score += 258;
    step();
    clicks += click.isPlaying() ? 1 : 0;
    // Stopped by hand, so that a click started by the next award would be counted again.
    click.stop();
    advance(0.4s);
  }
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(wordsOf(score), "774");
  // The colour is not yet red 0.4 seconds after the last award, but is by 0.65 seconds.
  EXPECT_NE(score.get<Text>().color(), (Color{1, 0, 0}));
  advance(0.25s);
  EXPECT_EQ(score.get<Text>().color(), (Color{1, 0, 0}));
}

TEST_F(HudTest, TheFaceShowsWearAndWakesWhenHeRuns) {
  RunState::vidas = 1;
  loadLevel();
  const ObjectRef face = findByTag(tag::KordoCara);
  face.send("ManagerCara", "dormir");
  // Running does not wake him while the face is locked; unlocking it does.
  FaceState::caraKordoBloqueada = HeroState::_movement = true;
  step(2);
  EXPECT_THAT(std::string(pictureOf(face)), testing::StartsWith("bruised_asleep"));
  FaceState::caraKordoBloqueada = false;
  step(2);
  EXPECT_THAT(std::string(pictureOf(face)), testing::StartsWith("bruised_normal"));
  // He is still running, yet the panic is not replaced by the normal face.
  face.send("ManagerCara", "panico");
  step(2);
  EXPECT_THAT(std::string(pictureOf(face)), testing::StartsWith("bruised_panic"));
}

TEST_F(HudTest, TheMasterVolumeRisesUnlessThereIsAWhisper) {
  loadLevel();
  audio().setListenerVolume(0);
  advance(0.5s);
  // Half a second took the volume from 0 to about 0.5; the whisper holds it there for the next
  // second.
  RunState::susurroOn = true;
  advance(1s);
  EXPECT_NEAR(audio().listenerVolume(), 0.5f, 0.02f);
  hud.send("audioInFalse");
  advance(0.6s);
  EXPECT_EQ(audio().listenerVolume(), 0);
}

TEST_F(HudTest, ThePowerUpSignSpeaksEnglishToTheFrenchAndGoes) {
  RunState::idioma = kFrench;
  const ObjectRef sign = add("{use: hud/power_up_sign, active: true}");
  sign.childAt(0).send("NombrePowerUp", "ratio");
  sign.childAt(0).send("NombrePowerUp", "pesadez");
  EXPECT_EQ(wordsOf(sign.childAt(0)), "MASSIVE BULLETS");
  advance(5.1s);
  EXPECT_FALSE(sign.isActive());
}

}  // namespace
}  // namespace kordo
