// Whether the machine can reach a network: some interface other than the
// loopback is up and the routing table has a default route.
#pragma once

#include <istream>

namespace engine::platform {

bool NetworkReachable();

// Parts of the check, for tests: whether a routing table in the format of
// /proc/net/route has a default route on an interface that is up.
bool HasDefaultRoute(std::istream& routeTable);

}  // namespace engine::platform
