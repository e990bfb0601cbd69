/*
 * Hands out the registered control mode target, or a shared recorder while there is none.
 */
#include "vehicle/mode/control_mode.h"

namespace vehicle {
namespace {
ControlModeTarget* gTarget = nullptr;
}

ControlModeRecorder& DefaultControlModeRecorder() {
  static ControlModeRecorder recorder;
  return recorder;
}

ControlModeTarget& ControlModes() { return gTarget ? *gTarget : DefaultControlModeRecorder(); }

// The pointer is not owned: unregister a target before destroying it.
void SetControlModeTarget(ControlModeTarget* target) { gTarget = target; }

}  // namespace vehicle
