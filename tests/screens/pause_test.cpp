/*
 * Opens, works and closes the pause menu by mouse, touch, keyboard and gamepad, and checks that
 * time, sound, guns and stored settings follow. The menu and the aiming input see the same
 * presses, and either may take its turn first in a frame, so two of the tests run in both orders.
 * Stored settings are written before `loadLevel`, so that the menu starts from them.
 */
#include "engine/audio/audio.h"
#include "engine/audio/audio_source.h"
#include "engine/storage/storage.h"
#include "foundation/input/input_interpreter.h"
#include "foundation/state/hero_state.h"
#include "foundation/state/weapon_state.h"
#include "foundation/tags.h"
#include "screens/hud_fixture.h"

namespace kordo {
namespace {

class PauseTest : public HudFixture {
protected:
  PauseTest() {
    RunState::tipoEntrada = input_kind::Pc;
    WeaponState::_clickDisparoActive = true;
  }

  ObjectRef onBoard(const std::string& path) const { return pauseMenu.descendant("Camara Pause/Fondo/Board/" + path); }
  // Title, flag and clock must agree, so a half-open menu is neither open nor closed; a failed
  // `isOpen` does not mean `isClosed`.
  bool isOpen() const { return onBoard("Title").isActive() && RunState::pausa && timeScale() == 0; }
  bool isClosed() const { return !onBoard("Title").isActive() && !RunState::pausa && timeScale() == 1; }

