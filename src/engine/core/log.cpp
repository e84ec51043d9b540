/*
 * Passes each line first to the watcher and then through one shared logger to the sinks added so
 * far. The logger starts without sinks, so until logToFile or logToStandardError is called, lines
 * reach the watcher alone. Nothing here locks and the sinks are spdlog's single-threaded kind, so
 * logging has to stay on one thread.
 */
#include "engine/core/log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/rotating_file_sink.h>
#include <spdlog/sinks/stdout_sinks.h>

#include <cstdio>

namespace kordo {
namespace {

// 2 << 20 is 2,097,152 bytes; with one older file kept, the log takes about 4 MiB on disk.
constexpr std::size_t kLogFileBytes = 2 << 20;
constexpr std::size_t kOlderLogFiles = 1;

struct Log {
  spdlog::logger logger{"kordo"};
  std::function<void(LogLevel, std::string_view)> watcher;
  int errors = 0;
  bool toStandardError = false;
};

Log& theLog() {
  static Log log;
  return log;
}

spdlog::level::level_enum toSpdlog(LogLevel level) {
  switch (level) {
    case LogLevel::Debug: return spdlog::level::debug;
    case LogLevel::Info: return spdlog::level::info;
    case LogLevel::Warning: return spdlog::level::warn;
    case LogLevel::Error: break;
  }
  return spdlog::level::err;
}

}  // namespace

void logLine(LogLevel level, std::string_view line) {
  Log& log = theLog();
  if (level == LogLevel::Error) ++log.errors;
  // This comes before the logger, whose default level of info drops debug lines.
  if (log.watcher) log.watcher(level, line);
  log.logger.log(toSpdlog(level), line);
}

void tellPlayer(std::string_view line) {
  logLine(LogLevel::Error, line);
  if (!theLog().toStandardError) fmt::print(stderr, "kordo: {}\n", line);
}

bool logToFile(const std::filesystem::path& file) {
  spdlog::logger& logger = theLog().logger;
  try {
    logger.sinks().push_back(
        std::make_shared<spdlog::sinks::rotating_file_sink_st>(file.string(), kLogFileBytes, kOlderLogFiles));
  } catch (const spdlog::spdlog_ex&) {
    return false;
  }
  // Lines at info and above are flushed as they are written, so the last ones survive a crash.
  logger.flush_on(spdlog::level::info);
  logger.set_error_handler([](const std::string&) {});  // A full disk must not fill the terminal instead.
  return true;
}

void logToStandardError(LogLevel least) {
  auto sink = std::make_shared<spdlog::sinks::stderr_sink_st>();
  sink->set_level(toSpdlog(least));
  sink->set_pattern("%l: %v");
  theLog().logger.sinks().push_back(std::move(sink));
  theLog().toStandardError = true;
}

void watchLog(std::function<void(LogLevel, std::string_view)> watcher) { theLog().watcher = std::move(watcher); }

int loggedErrors() { return theLog().errors; }

}  // namespace kordo
