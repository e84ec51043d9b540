#pragma once

#include <string>

#include "engine/store_services/store_service.h"

namespace kordo {

/// The store's cloud saved games. Each completion is given an error's name, which is empty when all went well.
class SavedGames : public StoreService {
public:
  struct Slot {
    std::string name;
  };

  virtual void open(const std::string& name, std::function<void(const std::string& error, const Slot&)> done) = 0;
  /// A slot that was never written has no bytes.
  virtual void read(const Slot& slot, std::function<void(const std::string& error, const std::string& bytes)> done) = 0;
  virtual void commit(const Slot& slot, const std::string& bytes,
                      std::function<void(const std::string& error)> done) = 0;
};

}  // namespace kordo
