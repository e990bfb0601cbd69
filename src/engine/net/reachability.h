// Whether the device has an internet connection, as the game sees it. The
// platform layer plugs in its real check; until then the device counts as
// online. The console can force either answer, over any check.
#pragma once

#include <memory>
#include <optional>

namespace engine::net {

class Reachability {
 public:
  virtual ~Reachability() = default;
  virtual bool IsOnline() const = 0;
};

// The device's check; nullptr goes back to "always online".
void SetReachability(std::shared_ptr<const Reachability> check);
// Forces the answer (true online, false offline); nullopt follows the check.
void ForceOnline(std::optional<bool> online);
std::optional<bool> ForcedOnline();

bool IsDeviceOnline();

}  // namespace engine::net
