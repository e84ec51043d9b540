#include "rig/watch.h"

#include <gmock/gmock.h>

#include "engine/graphics/camera.h"
#include "support/level_test.h"

namespace kordo {
namespace {

using rig::Scenery;
using rig::Watch;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// A yard walled in on four sides, with a pillar in the middle of its upper half.
constexpr const char* kYard = R"(
- {name: North, tag: Escenario, layer: Obstaculo, at: [0, 20], BoxCollider: [20, 1]}
- {name: South, tag: Escenario, layer: Obstaculo, at: [0, -20], BoxCollider: [20, 1]}
- {name: West, tag: Escenario, layer: Obstaculo, at: [-10, 0], BoxCollider: [1, 40]}
- {name: East, tag: Escenario, layer: Obstaculo, at: [10, 0], BoxCollider: [1, 40]}
- {name: Pillar, tag: Escenario, layer: Obstaculo, at: [0, 12], CircleCollider: {radius: 2}}
- {name: Pond, layer: Zone, at: [4, -12], BoxCollider: {size: [4, 4], trigger: true}}
)";

class WatchTest : public LevelTest {};

TEST_F(WatchTest, SeesWhereTheHeroIsAgainstTheScenery) {
  startLevel({.objects = kYard});
  Scenery scenery;
  const Rect view = findMainCamera()->view();
  struct Case {
    Vec2 at;
    bool outside, inWall, unseen;
  };
  for (const Case& place : {
           Case{{0, 0}, false, false, false}, Case{{0, 12.5F}, false, true, true},  // in the pillar
           Case{{9.9F, -3}, false, true, true},                                     // in the east wall
           Case{{4, -12}, false, false, true},                                      // in the pond, which is no solid
           Case{{10.9F, 0}, false, false, true},  // just behind the wall: within the margin
           Case{{12.5F, 0}, true, false, true},   // beyond it
           Case{{0, -25}, true, false, true},     // below the south wall
       }) {
    hero().setPosition(place.at);
    const Watch::Sight sight = rig::lookAt(scenery);
    ASSERT_EQ(sight.livingHeroes.size(), 1U);
    const Watch::Hero& kordo = sight.livingHeroes[0];
    EXPECT_EQ(!sight.level->contains(kordo.at), place.outside) << place.at.x << ", " << place.at.y;
    EXPECT_EQ(kordo.inWall, place.inWall) << place.at.x << ", " << place.at.y;
    EXPECT_EQ(!view.contains(kordo.at), place.unseen) << place.at.x << ", " << place.at.y;
  }

  // A wall that has been switched off, as a blown-up gate is, buries nobody.
  findByName("East").setActive(false);
  hero().setPosition({9.9F, -3});
  EXPECT_FALSE(rig::lookAt(scenery).livingHeroes[0].inWall);

  // Nor does anyone count once he is dead.
  HeroState::_muerte = true;
  EXPECT_THAT(rig::lookAt(scenery).livingHeroes, IsEmpty());
}

/// Shows the watch the same sight for so many seconds and returns its faults.
std::vector<std::string> faultsAfter(const Watch::Sight& sight, double seconds, Watch watch = {}) {
  for (int frame = 0; frame < static_cast<int>(seconds * 60); ++frame) watch.see(sight);
  return watch.faults();
}

TEST(Watch, ReportsEachSpellThatLastsTooLong) {
  const Rect level{{-10, -10}, {10, 10}};
  const Rect camera{{-5, -3}, {5, 3}};
  const auto sight = [&](Watch::Hero hero, bool scripted = false) {
    return Watch::Sight{{hero}, level, camera, scripted, "Yard"};
  };
  struct Case {
    Watch::Sight sight;
    double seconds;
    const char* fault;  ///< None if empty.
  };
  for (const Case& spell : {
           Case{sight({.at = {0, 0}}), 120, ""},
           Case{sight({.at = {0, 12}}), 0.5, ""},
           Case{sight({.at = {0, 12}}), 1.5, "outside the level"},
           Case{sight({.at = {0, 0}, .inWall = true}), 1.5, ""},
           Case{sight({.at = {0, 0}, .inWall = true}), 2.5, "inside a wall"},
           Case{sight({.at = {0, 0}, .inControl = false}), 50, ""},
           Case{sight({.at = {0, 0}, .inControl = false}), 61, "without control"},
           Case{sight({.at = {0, 0}, .inControl = false}, true), 120, ""},  // a cinematic, a pause, the level end
           Case{sight({.at = {8, 0}}), 2.5, ""},
           Case{sight({.at = {8, 0}}), 3.5, "out of sight"},
           Case{sight({.at = {8, 0}, .inControl = false}), 30, ""},  // a scripted state may leave the camera
           Case{sight({.at = {8, 0}}, true), 30, ""},
           Case{sight({.at = {8, 0}, .inControl = false, .carried = true}), 120, ""},
           // While Kordo plays out a gag, the camera may zoom in on him and leave his partner out.
           Case{{{{.number = 1, .inControl = false}, {.number = 2, .at = {8, 0}}}, level, camera, false, "Yard"},
                30,
                ""},
           Case{{{{.number = 1}, {.number = 2, .at = {8, 0}}}, level, camera, false, "Yard"}, 3.5, "out of sight"},
       }) {
    const std::vector<std::string> faults = faultsAfter(spell.sight, spell.seconds);
    if (*spell.fault == '\0') {
      EXPECT_THAT(faults, IsEmpty()) << spell.seconds;
    } else {
      EXPECT_THAT(faults, ElementsAre(HasSubstr(spell.fault))) << spell.seconds;
    }
  }
}

TEST(Watch, NamesTheHeroAndThePlaceAndCountsASpellOnce) {
  Watch watch;
  const Watch::Sight lost{{{.number = 2, .at = {0, 30}}}, Rect{{-10, -10}, {10, 10}}, std::nullopt, false, "Yard"};
  const Watch::Sight back{{{.number = 2, .at = {0, 0}}}, Rect{{-10, -10}, {10, 10}}, std::nullopt, false, "Yard"};
  for (int frame = 0; frame < 600; ++frame) watch.see(lost);
  EXPECT_THAT(watch.faults(),
              ElementsAre("Yard at 1 s: the second hero has been outside the level for 1 s, since (0.0, 30.0)"));
  // Back in, then out again: a second spell.
  watch.see(back);
  for (int frame = 0; frame < 120; ++frame) watch.see(lost);
  EXPECT_EQ(watch.faults().size(), 2U);
  EXPECT_EQ(watch.figures()["longest"]["hero2"]["outside"]["seconds"], 10.0);
}

TEST(Watch, ComparesTheReloadsOfEachScene) {
  struct Load {
    const char* scene;
    int objects;
    int megabytes;
  };
  struct Case {
    std::vector<Load> loads;
    const char* fault;
  };
  for (const Case& run : {
           // A tombstone for each death, and a first load that fills the caches.
           Case{{{"Nivel 1", 3649, 40}, {"Nivel 1", 3650, 49}, {"Nivel 1", 3651, 49}, {"Nivel 1", 3652, 50}}, ""},
           Case{{{"Nivel 1", 3649, 40}, {"Menu", 155, 49}, {"Nivel 1", 3649, 49}}, ""},
           Case{{{"Nivel 1", 3649, 40}, {"Nivel 1", 3760, 49}}, "Nivel 1 holds 3760 objects after 2 loads"},
           Case{{{"Menu", 155, 40}, {"Menu", 196, 41}}, "Menu holds 196 objects"},
           Case{{{"Nivel 2", 2000, 40}, {"Nivel 2", 2000, 49}, {"Nivel 2", 2000, 90}}, "Nivel 2 holds 90 MB after 3"},
           // Two loads say nothing of memory: the second may still be filling caches.
           Case{{{"Nivel 2", 2000, 40}, {"Nivel 2", 2000, 90}}, ""},
       }) {
    Watch watch;
    for (const Load& load : run.loads) {
      for (int frame = 1; frame <= 200; ++frame) {
        watch.sceneFrame(frame, load.scene, load.objects, [&] { return std::size_t(load.megabytes) << 20; });
      }
    }
    if (*run.fault == '\0') {
      EXPECT_THAT(watch.faults(), IsEmpty()) << run.loads.size();
    } else {
      EXPECT_THAT(watch.faults(), ElementsAre(HasSubstr(run.fault)));
    }
    EXPECT_EQ(watch.figures()["loads"].size(), run.loads.size());
  }
}

}  // namespace
}  // namespace kordo
