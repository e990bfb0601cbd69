// The player camera's views.
#pragma once

namespace vehicle {

enum class CameraMode : int {
  TPS = 0,        // chase, behind and above
  FPS = 1,        // from the driver's seat
  WHEEL = 2,      // low beside the front wheel
  FIXED = 3,      // standing by the road, watching the truck pass
  CINEMATIC = 4,  // a slow orbit
  TOP = 5,        // straight down from above
  Ceiling = 6,    // hung on the game's anchors
  MyTop = 7,
  Plaka = 8,
};
constexpr int kCameraModeCount = 9;

constexpr bool HungOnAnchor(CameraMode m) { return int(m) >= int(CameraMode::Ceiling); }

}  // namespace vehicle
