/*
 * Keeps a small progress record as JSON in the user's files. DataController holds the record in
 * memory, loads it on creation and saves all of it after each change; SaveSystem does the reading
 * and writing and tells listeners about saves. Damage is handled at two levels: text without a
 * usable progressData gives no record, while a single bad entry just keeps its default.
 */
#include "foundation/saves/save_system.h"

#include <nlohmann/json.hpp>
#include <type_traits>

#include "engine/storage/storage.h"
#include "engine/storage/stored_json.h"

namespace kordo {
namespace {

constexpr const char* kSaveFile = "savefile.json";
constexpr int kIndent = 4;

/// An entry of the wrong kind, edited by hand, costs only itself.
template <typename T>
void readEntry(const nlohmann::json& progress, const char* key, T& into) {
  // A missing key is no error: the value passed in stays as it was.
  const auto found = progress.find(key);
  if (found == progress.end()) return;
  // Which identity this install uses is one of two.
  const bool fits =
      std::is_same_v<T, bool> ? found->is_boolean() : found->is_number_integer() && *found >= 0 && *found <= 1;
  // A bool takes only true or false, and a number only the integers 0 and 1. An AdsSync of 2 or
  // "1" is logged and skipped.
  if (fits) {
    found->get_to(into);
  } else {
    logWarning("The save record's \"{}\" holds {}, and is left out", key, found->dump());
  }
}

struct SaveListeners : Service {
  Event<const GameData&> onLocalSave;
};

}  // namespace

std::string GameData::toJson(Layout layout) const {
  // The ordered kind writes keys in the order they are added here, not alphabetically.
  nlohmann::ordered_json json;
  json["progressData"]["isGdprAccepted"] = progressData.isGdprAccepted;
  json["progressData"]["AdsSync"] = progressData.AdsSync;
  // An indent of -1 makes the library write everything on one line.
  return json.dump(layout == Layout::Indented ? kIndent : -1);
}

std::optional<GameData> GameData::fromJson(const std::string& text) {
  std::string problem;
  const std::optional<nlohmann::json> json = parseStoredJson(text, problem);
  const auto cannotRead = [](std::string_view why) {
    logWarning("The save record cannot be read: {}", why);
    return std::nullopt;
  };
  if (!json) return cannotRead(problem);
  const auto progress = json->find("progressData");  // Nothing, in anything but an object.
  if (progress == json->end() || !progress->is_object()) return cannotRead("it holds no progressData");
  GameData record;
  readEntry(*progress, "isGdprAccepted", record.progressData.isGdprAccepted);
  readEntry(*progress, "AdsSync", record.progressData.AdsSync);
  return record;
}

std::string SaveSystem::savePath() { return userFiles().pathOf(kSaveFile); }

Event<const GameData&>& SaveSystem::OnLocalSave() { return service<SaveListeners>().onLocalSave; }

void SaveSystem::SaveGameData(const GameData& gameData) {
  // Listeners hear only of a record that was actually written.
  if (userFiles().write(kSaveFile, gameData.toJson(GameData::Layout::Indented))) OnLocalSave()(gameData);
}

std::optional<GameData> SaveSystem::LoadGameData() {
  std::optional<GameData> record;
  bool found = false;
  // The result tells the reader whether the text made a usable record. The separate flag keeps a
  // missing file apart from an unreadable one, which fromJson() has already logged.
  userFiles().readKept(kSaveFile, [&](const std::string& text) {
    found = true;
    record = GameData::fromJson(text);
    return record.has_value();
  });
  if (!found) logInfo("Save file not found in {}", savePath());
  return record;
}

void DataController::onCreate() {
  // The first controller survives scene changes, so one that arrives with a later scene destroys
  // its own object and leaves the instance alone.
  if (instance) {
    object().destroy();
  } else {
    instance = this;
    object().keepAcrossScenes();
  }
  // Without a readable record, the values already in gameData stay.
  gameData = SaveSystem::LoadGameData().value_or(gameData);
}

void DataController::GdprAccepted() {
  gameData.progressData.isGdprAccepted = true;
  SaveSystem::SaveGameData(gameData);
}

void DataController::ActivarObjetoConProbabilidad() {
  // A draw of 0.3 gives 0 and one of 0.5 gives 1, the two values that readEntry() accepts. Each
  // call draws again and replaces the saved value.
  gameData.progressData.AdsSync = randomFloat(0, 1) < 0.5f ? 0 : 1;
  SaveSystem::SaveGameData(gameData);
}

KORDO_COMPONENT(DataController);

}  // namespace kordo
