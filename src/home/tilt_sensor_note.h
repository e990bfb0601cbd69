// The settings card's note that tilt steering has no sensor to read on this
// machine (no accelerometer in the device or a controller): TILT then
// steers with the on-screen buttons. Shown while no sensor is there.
#pragma once

#include "engine/core/component.h"

namespace home {

class TiltSensorNote : public engine::Component {
 public:
  engine::GameObject* note = nullptr;
  void OnUpdate() override;
};

}  // namespace home
