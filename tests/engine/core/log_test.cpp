/*
 * Logs one debug and one info line, and compares what a watcher sees with what the file keeps.
 */
#include "engine/core/log.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace kordo {
namespace {

TEST(LogTest, DebugLinesReachTheWatcherButNotTheFile) {
  const std::filesystem::path file = std::filesystem::temp_directory_path() / "kordo_log_test.txt";
  // Text left by an earlier run could otherwise decide the checks below.
  std::filesystem::remove(file);
  ASSERT_TRUE(logToFile(file));
  std::vector<LogLevel> seen;
  watchLog([&](LogLevel level, std::string_view) { seen.push_back(level); });

  logDebug("measured {}", 2.5);
  logInfo("loaded {}", "Nivel 1");
  // The watcher holds a reference to seen, so it must go before that does.
  watchLog({});

  EXPECT_EQ(seen, (std::vector<LogLevel>{LogLevel::Debug, LogLevel::Info}));
  std::stringstream written;
  written << std::ifstream(file).rdbuf();
  EXPECT_EQ(written.str().find("measured"), std::string::npos);
  EXPECT_NE(written.str().find("loaded Nivel 1"), std::string::npos);
}

}  // namespace
}  // namespace kordo
