#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <system_error>

#include "engine/host/host.h"

namespace kordo {

/// The user's own browser, and the web through libcurl.
class DesktopInternet : public Internet {
public:
  void openInBrowser(const std::string& url) override;
  std::optional<std::string> fetch(const std::string& url) override;
};

/// The language of the user's locale, in two letters.
std::string desktopLanguage();

/// The folder that holds data/ and assets/: the program's own in a build, share/kordo once it is installed.
std::filesystem::path contentFolder();

/// Has large blocks, which are pictures, go back to the system when they are freed, and keeps the threads that read
/// pictures from holding heaps of their own. Call it first of all.
void keepMemoryLean();

/// The memory that the process holds now, in bytes; 0 where the system does not say.
std::size_t residentBytes();

/// Has what was written to a file, or to a folder's list of names, reach the disk itself.
std::error_code flushToDisk(const std::filesystem::path& path);

/// Where the player's progress and the log are kept.
std::filesystem::path defaultPlayerFolder();

}  // namespace kordo
