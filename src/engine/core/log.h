// The engine log: diagnostic lines for developers, never shown to players.
// Lines go to standard error and are kept for the console's `log` command.
#pragma once

#include <fmt/format.h>

#include <deque>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Info, Warning, Error };

class Log {
 public:
  // Writes one line. The message is stored exactly as given.
  static void Write(LogLevel level, std::string_view message);

  template <typename... Args>
  static void Info(fmt::format_string<Args...> f, Args&&... args) {
    Write(LogLevel::Info, fmt::format(f, std::forward<Args>(args)...));
  }
  template <typename... Args>
  static void Warning(fmt::format_string<Args...> f, Args&&... args) {
    Write(LogLevel::Warning, fmt::format(f, std::forward<Args>(args)...));
  }
  template <typename... Args>
  static void Error(fmt::format_string<Args...> f, Args&&... args) {
    Write(LogLevel::Error, fmt::format(f, std::forward<Args>(args)...));
  }

  // Lines written since the previous call (the console's `log`).
  static std::vector<std::string> TakeRecent();
  // Every line still held (at most the last few thousand).
  static std::vector<std::string> All();
  static void Clear();
  // Whether lines are echoed to standard error (tests turn it off).
  static void SetEcho(bool echo);
};

}  // namespace engine
