#pragma once

#include <string>

#include "engine/store_services/store_service.h"

namespace kordo {

/// The store's "rate this game" flow.
class ReviewService : public StoreService {
public:
  /// The error of a machine that has no store at all.
  static constexpr std::string_view kNoStore = "StoreNotFound";

  /// Each completion is given an error's name, which is empty when all went well.
  virtual void request(std::function<void(const std::string& error, const std::string& ticket)> done) = 0;
  virtual void launch(const std::string& ticket, std::function<void(const std::string& error)> done) = 0;
};

}  // namespace kordo
