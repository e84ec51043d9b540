#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace kordo {

/// Text files in the player's data folder. Without a folder, as in tests, they live in memory.
class UserFiles {
public:
  void useFolder(std::string folder) { folder_ = std::move(folder); }
  std::string pathOf(const std::string& name) const { return folder_ + "/" + name; }

  /// Nothing when there is no such file. One that is there but cannot be read is set aside.
  std::optional<std::string> read(const std::string& name);
  /// Replaces the file all at once, so that a crash leaves the old text or the new. A failure is logged.
  bool write(const std::string& name, std::string_view text);
  /// Moves a file whose text makes no sense out of the way of the next write, to a name that is still free.
  void setAside(const std::string& name);

private:
  std::string folder_;
  std::map<std::string, std::string> inMemory_;
};

}  // namespace kordo
