#include "foundation/saves/save_system.h"

#include <nlohmann/json.hpp>

#include "engine/storage/storage.h"

namespace kordo {
namespace {

constexpr const char* kSaveFile = "savefile.json";
constexpr int kIndent = 4;

struct SaveListeners : Service {
  Event<const GameData&> onLocalSave;
};

}  // namespace

std::string GameData::toJson(Layout layout) const {
  nlohmann::ordered_json json;
  json["progressData"]["isGdprAccepted"] = progressData.isGdprAccepted;
  json["progressData"]["AdsSync"] = progressData.AdsSync;
  return json.dump(layout == Layout::Indented ? kIndent : -1);
}

std::optional<GameData> GameData::fromJson(const std::string& text) {
  try {
    const auto progress = nlohmann::json::parse(text).value("progressData", nlohmann::json::object());
    return GameData{{progress.value("isGdprAccepted", false), progress.value("AdsSync", 0)}};
  } catch (const nlohmann::json::exception& error) {
    logWarning("The save record cannot be read: {}", error.what());
    return std::nullopt;
  }
}

std::string SaveSystem::savePath() { return userFiles().pathOf(kSaveFile); }

Event<const GameData&>& SaveSystem::OnLocalSave() { return service<SaveListeners>().onLocalSave; }

void SaveSystem::SaveGameData(const GameData& gameData) {
  if (userFiles().write(kSaveFile, gameData.toJson(GameData::Layout::Indented))) OnLocalSave()(gameData);
}

std::optional<GameData> SaveSystem::LoadGameData() {
  const std::optional<std::string> text = userFiles().read(kSaveFile);
  if (!text) {
    logInfo("Save file not found in {}", savePath());
    return std::nullopt;
  }
  const std::optional<GameData> record = GameData::fromJson(*text);
  if (!record) userFiles().setAside(kSaveFile);
  return record;
}

void DataController::onCreate() {
  if (instance) {
    object().destroy();
  } else {
    instance = this;
    object().keepAcrossScenes();
  }
  gameData = SaveSystem::LoadGameData().value_or(gameData);
}

void DataController::GdprAccepted() {
  gameData.progressData.isGdprAccepted = true;
  SaveSystem::SaveGameData(gameData);
}

void DataController::ActivarObjetoConProbabilidad() {
  gameData.progressData.AdsSync = randomFloat(0, 1) < 0.5f ? 0 : 1;
  SaveSystem::SaveGameData(gameData);
}

KORDO_COMPONENT(DataController);

}  // namespace kordo
