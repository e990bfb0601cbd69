// The command line of the development world-time server.
#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <vector>

namespace worldtime_server {

struct ServerOptions {
  int port = 8765;
  // --at: every reply gives this moment.
  std::optional<std::chrono::system_clock::time_point> fixedAt;
  // --offset: replies give the local clock moved by this much.
  std::chrono::seconds offset{0};
  bool help = false;
};

// Nullopt, with the reason in `error`, for a command line that cannot be used.
std::optional<ServerOptions> ParseServerOptions(const std::vector<std::string>& args, std::string& error);
std::string ServerUsage();

// The moment a reply answers with, when the local clock reads `now`.
std::chrono::system_clock::time_point AnswerTime(const ServerOptions& options,
                                                 std::chrono::system_clock::time_point now);

}  // namespace worldtime_server
