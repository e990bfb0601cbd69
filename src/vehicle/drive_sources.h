// The registered device sources (internal to the package).
#pragma once

#include <vector>

#include "vehicle/drive_input.h"

namespace vehicle {
std::vector<DriveInputSource*>& DeviceSources();
}
