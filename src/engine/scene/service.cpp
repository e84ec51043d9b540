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
  if (world.serviceSlots_.size() <= index_) world.serviceSlots_.resize(index_ + 1);
  world.serviceSlots_[index_] = service.get();
  return *world.services_.emplace_back(std::move(service));
}

void failMissingService(const std::type_info& type) {
  throw FailedCall(fmt::format("nothing provides the service {}", type.name()));
}

const std::filesystem::path& dataFolder() { return World::current().settings().dataFolder; }
const std::filesystem::path& assetFolder() { return World::current().settings().assetFolder; }

const Data& dataFile(const std::string& path) {
  static std::unordered_map<std::string, Data> parsed;  // The files never change, so this outlives a world.
  const std::filesystem::path file = dataFolder() / path;
  Data& data = parsed[file.string()];
  if (!data) data = Data::read(file, "data/" + path);
  return data;
}

bool dataFileExists(const std::string& path) {
  std::error_code ignored;
  return std::filesystem::is_regular_file(dataFolder() / path, ignored);
}

std::vector<std::string> dataFilesIn(const std::string& folder) {
  std::vector<std::string> names;
  std::error_code ignored;
  const std::filesystem::path top = dataFolder() / folder;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(top, ignored)) {
    if (entry.path().extension() != ".yaml") continue;
    names.push_back(entry.path().lexically_relative(top).replace_extension().generic_string());
  }
  std::ranges::sort(names);
  return names;
}

}  // namespace kordo
