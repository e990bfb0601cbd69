// worldtime-server: the world-time service for development and tests. It
// listens on 127.0.0.1 only and answers GET /api/ip from the local clock, or
// from a chosen moment (--at) or the clock moved by an offset (--offset).
#include <cstdio>
#include <string>
#include <vector>

#include "server_options.h"
#include "world_time_routes.h"

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  std::string error;
  auto options = worldtime_server::ParseServerOptions(args, error);
  if (!options) {
    std::fprintf(stderr, "worldtime-server: %s\n%s", error.c_str(), worldtime_server::ServerUsage().c_str());
    return 2;
  }
  if (options->help) {
    std::fputs(worldtime_server::ServerUsage().c_str(), stdout);
    return 0;
  }
  httplib::Server server;
  worldtime_server::AddWorldTimeRoutes(server, *options);
  int port = options->port;
  bool bound = port == 0 ? (port = server.bind_to_any_port("127.0.0.1")) > 0 : server.bind_to_port("127.0.0.1", port);
  if (!bound) {
    std::fprintf(stderr, "worldtime-server: cannot listen on 127.0.0.1:%d\n", options->port);
    return 1;
  }
  std::printf("worldtime-server: answering on http://127.0.0.1:%d/api/ip\n", port);
  std::fflush(stdout);
  return server.listen_after_bind() ? 0 : 1;
}
