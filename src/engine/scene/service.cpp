/*
 * Finds the world's services by slot: each slot takes a number once for the whole program, and
 * that number indexes a vector in whichever World is current.
 */
#include "engine/scene/service.h"

#include "engine/scene/world.h"

namespace kordo {

ServiceSlot::ServiceSlot() {
  static std::size_t count = 0;
  index_ = count++;
}

Service* ServiceSlot::get() const {
  const std::vector<Service*>& slots = World::current().serviceSlots_;
  return index_ < slots.size() ? slots[index_] : nullptr;
}

Service& ServiceSlot::put(std::unique_ptr<Service> service) const {
  World& world = World::current();
  std::erase_if(world.services_, [replaced = get()](const auto& each) { return each.get() == replaced; });
  // Numbers are shared by all worlds, so one with 2 slots may be handed number 5: it grows to 6,
  // and the new slots in between stay null.
  if (world.serviceSlots_.size() <= index_) world.serviceSlots_.resize(index_ + 1);
  world.serviceSlots_[index_] = service.get();
  return *world.services_.emplace_back(std::move(service));
}

void failMissingService(const std::type_info& type) {
  throw FailedCall(fmt::format("nothing provides the service {}", type.name()));
}

const std::filesystem::path& dataFolder() { return World::current().settings().dataFolder; }
const std::filesystem::path& assetFolder() { return World::current().settings().assetFolder; }

}  // namespace kordo
