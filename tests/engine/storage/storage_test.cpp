/*
 * Checks that stored values survive a relaunch, a damaged file, a full disk and an interrupted
 * batch. Each test gets a fresh temporary folder, and relaunch() plays the end of one game and the
 * start of the next on it. The tests compare what the store returns with the raw text of
 * progress.json, and often plant that file themselves before relaunching. Errors are taken after
 * each stage so that later checks start clean.
 */
#include "engine/storage/storage.h"

#include <fmt/core.h>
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
    // Ends the game first, since its end may still write into the folder.
    restart();
    fs::remove_all(folder);
  }

  static fs::path freshFolder() {
    // mkdtemp() replaces the X's in place, so it needs a string that it can write to.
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
  // A float of 1 must not come back as an integer, so asking for one yields the fallback.
  EXPECT_EQ(store().getInt("music", 5), 5);

  store().clear();
  relaunch();
  EXPECT_FALSE(store().has("idioma"));
}

TEST_F(StorageTest, ChangesReachTheDiskWithinASecondEvenWhilePaused) {
  setTimeScale(0);
  for (const char* mission : {"nivel1", "nivel2"}) {
    store().setString("mision", mission);
    // 0.9 seconds is enough although game time stands still; the second round shows that a later
    // change is saved as promptly as the first.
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
    // Saving puts a readable file in place, which the next round spoils again. No launch here has
    // started from a readable file, so there is no copy to fall back on and the store comes up
    // empty.
    store().setInt("idioma", 0);
    store().save();
  }
  for (const auto& [text, aside] : cases) EXPECT_EQ(onDisk(aside), text);
}

// A file edited by hand, or by some other build, loses only what the store cannot hold; the rest of the progress
// stays, and the next save writes a file that reads again.
TEST_F(StorageTest, OddValuesAreLeftOutOrBroughtInRangeAndTheRestIsKept) {
  // Numbers beyond the range are brought to the nearest limit, so 99999999999 reads as INT_MAX.
  // Null, booleans, lists and objects are dropped without an error.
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

TEST_F(StorageTest, AFullDiskKeepsTheOldFileAndPlayGoesOnAndThePlayerIsToldOnce) {
  store().setInt("stars", 1);
  store().save();
  const std::string before = onDisk("progress.json");
  // Saves go through this second name, and every write to /dev/full fails for lack of space. The
  // real file is therefore untouched when a save fails.
  fs::create_symlink("/dev/full", folder / "progress.json.new");

  testing::internal::CaptureStderr();
  store().setInt("stars", 3);
  advance(5s);
  // create_symlink() throws if the name is taken, so this line also relies on the failed save
  // having removed its unfinished file.
  fs::create_symlink("/dev/full", folder / "progress.json.new");  // Still full at the next try.
  advance(60s);
  const std::string told = testing::internal::GetCapturedStderr();
  // One error in all: the game also shows its errors in a terminal, where a line at every save would bury it.
  EXPECT_THAT(takeErrors(), testing::ElementsAre(testing::HasSubstr("cannot save")));
  EXPECT_THAT(told, testing::HasSubstr("kordo: cannot save in " + folder.string()));
  EXPECT_THAT(told, testing::HasSubstr("No space left on device"));
  // The first and last occurrence coincide only if the message was printed once.
  EXPECT_EQ(told.find("kordo:"), told.rfind("kordo:")) << told;
  EXPECT_EQ(onDisk("progress.json"), before);
  EXPECT_EQ(store().getInt("stars"), 3);

  relaunch();
  EXPECT_EQ(store().getInt("stars"), 3) << "There was room again by the time the game ended.";
}

// Whatever has spoiled the file, the progress comes back as it was at the last start, and the spoiled file is kept.
TEST_F(StorageTest, ASpoiledStoreGivesWayToTheCopyFromTheLastGoodStart) {
  store().setString("nivel1EasyHecho", "true");
  store().setString("modoPesadillaDesbloqueado", "true");
  store().setFloat("music", 0.25F);
  store().save();
  // A start from a readable file is what makes the copy that the cases below fall back on.
  relaunch();
  const std::string good = onDisk("progress.json");
  const std::string deep = std::string(100'000, '[') + std::string(100'000, ']');
  const std::pair<const char*, std::string> spoils[] = {
      {"truncated", good.substr(0, good.size() / 2)},
      {"one bad byte", std::string(good).replace(good.find(':'), 1, "\x01")},
      {"a number out of range", R"({"nivel1EasyHecho": "true", "score": 1e400})"},
      {"nested deep", R"({"nivel1EasyHecho": "true", "deep": )" + deep + "}"},
      {"too large", R"({"nivel1EasyHecho": "true", "notes": ")" + std::string(2 << 20, 'x') + "\"}"},
      {"no object", "[1]"},
      {"missing", ""},
  };
  int asides = 0;
  for (const auto& [spoil, text] : spoils) {
    SCOPED_TRACE(spoil);
    // An empty text stands for a file that is gone; there is then nothing to set aside.
    if (text.empty()) {
      fs::remove(folder / "progress.json");
    } else {
      std::ofstream(folder / "progress.json") << text;
    }
    relaunch();
    takeErrors();
    EXPECT_EQ(store().getString("modoPesadillaDesbloqueado"), "true");
    EXPECT_EQ(store().getFloat("music"), 0.25F);
    EXPECT_EQ(onDisk("progress.json"), good) << "The good copy is the file again.";
    if (!text.empty()) {
      const std::string aside =
          ++asides == 1 ? "progress.json.unreadable" : fmt::format("progress.json.unreadable-{}", asides);
      EXPECT_EQ(fs::file_size(folder / aside), text.size());
    }
    // A second launch must find the restored file in order, without errors; the next case builds
    // on it.
    relaunch();
    EXPECT_THAT(takeErrors(), testing::IsEmpty());
  }
}

// A mission's end stores its outcome over some seconds: the disk has all of it, or none.
TEST_F(StorageTest, ABatchReachesTheDiskWholeOrNotAtAll) {
  store().setInt("volume", 1);
  store().beginBatch();
  EXPECT_THAT(onDisk("progress.json"), testing::HasSubstr("volume")) << "What came before is saved first.";
  store().setString("mision", "nivel2");
  // Far longer than the second within which a change is otherwise saved, so only the batch can be
  // holding it back.
  advance(5s);
  store().setString("nivel2EasyHecho", "true");
  EXPECT_THAT(onDisk("progress.json"), testing::Not(testing::HasSubstr("mision")));
  store().endBatch();
  EXPECT_THAT(onDisk("progress.json"), testing::HasSubstr("nivel2EasyHecho"));

  // Left unfinished at exit, it leaves the disk as it was; a scene that ends ends it.
  store().beginBatch();
  store().setString("mision", "nivel3");
  // The launch ends with the batch still open, so nivel3 is discarded and the last complete batch,
  // with nivel2, is read back.
  relaunch();
  EXPECT_EQ(store().getString("mision"), "nivel2");
  store().beginBatch();
  store().setString("mision", "nivel3");
  nameScene("Another");
  EXPECT_THAT(onDisk("progress.json"), testing::HasSubstr("nivel3"));
}

}  // namespace
}  // namespace kordo
