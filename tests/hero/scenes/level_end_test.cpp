/*
 * Plays missions to their end and checks what follows: result screen, briefing, credits and what
 * gets stored. A mission is ended here either by setting RunState::FinNivel or by moving a hero
 * into a trigger zone with FinNivel5 or BarcaNivel3. An ending runs on for seconds, so the tests
 * let time pass and then look for named objects, the scene name or keys in the store. The objects
 * that a zone's component refers to by name are added before the hero steps in.
 */
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdlib>
#include <fstream>

#include "engine/animation/animator.h"
#include "engine/storage/storage.h"
#include "engine/ui/image.h"
#include "foundation/flow/scene_fade.h"
#include "foundation/scene_names.h"
#include "foundation/tags.h"
#include "support/level_test.h"

namespace kordo {
namespace {

class LevelEndTest : public LevelTest {};

TEST_F(LevelEndTest, EachMissionHandsOverItsTimeAndTheRightOnesShowTheResult) {
  const struct {
    Name level;
    const char* stored;
    bool showsResult;
  } cases[] = {{"Nivel 1", "nivel1", true},
               {"Nivel 2", "nivel2", true},
               {"Nivel 4", "nivel4", true},
               {"Nivel 6", "nivel6", false}};
  for (const auto& [level, stored, showsResult] : cases) {
    SCOPED_TRACE(stored);
    startLevel({.nightmare = true, .name = level});
    advance(10s);
    RunState::FinNivel = true;
    advance(3s);
    // A killing blow after the win must change nothing: the hero goes on with his Baile state, and
    // _muerte is still false three seconds later.
    hero().send("muertePlayer");
    EXPECT_TRUE(hero().get<Animator>().isInState("Baile"));
    advance(3s);
    EXPECT_FALSE(HeroState::_muerte || HeroState::controlJugador);
    EXPECT_EQ(store().getString("mision"), stored);
    // The ten seconds played before the end are the least that the recorded time can be.
    EXPECT_GE(RunState::misionTimeSegundos, 10);
    EXPECT_EQ(static_cast<bool>(findByName("Canvas Pantalla Tiempo Nivel")), showsResult);
    advance(15s);
    EXPECT_FALSE(findByName("GUICamera"));
  }
}

// The last mission won together ends with the credits, as alone, and moves the mission select on whoever wins it.
TEST_F(LevelEndTest, EitherHeroLeadsACoopGameOnToTheCreditsAndTheWinIsKept) {
  for (const HeroSide& fallen : bothHeroes()) {
    startLevel({.nightmare = true, .coop = true, .name = "Nivel 6"});
    // With no lives left, the fall that follows is final, and the survivor has to bring the
    // mission to its end alone. The fall comes before FinNivel, since a blow after the win no
    // longer counts.
    RunState::vidas = RunState::vidas2 = 0;
    fallen.body().send("muertePlayer");
    RunState::FinNivel = true;
    EXPECT_TRUE(advanceUntil([] { return sceneName() == scene::EndCredits; }, 20s));
    EXPECT_EQ(store().getString("mision"), "nivel6");
  }
}

TEST_F(LevelEndTest, InCoopTheEscapeBoatAndTheLastLineShowNoResultAndWaitForWhoeverIsLeft) {
  const char* const ends[] = {
      "FinNivel5: {CanvasPantallaTiempo: Canvas Pantalla Tiempo Nivel, camaraInformeNivel5: .}",
      "BarcaNivel3: {CanvasPantallaTiempo: Canvas Pantalla Tiempo Nivel, camaraInformeNivel3: ., barcaQuieta: ., "
      "barcaArrancada: ., player: Kordo, boss: .}"};
  for (const char* end : ends) {
    for (const HeroSide& finisher : bothHeroes()) {
      SCOPED_TRACE(fmt::format("hero {}, {}", finisher.number, end));
      const auto zone = "- {name: End, at: [0, 2], layer: Zone, BoxCollider: {size: [1, 1], trigger: true}, " +
                        std::string(end) + "}";
      startLevel({.nightmare = true, .coop = true, .name = "Nivel 6", .objects = zone});
      RunState::vidas = RunState::vidas2 = 0;
      // When the second hero finishes, the first is already out. When the first finishes, his
      // partner is still up but nowhere near the zone, and the ending must not wait for him.
      if (finisher.number == 2) hero().send("muertePlayer");
      advance(1s);
      finisher.body().setPosition({0, 2});
      const auto showsResult = [] { return static_cast<bool>(findByName("Canvas Pantalla Tiempo Nivel")); };
      // Stops at the result screen as well, so that a wrong turn fails at the scene check below
      // without running out the 20 seconds.
      advanceUntil([&] { return sceneName() == scene::EndCredits || showsResult(); }, 20s);
      EXPECT_EQ(sceneName(), scene::EndCredits);
    }
  }
}

// Stepping back over mission 5's last line must not start its end a second time.
TEST_F(LevelEndTest, TheLastLineOfMission5EndsItOnce) {
  startLevel({.name = "Nivel 5"});
  const ObjectRef briefing = add("{name: Briefing, active: false}");
  add("{name: End, at: [0, 2], layer: Zone, BoxCollider: {size: [2, 0.4], trigger: true}, "
      "FinNivel5: {CanvasPantallaTiempo: Canvas Pantalla Tiempo Nivel, camaraInformeNivel5: Briefing}}");
  moveHero({0, 2});
  // Leaving and coming back makes the zone's trigger fire a second time while the first ending is
  // still under way.
  moveHero({0, 0});
  advance(1s);
  moveHero({0, 2});
  EXPECT_TRUE(advanceUntil([&] { return briefing.isActive(); }, 15s));
  EXPECT_TRUE(findByName("Canvas Pantalla Tiempo Nivel"));
  // The second crossing came about a second after the first, so an ending it had started would
  // switch the briefing on again within these three seconds.
  briefing.setActive(false);
  advance(3s);
  EXPECT_FALSE(briefing.isActive());
}

// Mission 5's result screen stays in full view until the postcard: nothing fades over it, and no loading picture
// shows where no scene loads.
TEST_F(LevelEndTest, Mission5ShowsItsResultUnfadedThenThePostcard) {
  startLevel({.name = "Nivel 5"});
  const ObjectRef briefing = add("{name: Briefing, active: false}");
  add("{name: End, at: [0, 2], layer: Zone, BoxCollider: {size: [2, 0.4], trigger: true}, "
      "FinNivel5: {CanvasPantallaTiempo: Canvas Pantalla Tiempo Nivel, camaraInformeNivel5: Briefing}}");
  SceneFade::find().FadeIn();  // as when the level has loaded
  advance(3s);
  moveHero({0, 2});
  const auto showsResult = [] { return static_cast<bool>(findByName("Canvas Pantalla Tiempo Nivel")); };
  ASSERT_TRUE(advanceUntil(showsResult, 12s));
  const ObjectRef fade = findByTag(tag::SceneFade);
  // Black means that the picture is active and more than 5 percent opaque; a fade that is switched
  // on but still clear does not count.
  const auto black = [&] {
    const ObjectRef screen = fade.child("Black");
    return screen.isActive() && screen.get<Image>().color().a > 0.05f;
  };
  // Eight looks, half a second apart, cover four seconds of the result screen. The black may come
  // only after that, and has to be there when the briefing appears.
  for (int step = 0; step < 8; ++step) {
    SCOPED_TRACE(step);
    EXPECT_FALSE(black()) << "the result screen is fading out";
    advance(0.5s);
  }
  EXPECT_TRUE(advanceUntil([&] { return briefing.isActive(); }, 4s));
  EXPECT_TRUE(black());
  EXPECT_FALSE(fade.child("Loading").isActive());
}

// A hero who steps off the boat (or back over the last line) and on again has started his ending already.
TEST_F(LevelEndTest, TheEscapeBoatAndTheLastLineEndTheMissionOnce) {
  const std::pair<Name, const char*> ends[] = {
      {"Nivel 5", "FinNivel5: {CanvasPantallaTiempo: Canvas Pantalla Tiempo Nivel, camaraInformeNivel5: Briefing}"},
      {"Nivel 3",
       "BarcaNivel3: {CanvasPantallaTiempo: Canvas Pantalla Tiempo Nivel, camaraInformeNivel3: Briefing, "
       "barcaQuieta: Moored, barcaArrancada: Away, player: Kordo, boss: .}"}};
  for (const auto& [level, end] : ends) {
    SCOPED_TRACE(end);
    // The zone and the objects it names go in with the level, each as a list entry on its own
    // line.
    const auto zone = "- {name: End, at: [0, 2], layer: Zone, BoxCollider: {size: [1, 1], trigger: true}, " +
                      std::string(end) +
                      "}\n- {name: Briefing, active: false}\n- {name: Moored}\n- {name: Away, active: false}";
    startLevel({.name = level, .objects = zone});
    for (const Vec2 place : {Vec2{0, 2}, Vec2{0, 0}, Vec2{0, 2}}) {
      moveHero(place);
      advance(0.5s);
    }
    // findByName() passes over inactive objects, so finding the briefing means that it is showing.
    // This is also why it can be hidden below and watched for a second appearance.
    const auto briefingShows = [] { return static_cast<bool>(findByName("Briefing")); };
    ASSERT_TRUE(advanceUntil(briefingShows, 20s));
    findByName("Briefing").setActive(false);
    EXPECT_FALSE(advanceUntil(briefingShows, 15s));
  }
}

// Killed at any moment of a mission's end, the game leaves on the disk none of what it stores, or all of it.
TEST_F(LevelEndTest, AMissionsEndReachesTheDiskWhole) {
  const struct {
    Name level;
    // Text for a trigger zone that ends the mission, or null where setting FinNivel ends it.
    const char* end;
    std::vector<const char*> outcome;
  } cases[] = {
      {"Nivel 5",
       "FinNivel5: {CanvasPantallaTiempo: Canvas Pantalla Tiempo Nivel, camaraInformeNivel5: .}",
       {"mision", "nivel5EasyHecho", "Nivel 5scoreEasy"}},
      {"Nivel 2",
       nullptr,
       {"mision", "nivel2EasyHecho", "Nivel 2scoreEasy", "minutosNivel2Easy", "estrellasNivel2Easy"}},
  };
  // mkdtemp() needs the six X at the end and writes the final name over them, so the string must
  // not be const.
  std::string name = testing::TempDir() + "kordo-XXXXXX";
  const std::filesystem::path folder = mkdtemp(name.data());
  for (const auto& [level, end, outcome] : cases) {
    SCOPED_TRACE(level);
    const std::string zone =
        end ? fmt::format("- {{name: End, at: [0, 2], layer: Zone, BoxCollider: {{size: [1, 1], trigger: true}}, {}}}",
                          end)
            : "";
    startLevel({.name = level, .objects = zone});
    // The last case's file has to go before the store opens the folder. Its "mision" key would
    // otherwise be found at the first frame and count as 1 of 5, a half-written outcome.
    std::filesystem::remove(folder / "progress.json");
    service<Storage>().open(folder);
    advance(3s);
    // The cast makes both arms void, which the conditional operator needs here.
    end ? moveHero({0, 2}) : void(RunState::FinNivel = true);
    std::size_t most = 0;
    // Reads the file after each frame as if the game had been killed there. No file counts as no
    // keys, and a file cut off midway makes parse() throw, which fails the test as well.
    for (int frame = 0; frame < 20 * kFramesPerSecond; ++frame) {
      step();
      std::ifstream file(folder / "progress.json");
      const nlohmann::json stored = file ? nlohmann::json::parse(file) : nlohmann::json::object();
      const auto count = std::ranges::count_if(outcome, [&](const char* key) { return stored.contains(key); });
      ASSERT_TRUE(count == 0 || count == std::ssize(outcome)) << "at frame " << frame << ": " << stored.dump();
      most = std::max(most, static_cast<std::size_t>(count));
    }
    // Without this check an ending that never stored anything would pass, with a count of 0 at
    // every frame.
    EXPECT_EQ(most, outcome.size());
  }
  // Restarts before the folder is deleted, so that the level which was saving there is no longer
  // running.
  restart();
  std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace kordo
