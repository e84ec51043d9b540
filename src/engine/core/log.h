#pragma once

#include <fmt/core.h>

#include <filesystem>
#include <functional>
#include <string_view>

namespace kordo {

/// Debug lines reach only the watcher: neither the log file nor the terminal gets them.
enum class LogLevel { Debug, Info, Warning, Error };

void logLine(LogLevel level, std::string_view line);

template <class... Args>
void logDebug(fmt::format_string<Args...> format, Args&&... args) {
  logLine(LogLevel::Debug, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void logInfo(fmt::format_string<Args...> format, Args&&... args) {
  logLine(LogLevel::Info, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void logWarning(fmt::format_string<Args...> format, Args&&... args) {
  logLine(LogLevel::Warning, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void logError(fmt::format_string<Args...> format, Args&&... args) {
  logLine(LogLevel::Error, fmt::format(format, std::forward<Args>(args)...));
}

/// An error that the player has to hear of: besides the log, which may be on the very disk that failed, it reaches
/// standard error, where it is not there already.
void tellPlayer(std::string_view line);

/// The log goes nowhere until it is given somewhere to go. Returns false when the file cannot be written.
bool logToFile(const std::filesystem::path& file);
void logToStandardError(LogLevel least);
/// Sets the one function that sees every line; an empty one stops that.
void watchLog(std::function<void(LogLevel, std::string_view)> watcher);
/// Error lines since the program started.
int loggedErrors();

}  // namespace kordo
