#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/graphics/camera.h"
#include "foundation/sound/level_music.h"
#include "foundation/state/hero_state.h"
#include "foundation/state/weapon_state.h"
#include "support/level_test.h"

namespace kordo {
namespace {

class PrisonYardTest : public LevelTest {
protected:
  void SetUp() override {
    LevelTest::SetUp();
    skipToPlay({});
    openScene("Nivel 3");
    ASSERT_TRUE(advanceUntil([] { return HeroState::controlJugador; }, 40s));  // The opening in the cell.
  }
};

// The prison lets Kordo go: the searchlights and the yard's music come on, a second camera shows the yard while he is
// walked a step into it, and its last frame gives him back the controls.
TEST_F(PrisonYardTest, OutThroughTheDoubleDoorTheYardIsRevealed) {
  ObjectRef yardCamera;
  for (const ObjectRef& root : rootObjects()) {
    if (root.name() == "Yard Camera") yardCamera = root;
  }
  ASSERT_TRUE(yardCamera);
  const ObjectRef searchlights = findByName("Yard").child("Searchlights");
  const AudioMusicLevelManager& music = findByName("GUICamera").get<AudioMusicLevelManager>();
  EXPECT_FALSE(searchlights.isActiveSelf());

  moveHero({0, 41.6f});
  press("<Keyboard>/w");
  ASSERT_TRUE(advanceUntil([] { return !HeroState::controlJugador; }, 2s));
  release("<Keyboard>/w");
  EXPECT_TRUE(searchlights.isActiveSelf());
  EXPECT_TRUE(yardCamera.isActiveSelf());
  EXPECT_TRUE(WeaponState::_punteroOff);
  advance(1s);
  EXPECT_TRUE(hero().get<Animator>().getBool("run"));  // He walks out...
  advance(1.5s);
  EXPECT_TRUE(music.audioMusic[AudioMusicLevelManager::AlternativeTheme]->isPlaying());
  EXPECT_FALSE(music.audioMusic[AudioMusicLevelManager::Theme]->isPlaying());
  const Vec2 firstSteps = findByName("First Steps").position();

  ASSERT_TRUE(advanceUntil([] { return HeroState::controlJugador; }, 6s));
  EXPECT_NEAR(hero().position().x, firstSteps.x, 0.06f);
  EXPECT_NEAR(hero().position().y, firstSteps.y, 0.06f);
  EXPECT_FALSE(hero().get<Animator>().getBool("run"));  // ...and stands where the walk ends.
  EXPECT_FALSE(yardCamera.isActiveSelf());
  EXPECT_FALSE(WeaponState::_punteroOff);

  moveHero({0, 42.2f});  // The reveal is not played twice.
  press("<Keyboard>/w");
  advance(1s);
  EXPECT_TRUE(HeroState::controlJugador);
  EXPECT_FALSE(yardCamera.isActiveSelf());
}

// Brought back at the yard's flag after a death, Kordo is outside, and hears the yard's tune, not the cells'.
TEST_F(PrisonYardTest, BackAtTheYardsFlagTheYardsTuneComesBack) {
  skipToPlay({.nightmare = true});
  openScene("Nivel 3");
  advance(3s);
  moveHero(findByTag("FinalRespawn").position());
  advance(0.5s);
  const ObjectRef dying = hero();
  dying.send("muertePlayer");
  ASSERT_TRUE(advanceUntil([&] { return !dying; }, 12s));
  advance(4s);
  const AudioMusicLevelManager& music = findByName("GUICamera").get<AudioMusicLevelManager>();
  EXPECT_TRUE(music.audioMusic[AudioMusicLevelManager::AlternativeTheme]->isPlaying());
  EXPECT_FALSE(music.audioMusic[AudioMusicLevelManager::Theme]->isPlaying());
}

TEST_F(PrisonYardTest, OffTheZipLineTheViewDrawsBackToShowTheShore) {
  const Camera& camera = findByTag(tag::MainCamera).get<Camera>();
  moveHero({0, 63.3f});
  press("<Keyboard>/w");
  advance(1.5s);
  release("<Keyboard>/w");
  EXPECT_GT(camera.size(), 3.035f + 0.5f);
  advance(6s);  // And it closes in again.
  EXPECT_LT(camera.size(), 3.04f);
}

}  // namespace
}  // namespace kordo
