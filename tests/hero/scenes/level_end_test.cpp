#include "engine/animation/animator.h"
#include "engine/storage/storage.h"
#include "foundation/scene_names.h"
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
    hero().send("muertePlayer");
    EXPECT_TRUE(hero().get<Animator>().isInState("Baile"));
    advance(3s);
    EXPECT_FALSE(HeroState::_muerte || HeroState::controlJugador);
    EXPECT_EQ(store().getString("mision"), stored);
    EXPECT_GE(RunState::misionTimeSegundos, 10);
    EXPECT_EQ(static_cast<bool>(findByName("Canvas Pantalla Tiempo Nivel")), showsResult);
    advance(15s);
    EXPECT_FALSE(findByName("GUICamera"));
  }
}

TEST_F(LevelEndTest, EitherHeroLeadsACoopGameOnAndNothingIsStored) {
  for (const HeroSide& fallen : bothHeroes()) {
    startLevel({.nightmare = true, .coop = true, .name = "Nivel 6"});
    RunState::vidas = RunState::vidas2 = 0;
    fallen.body().send("muertePlayer");
    RunState::FinNivel = true;
    EXPECT_TRUE(advanceUntil([] { return sceneName() == scene::Menu; }, 20s));
    EXPECT_EQ(store().getString("mision"), "nivel0");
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
      const auto zone =
          "- {name: End, at: [0, 2], layer: Zone, BoxCollider: {trigger: true}, " + std::string(end) + "}";
      startLevel({.nightmare = true, .coop = true, .name = "Nivel 6", .objects = zone});
      RunState::vidas = RunState::vidas2 = 0;
      if (finisher.number == 2) hero().send("muertePlayer");
      advance(1s);
      finisher.body().setPosition({0, 2});
      const auto showsResult = [] { return static_cast<bool>(findByName("Canvas Pantalla Tiempo Nivel")); };
      advanceUntil([&] { return sceneName() == scene::Menu || showsResult(); }, 20s);
      EXPECT_EQ(sceneName(), scene::Menu);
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
  moveHero({0, 0});
  advance(1s);
  moveHero({0, 2});
  EXPECT_TRUE(advanceUntil([&] { return briefing.isActive(); }, 15s));
  EXPECT_TRUE(findByName("Canvas Pantalla Tiempo Nivel"));
  briefing.setActive(false);
  advance(3s);
  EXPECT_FALSE(briefing.isActive());
}

}  // namespace
}  // namespace kordo
