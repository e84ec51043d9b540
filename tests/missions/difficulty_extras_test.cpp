#include "support/level_test.h"

namespace kordo {
namespace {

// What a mission holds only on nightmare, or only when two play.
class DifficultyExtrasTest : public LevelTest {
protected:
  // Every extra shows in one of the cases at least, so a wrong name fails too.
  bool presentIn(Name scene, RunChoices choices, Name name) {
    restart();
    skipToPlay(choices);
    openScene(scene);
    step(2);
    const ObjectRef found = findByName(name);
    return found && found.isActive();
  }
};

TEST_F(DifficultyExtrasTest, NightmareAndCoopBringTheirOwnExtras) {
  const struct {
    Name scene;
    Name name;
    bool easy, nightmare, easyCoop;
  } cases[] = {
      {"Nivel 1", "Nightmare Turret", false, true, false},
      {"Nivel 4", "Nightmare Flame Jet", false, true, false},
      {"Nivel 1", "Partner Grenades", false, false, true},
  };
  for (const auto& extra : cases) {
    EXPECT_EQ(presentIn(extra.scene, {}, extra.name), extra.easy) << extra.name;
    EXPECT_EQ(presentIn(extra.scene, {.nightmare = true}, extra.name), extra.nightmare) << extra.name;
    EXPECT_EQ(presentIn(extra.scene, {.coop = true}, extra.name), extra.easyCoop) << extra.name;
  }
}

}  // namespace
}  // namespace kordo
