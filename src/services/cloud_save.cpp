/*
 * Signs the player in, settles which save record the game goes on with, and offers local saves to
 * the cloud. StoreAuthenticate leads through ProcessAuthentication to LoadFromCloud, which reads
 * the cloud slot or, without a sign-in, falls back on the device's record. While the component is
 * enabled, each local save that is announced also leads to SaveToCloud. Reading and writing share
 * OpenSavedGame, told apart by a Purpose, and the record in play lives in the DataController that
 * holder() finds.
 */
#include "services/cloud_save.h"

#include "engine/storage/storage.h"
#include "engine/store_services/game_service.h"
#include "engine/store_services/saved_games.h"
#include "services/start_up_status.h"

namespace kordo {
namespace {

constexpr const char* kSlotName = "MyGameSave";

std::string SerializeGameData(const GameData& record) {
  const std::string json = record.toJson(GameData::Layout::Compact);
  logInfo("Serializando datos para nube: {}", json);
  return json;
}

void OnSavedGameWritten(const std::string& error) {
  error.empty() ? logInfo("Guardado en nube exitoso!") : logError("Error guardando en nube: {}", error);
}

}  // namespace

void CloudSaveSystem::describe(Type<CloudSaveSystem>& type) {
  type.field("localDataController", &CloudSaveSystem::localDataController, optional);
}

// The shared instance is dereferenced without a test, so with no linked controller a
// DataController must exist before a record is applied or sent.
DataController& CloudSaveSystem::holder() const {
  return localDataController ? *localDataController : *DataController::instance;
}

// Added and removed with the same pair of arguments, so the event keeps no handler of a component
// that is switched off.
void CloudSaveSystem::onEnable() { SaveSystem::OnLocalSave().add(this, &CloudSaveSystem::HandleLocalSave); }
void CloudSaveSystem::onDisable() { SaveSystem::OnLocalSave().remove(this, &CloudSaveSystem::HandleLocalSave); }
void CloudSaveSystem::ApplyLoadedData(const GameData& record) { holder().gameData = record; }

void CloudSaveSystem::StoreAuthenticate(std::function<void()> onComplete) {
  logInfo("Start Autenticate!!");
  service<GameService>().signIn(whileAlive(*this, [this](bool signedIn) { ProcessAuthentication(signedIn); }));
  logInfo("waitForInitialization Store!!");
  start(WaitForInitialization(&StoreAuthInitialized, std::move(onComplete)));
}

void CloudSaveSystem::ProcessAuthentication(bool signedIn) {
  // WaitForInitialization polls this field until it is no longer empty, so a failed sign-in has to
  // set it as well, or the routine would never end.
  StoreAuthInitialized = signedIn ? start_up::Success : start_up::Failed;
  if (signedIn) {
    logInfo("Store Services Auth SUCCESS!!");
    logInfo("Store Services Auth SUCCESS!! {} {}", service<GameService>().playerName(),
            service<GameService>().playerId());
  } else {
    logInfo("Store Services Auth FAILED!!");
  }
  // Called after a failed sign-in too, since LoadFromCloud then takes the device's record.
  LoadFromCloud();
}

void CloudSaveSystem::LoadFromCloud() {
  if (service<GameService>().isSignedIn()) return OpenSavedGame(Purpose::Reading);
  logWarning("Usuario no autenticado. Cargando solo localmente.");
  LoadLocalData();
}

void CloudSaveSystem::LoadLocalData() {
  // Without a record on the device, the controller keeps the one it has.
  if (const std::optional<GameData> record = SaveSystem::LoadGameData()) ApplyLoadedData(*record);
}

void CloudSaveSystem::SaveToCloud() {
  if (!service<GameService>().isSignedIn()) return logWarning("Usuario no autenticado. Guardando solo localmente.");
  // A record without consent is one that no player has seen yet, as in a start straight into a level: it would
  // come back from the cloud over the consent given later.
  if (!holder().gameData.progressData.isGdprAccepted) return logInfo("The record waits for consent to go up");
  OpenSavedGame(Purpose::Writing);
}

void CloudSaveSystem::OpenSavedGame(Purpose purpose) {
  const auto OnSavedGameOpened = [this, purpose](const std::string& error, const SavedGames::Slot& slot) {
    if (!error.empty()) return logError("Error abriendo archivo guardado: {}", error);
    if (purpose == Purpose::Writing) {
      // The record is serialized only when the slot is open, so what goes up is the controller's
      // state at that moment and not at the time of the save that asked for it. OnSavedGameWritten
      // uses no component and needs no whileAlive.
      service<SavedGames>().commit(slot, SerializeGameData(holder().gameData), OnSavedGameWritten);
    } else {
      service<SavedGames>().read(slot, whileAlive(*this, std::bind_front(&CloudSaveSystem::OnSavedGameDataRead, this)));
    }
  };
  service<SavedGames>().open(kSlotName, whileAlive(*this, OnSavedGameOpened));
}

void CloudSaveSystem::OnSavedGameDataRead(const std::string& error, const std::string& bytes) {
  if (!error.empty()) {
    logError("Error cargando desde nube: {} ---> Nos quedamos con los datos locales", error);
    return LoadLocalData();
  }
  // Stays empty in three cases: the slot holds nothing, the copy is larger than kLargestFile and
  // is not even parsed, or fromJson finds no record in it.
  std::optional<GameData> cloud;
  if (bytes.empty()) {
    logInfo("No hay datos en la nube, creando nuevos");
  } else if (bytes.size() > UserFiles::kLargestFile) {
    logWarning("The cloud copy is {} bytes long, and no save record", bytes.size());
  } else {
    logInfo("Datos recibidos de la nube: {}", bytes);
    cloud = GameData::fromJson(bytes);
  }
  // A copy that is no record is set aside: the device's record takes its place, as in an empty slot.
  if (!bytes.empty() && !cloud) logWarning("The cloud copy is set aside");

  // When there is a cloud copy, the device's record counts only for its presence and its consent.
  // Its other values are not merged in.
  const std::optional<GameData> local = SaveSystem::LoadGameData();
  MergeData(local.has_value(), cloud.has_value());
  if (cloud) {
    // Consent given on either side stays given.
    const bool accepted =
        holder().gameData.progressData.isGdprAccepted || (local && local->progressData.isGdprAccepted);
    // With consent false in the cloud and true on the device, accepted is true and the combined
    // record says true. Without this line the older cloud copy would take the consent back.
    cloud->progressData.isGdprAccepted |= accepted;
    logInfo("Jugador existente. Guardando datos combinados.");
    // The controller must have the combined record before the local save: HandleLocalSave ignores
    // the record it is given and sends up the controller's.
    ApplyLoadedData(*cloud);
    SaveSystem::SaveGameData(*cloud);
  } else {
    logInfo("Nuevo jugador. Guardando datos iniciales del DataController en local y en la nube.");
    SaveSystem::SaveGameData(holder().gameData);
    SaveToCloud();  // Even if the device's file could not be written.
  }
}

// Merges no values. It logs which copy is used and, when there is neither, calls
// ActivarObjetoConProbabilidad on the controller. It does so before the caller saves the new
// record, so a change made there is saved with it. With only a local record it does nothing.
void CloudSaveSystem::MergeData(bool hasLocal, bool hasCloud) {
  if (hasLocal && hasCloud) {
    logInfo("Merge Data: Local and Cloud data != nulls");
    logInfo("Merge Data: Cloud Data Wins");
  } else if (hasCloud) {
    logInfo("Merge Data: Local data null --> Using Cloud Data");
  } else if (!hasLocal) {
    logInfo(
        "Merge Data: Nuevo Jugador detectado. No hay datos locales ni en la nube. Se usarán los datos por defecto.");
    holder().ActivarObjetoConProbabilidad();
  }
}

KORDO_COMPONENT(CloudSaveSystem);

}  // namespace kordo
