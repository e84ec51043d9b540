/*
 * Feeds a World deliberately faulty data files and checks that the faults are named by file and
 * line and that the game falls back or quits. The fixture writes a small data folder of its own,
 * collects logged errors through a log watcher, and only then builds the World on that folder.
 * Tests may rewrite a scene file before opening the scene.
 */
#include <gmock/gmock.h>

#include <fstream>

#include "engine/core/log.h"
#include "engine/scene/data_check.h"
#include "engine/scene/scene.h"
#include "engine/scene/world.h"

namespace kordo {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

// Found through the running program, so the tests do not depend on the working directory.
std::filesystem::path buildFolder() { return std::filesystem::canonical("/proc/self/exe").parent_path(); }

/// A world on a few data files of its own, beside the game's layers and pictures.
class DataFaults : public testing::Test {
protected:
  DataFaults() {
    static int made = 0;
    // The process id keeps parallel runs apart, the counter the fixtures within one run.
    folder_ = std::filesystem::temp_directory_path() / fmt::format("kordo-data-faults-{}-{}", getpid(), ++made);
    std::filesystem::create_directories(folder_);
    std::filesystem::copy_file(buildFolder() / "data/layers.yaml", folder_ / "layers.yaml");
    // Astray names a file that is not written here, Shore includes an empty one, and Broken has a
    // word where a coordinate belongs, so the three fail in different ways.
    write("scenes/index.yaml", "Start: start\nShore: shore\nBroken: broken\nAstray: nowhere\n");
    write("scenes/start.yaml", "objects: [{name: Ground, BoxCollider: {size: [1, 1]}}]\n");
    write("scenes/shore.yaml", "objects:\n  - {name: Sea}\n  - {include: shore/beach}\n");
    write("scenes/shore/beach.yaml", "");
    write("scenes/broken.yaml", "objects:\n  - {name: Ground}\n  - {name: Hero, at: [0, up]}\n");
    write("templates/drum.yaml",
          "name: Drum\nCircleCollider#foot: {offset: [0, 0.02]}\nBoxCollider#body: {size: [0.36, 0.54]}\n");
    // Set before the World is built, so that errors from its construction are collected too.
    watchLog([this](LogLevel level, std::string_view line) {
      if (level == LogLevel::Error) errors.emplace_back(line);
    });
    world_ = std::make_unique<World>(World::Settings{folder_, buildFolder() / "assets"});
  }

  ~DataFaults() override {
    // The World goes first, while its files and the watcher still exist. The watcher must then be
    // cleared, because it holds a pointer to this fixture.
    world_.reset();
    watchLog({});
    std::filesystem::remove_all(folder_);
  }

  void write(const std::string& path, const std::string& text) const {
    std::filesystem::create_directories((folder_ / path).parent_path());
    std::ofstream(folder_ / path) << text;
  }

  /// The problems that the check finds in these files, leaving aside what the rest of the game's data would hold.
  std::vector<std::string> problemsHere() const {
    std::vector<std::string> mine;
    for (const std::string& problem : checkData().problems) {
      // A result of 0 means that the problem starts with the path; a mention further on does not
      // count.
      if (problem.find("data/templates/drum") == 0 || problem.find("data/scenes/") == 0) mine.push_back(problem);
    }
    return mine;
  }

  World& world() { return *world_; }

  std::vector<std::string> errors;

private:
  std::filesystem::path folder_;
  std::unique_ptr<World> world_;
};

TEST_F(DataFaults, AMissingSizeAndAnEmptiedFileAreErrorsWithFileAndLine) {
  EXPECT_THAT(problemsHere(), AllOf(Contains("data/templates/drum.yaml:2: CircleCollider on \"Drum\" needs \"radius\""),
                                    Contains("data/scenes/shore/beach.yaml:1: the file holds nothing")));
}

TEST_F(DataFaults, AFaultyScenesIsRefusedOnceAndTheGameStartsAgainFromItsFirst) {
  for (const Name scene : {Name("Broken"), Name("Astray"), Name("Shore")}) {
    SCOPED_TRACE(scene.str());
    world().openScene("Start");
    errors.clear();
    world().openScene(scene);
    EXPECT_EQ(world().sceneName(), Name("Start"));
    EXPECT_TRUE(findByName("Ground"));
    ASSERT_FALSE(errors.empty());
    EXPECT_THAT(errors.back(), HasSubstr(fmt::format("\"{}\" is not played", scene)));
    const std::size_t logged = errors.size();
    // The refusal must not be repeated frame after frame: 120 steps add no error.
    for (int frame = 0; frame < 120; ++frame) world().step();
    EXPECT_EQ(errors.size(), logged);
    EXPECT_FALSE(world().wantsToQuit());
  }
  world().openScene("Broken");  // Asked for again, it says so again.
  EXPECT_EQ(world().sceneName(), Name("Start"));
}

TEST_F(DataFaults, AFaultyFirstSceneEndsTheGameInsteadOfShowingNothing) {
  // The fallback scene is itself faulty here, so there is nothing to return to and the World asks
  // to quit. Exactly two errors are due: the fault with its line, then the refusal.
  write("scenes/start.yaml", "objects: [{name: Ground, at: nowhere}]\n");
  world().openScene("Start");
  EXPECT_TRUE(world().wantsToQuit());
  EXPECT_THAT(errors, ElementsAre(HasSubstr("start.yaml:1"), HasSubstr("\"Start\" is not played")));
}

}  // namespace
}  // namespace kordo
