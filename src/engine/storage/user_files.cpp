/*
 * Stores texts by name in a folder, or in a map while no folder is set. A write goes to a draft
 * that is then renamed over the file, and a file that cannot be used is moved aside rather than
 * overwritten. `readKept` builds on both to maintain a backup and to fall back on it. `failing_`
 * is shared by all names, so one success ends the run of failures.
 */
#include "engine/storage/user_files.h"

#include <cerrno>
#include <fstream>
#include <utility>

#include "engine/core/log.h"

namespace kordo {
namespace {

namespace fs = std::filesystem;

std::error_code writeWhole(const fs::path& path, std::string_view text) {
  errno = 0;
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file << text;
  file.close();
  // Buffered text may reach the disk only at `close`, so the stream is judged after it. Streams do
  // not say why they failed; `errno`, cleared beforehand, may, and EIO stands in when it does not.
  return file ? std::error_code() : std::error_code(errno != 0 ? errno : EIO, std::generic_category());
}

}  // namespace

bool UserFiles::exists(const std::string& name) const {
  if (folder_.empty()) return inMemory_.contains(name);
  std::error_code error;
  return fs::exists(pathOf(name), error);
}

std::optional<std::string> UserFiles::read(const std::string& name) {
  std::optional<std::string> text;
  std::uintmax_t size = 0;
  if (folder_.empty()) {
    const auto found = inMemory_.find(name);
    if (found == inMemory_.end()) return std::nullopt;
    size = found->second.size();
    if (size <= kLargestFile) text = found->second;
  } else {
    const fs::path path = pathOf(name);
    std::error_code error;
    if (!fs::exists(path, error)) return std::nullopt;
    size = fs::file_size(path, error);
    // On failure `file_size` gives the largest possible number, which would be logged below as a
    // file too large.
    if (error) size = 0;
    if (!error && size <= kLargestFile) {
      text.emplace(size, '\0');
      // Fewer bytes than `size` count as a failure, so a file cut short meanwhile is not taken for
      // whole.
      if (!std::ifstream(path, std::ios::binary).read(text->data(), std::ssize(*text))) text.reset();
    }
  }
  if (text) return text;

  if (size > kLargestFile) {
    logError("{} is {} bytes long, which no file of ours is", pathOf(name), size);
  } else {
    logError("Could not read {}", pathOf(name));
  }
  setAside(name);
  return std::nullopt;
}

bool UserFiles::readKept(const std::string& name, const std::function<bool(const std::string&)>& makesSense) {
  const std::string kept = keptCopyOf(name);
  // Asked before `read`, which may move the file aside; it would then be reported as missing
  // instead of spoiled.
  const bool wasThere = exists(name);
  if (const std::optional<std::string> text = read(name)) {
    if (makesSense(*text)) {
      // The copy is renewed only from a text that made sense, and only when it differs, which
      // spares a write at most loads.
      if (read(kept) != text) write(kept, *text);
      return true;
    }
    setAside(name);
  }
  if (!exists(kept)) return false;

  const std::optional<std::string> text = read(kept);
  if (!text || !makesSense(*text)) {
    if (text) setAside(kept);
    logError("{} cannot be read, and neither can the copy kept beside it", pathOf(name));
    return false;
  }
  logWarning("{} was {}: it is back as it was when last read", pathOf(name), wasThere ? "spoiled" : "missing");
  write(name, *text);
  return true;
}

bool UserFiles::write(const std::string& name, std::string_view text) {
  if (folder_.empty()) {
    inMemory_[name] = text;
    return true;
  }

  const std::error_code error = writeDurably(name, text);
  if (!error) {
    if (std::exchange(failing_, false)) logInfo("Progress is being saved again in {}", folder_);
    return true;
  }
  // Whatever goes wrong is likely to go wrong at every save from now on, and the log may be on the same full disk:
  // the player hears of it once, and the log notes each save that is lost after that.
  if (!std::exchange(failing_, true)) {
    tellPlayer(fmt::format("cannot save in {} ({}): play goes on, but nothing more is kept until it can save again",
                           folder_, error.message()));
  } else {
    logWarning("Could not write {}: {}", pathOf(name), error.message());
  }
  return false;
}

std::error_code UserFiles::writeDurably(const std::string& name, std::string_view text) {
  const fs::path path = pathOf(name);
  const fs::path draft = pathOf(name + ".new");
  std::error_code error;
  fs::create_directories(path.parent_path(), error);
  if (!error) error = writeWhole(draft, text);
  // The new text must be on the disk before its name is, or a power cut could leave an empty file.
  if (!error && flush_) error = flush_(draft);
  if (!error) fs::rename(draft, path, error);
  // The rename is a change to the folder, which needs a flush of its own to outlast a power cut.
  if (!error && flush_) error = flush_(path.parent_path());
  if (error) {
    // A separate code, so that removing the draft does not overwrite the error to be returned.
    std::error_code ignored;
    fs::remove(draft, ignored);
  }
  return error;
}

void UserFiles::setAside(const std::string& name) {
  if (folder_.empty()) {
    inMemory_.erase(name);
    return;
  }

  std::error_code error;
  std::string aside = pathOf(name + ".unreadable");
  // Earlier ones are kept: if `.unreadable` is taken, `.unreadable-2` is tried, then `-3`. An
  // error from `exists` reads as false and ends the search.
  for (int copy = 2; fs::exists(aside, error); ++copy) aside = pathOf(name + ".unreadable-" + std::to_string(copy));
  fs::rename(pathOf(name), aside, error);
  if (error) {
    logError("Could not set {} aside: {}", pathOf(name), error.message());
  } else {
    logWarning("{} was set aside as {}", name, aside);
  }
}

}  // namespace kordo
