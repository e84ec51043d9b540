#pragma once

#include <string>

#include "engine/scene/service.h"
#include "engine/storage/key_value_store.h"
#include "engine/storage/user_files.h"

namespace kordo {

/// What is kept from one run of the game to the next. It saves the store soon after each change, and at exit.
class Storage : public Service {
public:
  /// A batch still open at exit is left unwritten: the disk keeps the whole state from before it.
  ~Storage() override { store_.save(); }

  /// Until this is called, nothing touches the disk.
  void open(std::string folder, UserFiles::Flush flush = {});

  UserFiles& files() { return files_; }
  KeyValueStore& store() { return store_; }

  void onStage(Stage stage) override;
  /// A batch ends with its scene at the latest.
  void onSceneUnloaded() override { store_.endBatch(); }

private:
  UserFiles files_;
  KeyValueStore store_{files_};
  int framesUntilSave_ = 0;
};

inline KeyValueStore& store() { return service<Storage>().store(); }
inline UserFiles& userFiles() { return service<Storage>().files(); }

}  // namespace kordo
