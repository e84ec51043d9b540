/*
 * Opens the real missions on nightmare and checks that a hero who dies past a checkpoint returns
 * there with the right score and enemies, and that the start of a level is out of reach. A table
 * gives one row for each checkpoint, and the test is run once for each row. It walks onto the
 * checkpoint, dies, waits for the new body and then looks at the scene. Where a finale is known
 * for the scene, it goes on to win the level from the state the respawn left.
 */
#include <unordered_map>

#include "foundation/state/run_state.h"
#include "support/fight_test.h"

namespace kordo {
namespace {

// The tag finds the checkpoint, so it must exist in that scene. Groups in neither list are not
// checked: "Farm Troops" stands in the first row for "Nivel 1" but not in the second.
struct CheckpointCase {
  Name scene;
  Name tag;
  std::vector<Name> behind;  ///< What must be gone when the hero comes back here.
  std::vector<Name> ahead;   ///< What must still be waiting for him.
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of its
// type. A failure then names the scene and tag instead of printing raw bytes.
void PrintTo(const CheckpointCase& checkpoint, std::ostream* out) {
  *out << checkpoint.scene.str() << ", " << checkpoint.tag.str();
}

const CheckpointCase kCheckpoints[] = {
    {"Mini Nivel Granada TnT", "Respawn", {}, {"Minefield", "Guard Camp"}},
    {"Nivel 1", "Respawn", {"Dune Troops", "Farm Troops"}, {"Camp Troops", "Quarry Troops", "Montania"}},
    {"Nivel 1",
     "FinalRespawn",
     {"Dune Troops", "Camp Troops", "Quarry Troops", "Montania"},
     {"Pass Troops", "Summit Troops"}},
    {"Nivel 2", "Respawn", {"Shore Troops", "Mangrove Troops", "Pit Troops"}, {"Outskirts Troops", "Works Troops"}},
    {"Nivel 2",
     "FinalRespawn",
     {"Shore Troops", "Pit Troops", "Outskirts Troops", "Works Troops"},
     {"Gate Troops", "Plataforma Boss Nivel 2"}},
    {"Nivel 3", "Respawn", {"Cell Block Guards", "Guard Room Guards"}, {"Stairs Guards", "Yard Guards"}},
    {"Nivel 3", "FinalRespawn", {"Cell Block Guards", "Stairs Guards", "Yard Guards"}, {"Despertar Boss"}},
    {"Nivel 4", "Respawn", {"Lower Reach Troops"}, {"Upper Reach Troops", "Mouth Troops", "Depot Troops"}},
    {"Nivel 4",
     "FinalRespawn",
     {"Lower Reach Troops", "Upper Reach Troops", "Mouth Troops", "Gorge Troops"},
     {"Motor Pool Troops", "Depot Troops"}},
    {"Nivel 5", "Respawn", {"Siding Troops", "Hangar Troops", "Signal Troops"}, {"Train Troops", "Gorge Troops"}},
    {"Nivel 5",
     "FinalRespawn",
     {"Hangar Troops", "Train Troops", "Freight Troops", "Engine Troops"},
     {"Gorge Troops", "Bridge Guard"}},
    {"Nivel 6",
     "Respawn",
     {"Bridgehead Troops", "Bridge Troops", "Gatehouse Troops"},
     {"Helipad Troops", "Boss Final"}},
    {"Nivel 6",
     "FinalRespawn",
     {"Bridge Troops", "Helipad Troops", "Silo Troops", "Armoury Troops"},
     {"Causeway", "Boss Final"}},
};

/// What ends a level, broken in this order from where the hero stands. A level missing here is not finished by the
/// test.
struct Finale {
  Vec2 spot;
  std::vector<Name> targets;
};

const Finale* finaleOf(Name scene) {
  // Built on the first call and never changed, so the pointer returned stays valid for the rest of
  // the run.
  static const std::unordered_map<Name, Finale> kFinales = {
      {"Nivel 1", {{0, 73.5f}, {"Puerta_Boss_A", "Puerta_Boss_B", "Cañon Boss"}}},
  };
  const auto found = kFinales.find(scene);
  return found == kFinales.end() ? nullptr : &found->second;
}

class MissionCheckpointTest : public FightTest, public testing::WithParamInterface<CheckpointCase> {};

// On nightmare, where any hit kills.
TEST_P(MissionCheckpointTest, BringsTheHeroBackToASafePlaceWithItsScoreAndEnemies) {
  constexpr int kScoreThere = 12;
  constexpr int kShotsToBreakAnything = 21;
  skipToPlay({.nightmare = true});
  openScene(GetParam().scene);
  advance(3s);
  const Vec2 checkpoint = findByTag(GetParam().tag).position();
  // Set before he steps onto the checkpoint, as this is the score it has to keep.
  RunState::score = kScoreThere;
  moveHero(checkpoint);
  advance(0.2s);

  // Earned after the checkpoint, so it must be lost: he dies with 42 and comes back with 12.
  RunState::score += 30;
  const ObjectRef dying = hero();
  dying.send("muertePlayer");
  // The old handle turns false once that body is gone, which tells a real respawn from a hero who
  // is merely lying there.
  ASSERT_TRUE(advanceUntil([&] { return !dying; }, 12s));
  // Expected to run the full 15 s: on nightmare a single hit in that time would raise the death
  // flag.
  EXPECT_FALSE(advanceUntil([] { return HeroState::_muerte; }, 15s));

  EXPECT_THAT(hero().position(), IsNear(checkpoint, 0.1));
  EXPECT_TRUE(HeroState::controlJugador);
  EXPECT_EQ(RunState::score, kScoreThere);
  for (const Name name : GetParam().behind) EXPECT_FALSE(findByName(name)) << name.str();
  for (const Name name : GetParam().ahead) EXPECT_TRUE(findByName(name)) << name.str();

  // And the level can still be won.
  const Finale* finale = finaleOf(GetParam().scene);
  // Scenes without a finale end here, after the respawn checks.
  if (!finale) return;
  // The rest is about winning, and one stray hit would kill him before the last target breaks.
  HeroState::inmortal = true;
  moveHero(finale->spot);
  for (const Name part : finale->targets) {
    // Taken once, before the hits, because the part may be gone before the loop has finished.
    const Vec2 target = findByName(part).position() + Vec2{0, 0.02f};
    for (int shot = 0; shot < kShotsToBreakAnything; ++shot) hit(target, tag::Bullet.str());
  }
  EXPECT_TRUE(advanceUntil([] { return RunState::FinNivel; }, 3s));
}

INSTANTIATE_TEST_SUITE_P(Missions, MissionCheckpointTest, testing::ValuesIn(kCheckpoints));

class MissionStartTest : public FightTest, public testing::WithParamInterface<const char*> {};

// On nightmare, where any hit kills: whoever waits where the level starts is out of everybody's reach.
TEST_P(MissionStartTest, NobodyShootsAHeroWhoWaitsAtTheStart) {
  skipToPlay({.nightmare = true});
  openScene(std::string_view(GetParam()));
  // Passes only when the whole 30 s go by without a hurt.
  EXPECT_FALSE(advanceUntil([] { return isHurt(); }, 30s));
}

INSTANTIATE_TEST_SUITE_P(Missions, MissionStartTest,
                         testing::Values("Nivel 1", "Nivel 2", "Nivel 3", "Nivel 4", "Nivel 5", "Nivel 6"));

}  // namespace
}  // namespace kordo
