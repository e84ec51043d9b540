#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

namespace kordo {

/// Text files in the player's data folder. Without a folder, as in tests, they live in memory.
class UserFiles {
public:
  /// Makes what has been written to a file or a folder last through a power cut. The platform knows how.
  using Flush = std::function<std::error_code(const std::filesystem::path&)>;

  /// No file of ours comes near this; a larger one is spoiled, and reading it would stall the game.
  static constexpr std::size_t kLargestFile = std::size_t{1} << 20;

  void useFolder(std::string folder, Flush flush = {}) {
    folder_ = std::move(folder);
    flush_ = std::move(flush);
  }
  std::string pathOf(const std::string& name) const { return folder_ + "/" + name; }

  /// Nothing when there is no such file. One that is there but cannot be read, or is too large, is set aside.
  std::optional<std::string> read(const std::string& name);
  /// Reads a file that `makesSense` can take in. One that it cannot, or that is missing, is set aside, and the copy
  /// kept beside it at the last read that went well is taken in instead and made the file again. False when
  /// neither is of use.
  bool readKept(const std::string& name, const std::function<bool(const std::string&)>& makesSense);
  /// Replaces the file all at once, so that a crash leaves the old text or the new. A failure is logged, and the
  /// first of a run of them is told to the player.
  bool write(const std::string& name, std::string_view text);
  /// Moves a file whose text makes no sense out of the way of the next write, to a name that is still free.
  void setAside(const std::string& name);

  static std::string keptCopyOf(const std::string& name) { return name + ".backup"; }

private:
  bool exists(const std::string& name) const;
  std::error_code writeDurably(const std::string& name, std::string_view text);

  std::string folder_;
  Flush flush_;
  std::map<std::string, std::string> inMemory_;
  bool failing_ = false;
};

}  // namespace kordo
