#pragma once

#include <optional>
#include <string>

#include "engine/scene/event.h"
#include "engine/scene/service.h"

namespace kordo {

struct ProgressData {
  bool isGdprAccepted = false;
  int AdsSync = 0;  ///< Which of the two advertisement identities this install uses: 0 or 1.
};

/// The small record that the start-up needs before play. Progress and settings are in the key-value store.
struct GameData {
  ProgressData progressData;

  enum class Layout { Indented, Compact };
  std::string toJson(Layout layout) const;
  /// Absent keys keep their defaults. Text that is no such record is logged and gives nothing.
  static std::optional<GameData> fromJson(const std::string& text);
};

/// Reads and writes "savefile.json".
class SaveSystem {
public:
  static std::string savePath();
  static void SaveGameData(const GameData& gameData);
  static std::optional<GameData> LoadGameData();
  /// Raised after every successful write.
  static Event<const GameData&>& OnLocalSave();
};

/// Holds the loaded record, from the first scene to the end.
class DataController : public Component {
public:
  static inline Ref<DataController>& instance = shared<Ref<DataController>>();

  void GdprAccepted();
  /// Draws this install's advertisement identity.
  void ActivarObjetoConProbabilidad();

  GameData gameData;

private:
  void onCreate() override;
};

}  // namespace kordo
