#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/service.h"

namespace kordo {

/// The base of the store's services. Like their remote kin they never answer at once: a completion comes in a later
/// frame.
class StoreService : public Service {
public:
  void onStage(Stage stage) override {
    if (stage != Stage::Interface) return;
    for (const auto& completion : std::exchange(due_, std::exchange(waiting_, {}))) completion();
  }

protected:
  void later(std::function<void()> completion) { waiting_.push_back(std::move(completion)); }

private:
  std::vector<std::function<void()>> waiting_;
  std::vector<std::function<void()>> due_;
};

/// Makes a completion that is dropped if the component is gone by the time it comes.
template <class Call>
auto whileAlive(Component& owner, Call call) {
  return [owner = Ref<Component>(owner), call = std::move(call)](const auto&... results) {
    if (owner) guarded(*owner, [&] { call(results...); });
  };
}

}  // namespace kordo
