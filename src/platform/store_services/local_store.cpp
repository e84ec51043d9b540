/*
 * Provides the world with four store services that run locally: a profile, saved games kept as
 * user files, house ads, and reviews that answer with an error. The saved-game and review methods
 * hand their outcome to the caller's callback through later.
 */
#include "platform/store_services/local_store.h"

#include "engine/storage/storage.h"
#include "engine/store_services/review_service.h"
#include "engine/store_services/saved_games.h"
#include "platform/store_services/house_ads.h"
#include "platform/store_services/local_profile.h"

namespace kordo {
namespace {

/// Cloud saved games as files in a folder of the player's data.
class FolderSavedGames : public SavedGames {
  void open(const std::string& name, std::function<void(const std::string&, const Slot&)> done) override {
    // With a cloudFolder of saves, the name slot1 becomes saves/slot1, the path that read and
    // commit then use.
    const Slot slot{dataFile("settings.yaml").required("cloudFolder").text() + "/" + name};
    later([slot, done] { done("", slot); });
  }

  void read(const Slot& slot, std::function<void(const std::string&, const std::string&)> done) override {
    // The file is read here, before the callback is queued, so done gets the bytes as they were at
    // the call. A read that yields nothing gives empty bytes and no error.
    later([bytes = userFiles().read(slot.name).value_or(""), done] { done("", bytes); });
  }

  void commit(const Slot& slot, const std::string& bytes, std::function<void(const std::string&)> done) override {
    later([written = userFiles().write(slot.name, bytes), done] { done(written ? "" : "WriteFailed"); });
  }
};

class NoReviews : public ReviewService {
  void request(std::function<void(const std::string&, const std::string&)> done) override {
    later([done] { done(std::string(kNoStore), ""); });
  }

  void launch(const std::string&, std::function<void(const std::string&)> done) override {
    later([done] { done(std::string(kNoStore)); });
  }
};

}  // namespace

void provideLocalStoreServices() {
  provide<GameService>(std::make_unique<LocalProfile>());
  provide<SavedGames>(std::make_unique<FolderSavedGames>());
  provide<AdNetwork>(std::make_unique<HouseAds>());
  provide<ReviewService>(std::make_unique<NoReviews>());
}

}  // namespace kordo
