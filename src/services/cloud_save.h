#pragma once

#include "foundation/saves/save_system.h"

namespace kordo {

/// Signs in, and mirrors the save record to the store's cloud. A copy found there wins over the device's.
class CloudSaveSystem : public Component {
public:
  static void describe(Type<CloudSaveSystem>& type);

  /// `onComplete` comes when the sign-in has ended either way; it does not wait for the cloud copy.
  void StoreAuthenticate(std::function<void()> onComplete = {});
  void ApplyLoadedData(const GameData& record);

  Name StoreAuthInitialized;

private:
  enum class Purpose { Reading, Writing };

  void onEnable() override;
  void onDisable() override;

  void ProcessAuthentication(bool signedIn);
  void LoadFromCloud();
  void LoadLocalData();
  void HandleLocalSave(const GameData&) { SaveToCloud(); }
  void SaveToCloud();
  void OpenSavedGame(Purpose purpose);
  void OnSavedGameDataRead(const std::string& error, const std::string& bytes);
  void MergeData(bool hasLocal, bool hasCloud);
  DataController& holder() const;

  Ref<DataController> localDataController;
};

}  // namespace kordo
