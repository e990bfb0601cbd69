/*
 * Keeps the process-wide list of device sources as unowned pointers, ignoring null and repeated
 * registrations; a source must unregister before it is destroyed, or later reads use a dangling
 * pointer.
 */
#include "vehicle/drive_input.h"

#include <algorithm>
#include <vector>

#include "vehicle/drive_sources.h"

namespace vehicle {

std::vector<DriveInputSource*>& DeviceSources() {
  static std::vector<DriveInputSource*> sources;
  return sources;
}

void RegisterDriveInputSource(DriveInputSource* source) {
  auto& s = DeviceSources();
  if (source && std::find(s.begin(), s.end(), source) == s.end()) s.push_back(source);
}

void UnregisterDriveInputSource(DriveInputSource* source) {
  auto& s = DeviceSources();
  s.erase(std::remove(s.begin(), s.end(), source), s.end());
}

}  // namespace vehicle
