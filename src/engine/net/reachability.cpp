#include "engine/net/reachability.h"

#include <utility>

namespace engine::net {
namespace {

struct ReachabilityState {
  std::shared_ptr<const Reachability> check;
  std::optional<bool> forced;
};

ReachabilityState& State() {
  static ReachabilityState state;
  return state;
}

}  // namespace

void SetReachability(std::shared_ptr<const Reachability> check) { State().check = std::move(check); }
void ForceOnline(std::optional<bool> online) { State().forced = online; }
std::optional<bool> ForcedOnline() { return State().forced; }

bool IsDeviceOnline() {
  const ReachabilityState& s = State();
  if (s.forced) return *s.forced;
  return !s.check || s.check->IsOnline();
}

}  // namespace engine::net
