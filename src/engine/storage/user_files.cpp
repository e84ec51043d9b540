#include "engine/storage/user_files.h"

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <system_error>

#include "engine/core/log.h"

namespace kordo {
namespace {

namespace fs = std::filesystem;

std::error_code writeWhole(const fs::path& path, std::string_view text) {
  errno = 0;
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file << text;
  file.close();
  return file ? std::error_code() : std::error_code(errno != 0 ? errno : EIO, std::generic_category());
}

}  // namespace

std::optional<std::string> UserFiles::read(const std::string& name) {
  if (folder_.empty()) {
    const auto found = inMemory_.find(name);
    return found == inMemory_.end() ? std::nullopt : std::optional(found->second);
  }

  const fs::path path = pathOf(name);
  std::error_code error;
  if (!fs::exists(path, error)) return std::nullopt;

  const std::uintmax_t size = fs::file_size(path, error);
  std::string text(error ? 0 : size, '\0');
  if (!error && std::ifstream(path, std::ios::binary).read(text.data(), std::ssize(text))) return text;

  logError("Could not read {}", path.string());
  setAside(name);
  return std::nullopt;
}

bool UserFiles::write(const std::string& name, std::string_view text) {
  if (folder_.empty()) {
    inMemory_[name] = text;
    return true;
  }

  const fs::path path = pathOf(name);
  const fs::path draft = pathOf(name + ".new");
  std::error_code error;
  fs::create_directories(path.parent_path(), error);
  if (!error) error = writeWhole(draft, text);
  if (!error) fs::rename(draft, path, error);
  if (!error) return true;

  logError("Could not write {}: {}", path.string(), error.message());
  fs::remove(draft, error);
  return false;
}

void UserFiles::setAside(const std::string& name) {
  if (folder_.empty()) {
    inMemory_.erase(name);
    return;
  }

  std::error_code error;
  std::string aside = pathOf(name + ".unreadable");
  for (int copy = 2; fs::exists(aside, error); ++copy) aside = pathOf(name + ".unreadable-" + std::to_string(copy));
  fs::rename(pathOf(name), aside, error);
  if (error) {
    logError("Could not set {} aside: {}", pathOf(name), error.message());
  } else {
    logWarning("{} was set aside as {}", name, aside);
  }
}

}  // namespace kordo
