// Where the events the console pushes into SDL's queue say they come from.
#pragma once

#include <cstdint>

namespace engine::platform {

// The sensor instance of `tilt`: the event pump takes it as the device's accelerometer.
inline constexpr int32_t kPushedAccelerometer = 0x7fff0001;
// The touch device of `touch`.
inline constexpr int64_t kPushedTouchDevice = 0x7fff0002;

}  // namespace engine::platform
