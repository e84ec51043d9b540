/*
 * Connects the engine to a Linux desktop: it opens and fetches web addresses, finds the user's
 * language and folders, flushes files and tunes memory use. The functions share no state. A failed
 * fetch, flush or memory reading comes back as an empty optional, an error code or 0.
 */
#include "platform/desktop.h"

#include <SDL.h>
#include <curl/curl.h>
#include <fcntl.h>
#include <malloc.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <thread>

#include "engine/core/log.h"

namespace kordo {
namespace {

// A long, because curl_easy_setopt is variadic and reads this option as one. It limits the whole
// transfer, not just the connection.
constexpr long kRequestTimeoutSeconds = 5;

// libcurl hands over the body in pieces. Returning any other count than it passed would abort the
// transfer.
std::size_t appendTo(char* bytes, std::size_t size, std::size_t count, void* text) {
  static_cast<std::string*>(text)->append(bytes, size * count);
  return size * count;
}

// An unset, empty or relative value gives an empty path.
std::filesystem::path folderFromEnvironment(const char* variable) {
  const char* value = std::getenv(variable);
  return value && value[0] == '/' ? value : "";
}

}  // namespace

// The child has to be waited for or it would linger as a zombie, and a detached thread does that
// without holding up the caller.
void DesktopInternet::openInBrowser(const std::string& url) {
  // Argument lists take modifiable characters, hence the copies. No shell runs here, so an & in
  // the address reaches the program unchanged.
  std::string program = "xdg-open";
  std::string address = url;
  const std::array<char*, 3> arguments{program.data(), address.data(), nullptr};

  posix_spawn_file_actions_t quiet;
  posix_spawn_file_actions_init(&quiet);
  for (const int stream : {STDOUT_FILENO, STDERR_FILENO}) {
    posix_spawn_file_actions_addopen(&quiet, stream, "/dev/null", O_WRONLY, 0);
  }
  pid_t child = 0;
  const int error = posix_spawnp(&child, program.c_str(), &quiet, nullptr, arguments.data(), environ);
  posix_spawn_file_actions_destroy(&quiet);
  if (error != 0) return logWarning("Could not open {} with {}: {}", url, program, std::strerror(error));

  // The opener may stay for as long as the browser does.
  std::thread([child] { waitpid(child, nullptr, 0); }).detach();
}

// A folder can only be opened for reading, and fsync accepts such a descriptor, so this works for
// files and folders alike.
std::error_code flushToDisk(const std::filesystem::path& path) {
  const int file = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (file < 0) return {errno, std::generic_category()};
  const int flushed = ::fsync(file);
  // Saved before close, which may overwrite errno.
  const int error = errno;
  ::close(file);
  return flushed == 0 ? std::error_code() : std::error_code(error, std::generic_category());
}

std::optional<std::string> DesktopInternet::fetch(const std::string& url) {
  const std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> request(curl_easy_init(), &curl_easy_cleanup);
  if (!request) return std::nullopt;

  std::string page;
  curl_easy_setopt(request.get(), CURLOPT_URL, url.c_str());
  curl_easy_setopt(request.get(), CURLOPT_FOLLOWLOCATION, 1L);
  // Without this, the body of a 404 answer would be returned as if it were the page.
  curl_easy_setopt(request.get(), CURLOPT_FAILONERROR, 1L);
  // Keeps libcurl from using signals for its timeouts, which do not mix with threads.
  curl_easy_setopt(request.get(), CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(request.get(), CURLOPT_TIMEOUT, kRequestTimeoutSeconds);
  curl_easy_setopt(request.get(), CURLOPT_WRITEFUNCTION, &appendTo);
  curl_easy_setopt(request.get(), CURLOPT_WRITEDATA, &page);
  const CURLcode result = curl_easy_perform(request.get());
  if (result == CURLE_OK) return page;

  logWarning("Could not fetch {}: {}", url, curl_easy_strerror(result));
  return std::nullopt;
}

std::string desktopLanguage() {
  // The list is a single allocation that ends with an entry without a language, so an empty list
  // also falls back to "en".
  const std::unique_ptr<SDL_Locale, decltype(&SDL_free)> locales(SDL_GetPreferredLocales(), &SDL_free);
  return locales && locales->language ? locales->language : "en";
}

std::filesystem::path contentFolder() {
  // Follows the link to the running program, so the working folder does not matter. A program in
  // /usr/bin without /usr/bin/assets gives /usr/share/kordo.
  const std::filesystem::path program = std::filesystem::canonical("/proc/self/exe").parent_path();
  return exists(program / "assets") ? program : program.parent_path() / "share/kordo";
}

void keepMemoryLean() {
#ifdef __GLIBC__
  // 131072 bytes. A 256 by 256 picture takes 262144, so it gets a mapping of its own that is
  // returned when freed.
  constexpr int kLargeBlockBytes = 128 << 10;
  mallopt(M_MMAP_THRESHOLD, kLargeBlockBytes);  // Left alone, the limit climbs with the largest block so far.
  // The heaps are not capped: with two, the threads that read the data at start-up waited on each other, and the first
  // picture came 0.3 s later, for 1 to 5 MiB. What the page readers free goes back when a scene's pages are read.
#endif
}

std::size_t residentBytes() {
  // Pages in all, then pages resident.
  std::FILE* file = std::fopen("/proc/self/statm", "r");
  if (!file) return 0;
  unsigned long total = 0;
  unsigned long resident = 0;
  const bool read = std::fscanf(file, "%lu %lu", &total, &resident) == 2;
  std::fclose(file);
  // The file counts pages: 5000 of them at 4096 bytes make 20480000.
  return read ? resident * static_cast<std::size_t>(sysconf(_SC_PAGESIZE)) : 0;
}

std::filesystem::path defaultPlayerFolder() {
  if (const auto data = folderFromEnvironment("XDG_DATA_HOME"); !data.empty()) return data / "kordo";
  return folderFromEnvironment("HOME") / ".local/share/kordo";
}

}  // namespace kordo
