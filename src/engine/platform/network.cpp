/*
 * Decides reachability from the local interface list and the kernel's routing table, without
 * sending anything. The interface check runs first, and the table is read only if it passes.
 */
#include "engine/platform/network.h"

#include <ifaddrs.h>
#include <net/if.h>

#include <fstream>
#include <sstream>
#include <string>

namespace engine::platform {

bool HasDefaultRoute(std::istream& routeTable) {
  std::string line;
  std::getline(routeTable, line);  // the header
  while (std::getline(routeTable, line)) {
    std::istringstream fields(line);
    std::string iface, destination, gateway;
    unsigned flags = 0;
    // The flags column is hexadecimal, and a row too short or malformed is skipped. Flags 0003
    // have the up bit set, so such a row with destination 00000000 counts.
    if (!(fields >> iface >> destination >> gateway >> std::hex >> flags)) continue;
    constexpr unsigned kRouteUp = 0x1;
    if (destination == "00000000" && (flags & kRouteUp) && iface != "lo") return true;
  }
  return false;
}

bool NetworkReachable() {
  bool interfaceUp = false;
  ifaddrs* list = nullptr;
  if (::getifaddrs(&list) == 0) {
    for (ifaddrs* a = list; a; a = a->ifa_next)
      if ((a->ifa_flags & IFF_UP) && (a->ifa_flags & IFF_RUNNING) && !(a->ifa_flags & IFF_LOOPBACK))
        interfaceUp = true;
    ::freeifaddrs(list);
  }
  if (!interfaceUp) return false;
  std::ifstream routes("/proc/net/route");
  return routes && HasDefaultRoute(routes);
}

}  // namespace engine::platform
