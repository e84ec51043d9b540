/*
 * Parses each data file at most once and keeps the result for the life of the process. The cache
 * holds deferred futures: dataFile runs or awaits one, while DataReadAhead has threads work
 * through them early. The map has no lock; the reader threads hold copies of the futures and never
 * touch it.
 */
#include "engine/scene/data_files.h"

#include <fmt/format.h>

#include <algorithm>
#include <future>
#include <unordered_map>

#include "engine/scene/service.h"

namespace kordo {
namespace {

/// Whichever thread asks for the result first does the parsing.
const std::shared_future<Data>& parsing(const std::string& path) {
  static std::unordered_map<std::string, std::shared_future<Data>>
      files;  // They never change, so this outlives a world.
  const std::filesystem::path file = dataFolder() / path;
  // The key includes the data folder, so the same relative path under another folder gets its own
  // entry. A new entry starts as an invalid future.
  std::shared_future<Data>& data = files[file.string()];
  if (!data.valid()) {
    // Deferred, so nothing is read until someone waits. A parse error is stored as well, and every
    // later get throws it again.
    data = std::async(std::launch::deferred, [file, shownAs = Name("data/" + path)] {
      Data read = Data::read(file, shownAs);
      // An emptied file would quietly take its part of a level away.
      if (read.isNothing()) throw DataError(fmt::format("{}:1: the file holds nothing", shownAs));
      return read;
    });
  }
  return data;
}

}  // namespace

DataReadAhead::DataReadAhead() {
  // hardware_concurrency may return 0, and the minimum of 2 ensures at least one share. With 8
  // cores there are 7 shares, which leaves one core for the caller.
  const std::size_t cores = std::max(std::thread::hardware_concurrency(), 2U);
  std::vector<std::vector<std::shared_future<Data>>> shares(cores - 1);
  std::size_t dealt = 0;
  for (const std::string folder : {"templates", "animators", "scenes"}) {
    for (const std::string& name : dataFilesIn(folder)) {
      // Deals files out in turn: with 3 shares, files 0, 3 and 6 go to the first.
      shares[dealt++ % shares.size()].push_back(parsing(folder + "/" + name + ".yaml"));
    }
  }
  for (auto& share : shares) {
    readers_.emplace_back([files = std::move(share)](const std::stop_token& stop) {
      for (const auto& file : files) {
        // wait does not throw, so a broken file cannot end the thread; its error surfaces in
        // dataFile. Destroying the jthreads requests a stop and joins them, so a reader finishes
        // its current file and skips the rest.
        if (!stop.stop_requested()) file.wait();
      }
    });
  }
}

// The reference stays valid because the cache never drops a future.
const Data& dataFile(const std::string& path) { return parsing(path).get(); }

bool dataFileExists(const std::string& path) {
  std::error_code ignored;
  return std::filesystem::is_regular_file(dataFolder() / path, ignored);
}

// A file templates/props/barrel.yaml is listed under "templates" as "props/barrel". A missing
// folder gives an empty list.
std::vector<std::string> dataFilesIn(const std::string& folder) {
  std::vector<std::string> names;
  std::error_code ignored;
  const std::filesystem::path top = dataFolder() / folder;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(top, ignored)) {
    if (entry.path().extension() != ".yaml") continue;
    names.push_back(entry.path().lexically_relative(top).replace_extension().generic_string());
  }
  // Directory iteration has no set order.
  std::ranges::sort(names);
  return names;
}

}  // namespace kordo
