// The server's one route, GET /api/ip, for the tool and for tests that run
// the server in-process.
#pragma once

#include <httplib.h>

#include "server_options.h"

namespace worldtime_server {

void AddWorldTimeRoutes(httplib::Server& server, const ServerOptions& options);

}  // namespace worldtime_server
