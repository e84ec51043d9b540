#include "engine/storage/storage.h"

#include <cfloat>
#include <climits>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "support/game_test.h"

namespace kordo {
namespace {

namespace fs = std::filesystem;

class StorageTest : public GameTest {
protected:
  StorageTest() { relaunch(); }
  ~StorageTest() override {
    restart();
    fs::remove_all(folder);
  }

  static fs::path freshFolder() {
    std::string name = testing::TempDir() + "kordo-XXXXXX";
    return mkdtemp(name.data());
  }

  void relaunch() {
    restart();
    service<Storage>().open(folder);
  }

  std::string onDisk(const std::string& name) const {
    std::ostringstream text;
    text << std::ifstream(folder / name).rdbuf();
    return text.str();
  }

  const fs::path folder = freshFolder();
};

TEST_F(StorageTest, ValuesKeepTheirTypesFromOneLaunchToTheNext) {
  store().setInt("idioma", 2);
  store().setFloat("music", 1);
  store().setFloat("fx", 0.7F);
  store().setString("name", "Ñandú");
  store().setFloat("broken", NAN);
  EXPECT_THAT(takeErrors(), testing::SizeIs(1));
  relaunch();

  EXPECT_EQ(store().getInt("idioma"), 2);
  EXPECT_EQ(store().getFloat("music"), 1);
  EXPECT_EQ(store().getFloat("fx"), 0.7F);
  EXPECT_EQ(store().getString("name"), "Ñandú");
  EXPECT_EQ(store().getInt("music", 5), 5);

  store().clear();
  relaunch();
  EXPECT_FALSE(store().has("idioma"));
}

TEST_F(StorageTest, ChangesReachTheDiskWithinASecondEvenWhilePaused) {
  setTimeScale(0);
  for (const char* mission : {"nivel1", "nivel2"}) {
    store().setString("mision", mission);
    advance(0.9s);
    EXPECT_THAT(onDisk("progress.json"), testing::HasSubstr(mission));
  }
}

TEST_F(StorageTest, AnUnreadableStoreIsSetAsideAndNeverOverwritten) {
  const std::pair<const char*, const char*> cases[] = {{R"({"idioma": )", "progress.json.unreadable"},
                                                       {R"({"idioma": 2, "z": [)", "progress.json.unreadable-2"},
                                                       {"[1]", "progress.json.unreadable-3"}};
  for (const auto& [text, aside] : cases) {
    std::ofstream(folder / "progress.json") << text;
    relaunch();
    EXPECT_FALSE(store().has("idioma"));
    EXPECT_THAT(takeErrors(), testing::SizeIs(1));
    store().setInt("idioma", 0);
    store().save();
  }
  for (const auto& [text, aside] : cases) EXPECT_EQ(onDisk(aside), text);
}

// A file edited by hand, or by some other build, loses only what the store cannot hold; the rest of the progress
// stays, and the next save writes a file that reads again.
TEST_F(StorageTest, OddValuesAreLeftOutOrBroughtInRangeAndTheRestIsKept) {
  std::ofstream(folder / "progress.json") << R"({"nivel1EasyHecho": "true", "estrellasNivel1Easy": 6,
      "huge": 99999999999, "tiny": -99999999999, "unsigned": 18446744073709551615, "far": 1e300, "farther": -1e300,
      "empty": null, "yes": true, "list": [1], "nested": {"a": 1}})";
  relaunch();
  EXPECT_EQ(store().getString("nivel1EasyHecho"), "true");
  EXPECT_EQ(store().getInt("estrellasNivel1Easy"), 6);
  EXPECT_EQ(store().getInt("huge"), INT_MAX);
  EXPECT_EQ(store().getInt("tiny"), INT_MIN);
  EXPECT_EQ(store().getInt("unsigned"), INT_MAX);
  EXPECT_EQ(store().getFloat("far"), FLT_MAX);
  EXPECT_EQ(store().getFloat("farther"), -FLT_MAX);
  for (const char* key : {"empty", "yes", "list", "nested"}) EXPECT_FALSE(store().has(key)) << key;
  EXPECT_THAT(takeErrors(), testing::IsEmpty());

  store().save();
  relaunch();
  EXPECT_THAT(takeErrors(), testing::IsEmpty());
  EXPECT_EQ(store().getFloat("far"), FLT_MAX);
  EXPECT_EQ(store().getString("nivel1EasyHecho"), "true");
  EXPECT_FALSE(fs::exists(folder / "progress.json.unreadable"));
}

TEST_F(StorageTest, AFullDiskKeepsTheOldFileAndPlayGoesOn) {
  store().setInt("stars", 1);
  store().save();
  const std::string before = onDisk("progress.json");
  fs::create_symlink("/dev/full", folder / "progress.json.new");

  store().setInt("stars", 3);
  advance(5s);
  EXPECT_THAT(takeErrors(), testing::SizeIs(1));
  EXPECT_EQ(onDisk("progress.json"), before);
  EXPECT_EQ(store().getInt("stars"), 3);

  relaunch();
  EXPECT_EQ(store().getInt("stars"), 3) << "There was room again by the time the game ended.";
}

}  // namespace
}  // namespace kordo
