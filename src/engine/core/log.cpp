/*
 * Keeps a bounded queue of log lines behind one mutex, with a count of how many at its tail have
 * not been taken yet; every public call locks before touching that shared state.
 */
#include "engine/core/log.h"

#include <cstdio>
#include <mutex>

namespace engine {
namespace {

constexpr size_t kKeptLines = 4096;

// Content loads on a thread of its own while the window opens; both may log.
struct LogState {
  std::mutex mutex;
  std::deque<std::string> lines;
  size_t unread = 0;
  bool echo = true;
};

LogState& State() {
  static LogState state;
  return state;
}

const char* LevelName(LogLevel level) {
  switch (level) {
    case LogLevel::Info: return "info";
    case LogLevel::Warning: return "warning";
    case LogLevel::Error: return "error";
  }
  return "info";
}

}  // namespace

void Log::Write(LogLevel level, std::string_view message) {
  LogState& s = State();
  std::lock_guard lock(s.mutex);
  // A string_view need not end in a zero byte, so the length is passed to the format.
  if (s.echo) std::fprintf(stderr, "[%s] %.*s\n", LevelName(level), int(message.size()), message.data());
  s.lines.emplace_back(message);
  if (s.unread < s.lines.size()) ++s.unread;
  while (s.lines.size() > kKeptLines) s.lines.pop_front();
  // With 4096 lines all unread, one more write drops the oldest, and the count falls from 4097
  // back to 4096 to stay within the queue.
  if (s.unread > s.lines.size()) s.unread = s.lines.size();
}

std::vector<std::string> Log::TakeRecent() {
  LogState& s = State();
  std::lock_guard lock(s.mutex);
  std::vector<std::string> out(s.lines.end() - long(s.unread), s.lines.end());
  s.unread = 0;
  return out;
}

std::vector<std::string> Log::All() {
  LogState& s = State();
  std::lock_guard lock(s.mutex);
  return {s.lines.begin(), s.lines.end()};
}

void Log::Clear() {
  std::lock_guard lock(State().mutex);
  State().lines.clear();
  State().unread = 0;
}

void Log::SetEcho(bool echo) {
  std::lock_guard lock(State().mutex);
  State().echo = echo;
}

}  // namespace engine
