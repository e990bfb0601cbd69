/*
 * Holds the endpoint in one static string that starts as the compiled-in value and can be replaced
 * at run time.
 */
#include "daily/world_time_endpoint.h"

#include <utility>

#ifndef LONGHAUL_WORLDTIME_ENDPOINT
#error "LONGHAUL_WORLDTIME_ENDPOINT must be defined by the build"
#endif

namespace daily {
namespace {

// Strips every trailing slash, so that adding "/api/ip" leaves a single slash at the join.
std::string WithoutTrailingSlash(std::string url) {
  while (!url.empty() && url.back() == '/') url.pop_back();
  return url;
}

// Built on first use, so it is ready even for a caller that runs during static initialisation.
std::string& Current() {
  static std::string endpoint = WithoutTrailingSlash(LONGHAUL_WORLDTIME_ENDPOINT);
  return endpoint;
}

}  // namespace

std::string DefaultWorldTimeEndpoint() { return WithoutTrailingSlash(LONGHAUL_WORLDTIME_ENDPOINT); }

std::string WorldTimeEndpoint() { return Current(); }

void SetWorldTimeEndpoint(std::string endpoint) {
  Current() = endpoint.empty() ? DefaultWorldTimeEndpoint() : WithoutTrailingSlash(std::move(endpoint));
}

std::string WorldTimeApiUrl() { return WorldTimeEndpoint() + "/api/ip"; }

}  // namespace daily