  /// Makes the input's turn in a frame come before the menu's.
  void remakeMenuAfterInput() {
    // Renamed so that the lookup by name below finds the new menu.
    pauseMenu.setName("Old Menu");
    pauseMenu.setActive(false);
    const ObjectRef rifle = findByName("Rifle");
    rifle.setActive(false);
    // Here the aim comes before the menu, the reverse of `loadLevel`, where the menu is added
    // before the rifle.
    add("[{name: Aim, SistemaControlMovil: {isCursor: true, otherSistemaControlMovil: .}}, {use: hud/pause_menu, with: "
        "{aim: Aim}}]");
    pauseMenu = findByName("Canvas Pause Menu");
    step();
  }
};

TEST_F(PauseTest, StopsTimeSoundAndGunsUntilResumed) {
  loadLevel();
  click(pixelOf(findByName("Pause Button")));
  EXPECT_TRUE(isOpen());
  EXPECT_EQ(audio().listenerVolume(), 0);
  EXPECT_FALSE(WeaponState::_clickDisparoActive);
  tap("<Gamepad>/buttonSouth");
  EXPECT_TRUE(isClosed());
  EXPECT_EQ(audio().listenerVolume(), 1);
  EXPECT_TRUE(WeaponState::_clickDisparoActive);

  loadLevel("Nivel 3");
  tap("<Gamepad>/start");
  tap("<Gamepad>/start");
  EXPECT_TRUE(isClosed());
  // Resuming in Nivel 1 switched this back on; in Nivel 3 it stays off.
  EXPECT_FALSE(WeaponState::_clickDisparoActive);
}

TEST_F(PauseTest, EachKeyPressCountsOnceWhoeverSeesItFirst) {
  for (const bool inputFirst : {false, true}) {
    loadLevel();
    if (inputFirst) remakeMenuAfterInput();
    for (const char* key : {"<Keyboard>/p", "<Keyboard>/escape"}) {
      tap(key);
      // A press counted twice would open the menu and close it at once; the wait shows that it
      // stays open.
      advance(1s);
      EXPECT_TRUE(isOpen()) << key << inputFirst;
      tap("<Keyboard>/p");
      EXPECT_TRUE(isClosed()) << key << inputFirst;
    }
  }
}

TEST_F(PauseTest, EscapeOnTheOpenMenuLeavesAndEndsTheClock) {
  for (const bool inputFirst : {false, true}) {
    loadLevel();
    if (inputFirst) remakeMenuAfterInput();
    place("hud/clock");
    // The first press opens the pause menu and the second leaves for the main menu.
    for (int press = 0; press < 3; ++press) tap("<Keyboard>/escape");  // The third must not pause the way out.
    EXPECT_TRUE(advanceUntil([] { return sceneName() == "Menu"; }, 0.5s)) << inputFirst;
    EXPECT_FALSE(findByTag(tag::CounterTime));
    EXPECT_EQ(timeScale(), 1);
  }
}

TEST_F(PauseTest, ThePressThatResumesDoesNotReachTheHero) {
  loadLevel();
  const SistemaControlMovil& aim = *SistemaControlMovil::findAimInstance();
  tap("<Keyboard>/p");
  tap("<Keyboard>/space");
  EXPECT_TRUE(isClosed());
  // Space has closed the menu and must not also count as an action of the hero.
  EXPECT_FALSE(aim.rightActionState);

  tap("<Keyboard>/p");
  feed("<Touch>/0", pixelOf(onBoard("Continuar")));
  step();
  release("<Touch>/0");
  step();
  EXPECT_TRUE(isClosed());
  EXPECT_FALSE(aim.centerTapActionState);
}

TEST_F(PauseTest, RefusesDuringACinematic) {
  loadLevel();
  HeroState::showingCinematic = true;
  tap("<Keyboard>/escape");
  EXPECT_TRUE(isClosed());
}

TEST_F(PauseTest, ThePadReachesEverySetting) {
  store().setFloat("music", 0.5f);
  loadLevel();
  tap("<Gamepad>/start");
  // Of the four presses of `buttonSouth`, three change a setting each, and the last, after the
  // climb back up, closes the menu.
  for (const char* control : {"dpad/down", "buttonSouth", "dpad/right", "dpad/down", "buttonSouth", "dpad/down",
                              "buttonSouth", "dpad/down", "dpad/up", "dpad/up", "dpad/up", "dpad/up", "buttonSouth"}) {
    tap(std::string("<Gamepad>/") + control);
  }
  EXPECT_FLOAT_EQ(store().getFloat("music"), 0.4f);
  EXPECT_FLOAT_EQ(store().getFloat("fx"), 0.1f);
  EXPECT_EQ(store().getInt("targetSpeedUI"), 6);
  EXPECT_TRUE(isClosed());
}

TEST_F(PauseTest, VolumesStayBetweenZeroAndTen) {
  store().setFloat("music", 1);
  loadLevel();
  tap("<Keyboard>/p");
  const auto numbersAfter = [&](const std::string& button) {
    std::string numbers;
    // Eleven presses are one more than the ten steps of the range, so the limit itself is tried as
    // well.
    for (int press = 0; press < 11; ++press) {
      click(pixelOf(onBoard("Music/" + button)));
      numbers += wordsOf(onBoard("Music/Number")) + " ";
    }
    return numbers;
  };
  // Downwards the count goes from 2 straight to 0, so the two lists are not mirror images.
  EXPECT_EQ(numbersAfter("Less"), "9 8 7 6 5 4 3 2 0 0 0 ");
  EXPECT_EQ(pictureOf(onBoard("Music/Icon")), "music_off");
  EXPECT_EQ(numbersAfter("More"), "1 2 3 4 5 6 7 8 9 10 10 ");
  EXPECT_EQ(store().getFloat("music"), 1);
}

TEST_F(PauseTest, AbsurdStoredSettingsShowTheNearestOnes) {
  const struct {
    float volume;
    int aimSpeed;
    const char* volumeShown;
    const char* aimShown;
  } cases[] = {{7, 99, "10", "10"}, {-3, -4, "0", "1"}};
  // Volume is shown from 0 to 10 but aim speed from 1 to 10, so -3 becomes "0" and -4 becomes "1".
  for (const auto& each : cases) {
    store().setFloat("music", each.volume);
    store().setFloat("fx", each.volume);
    store().setInt("targetSpeedUI", each.aimSpeed);
    loadLevel();
    tap("<Keyboard>/p");
    EXPECT_EQ(wordsOf(onBoard("Music/Number")), each.volumeShown);
    EXPECT_EQ(wordsOf(onBoard("Effects/Number")), each.volumeShown);
    EXPECT_EQ(wordsOf(onBoard("Aim/Number")), each.aimShown);
  }
}

TEST_F(PauseTest, TheMenuStartsAtFullVolumeOnlyOnTheFirstRun) {
  const auto musicVolume = [&] {
    return add("{AudioSource: {volume: 0.8}, AudioMenu: {menuAudio: ., canvasMenu: .}}").get<AudioSource>().volume();
  };
  EXPECT_FLOAT_EQ(musicVolume(), 0.8f);
  store().setFloat("music", 0.5f);
  // The stored music volume scales the source's own: 0.8 * 0.5 = 0.4. With nothing stored, the 0.8
  // above stays as it is.
  EXPECT_FLOAT_EQ(musicVolume(), 0.4f);
  EXPECT_EQ(RunState::__fx, 1);
}

}  // namespace
}  // namespace kordo
