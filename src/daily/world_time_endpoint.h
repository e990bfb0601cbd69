// Where the world-time service lives: the endpoint compiled into the game,
// unless the data directory's settings file names another one.
#pragma once

#include <string>

namespace daily {

// The compiled-in endpoint (the LONGHAUL_WORLDTIME_ENDPOINT build setting).
std::string DefaultWorldTimeEndpoint();

// The endpoint in use, without a trailing slash.
std::string WorldTimeEndpoint();
// Replaces the endpoint in use; an empty text goes back to the default.
void SetWorldTimeEndpoint(std::string endpoint);

// The request URL: the endpoint followed by "/api/ip".
std::string WorldTimeApiUrl();

}  // namespace daily
