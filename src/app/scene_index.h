// Build indices of the game's three scenes.
#pragma once

namespace app {

constexpr int kLaunchScene = 0;
constexpr int kMenuScene = 1;
constexpr int kDrivingScene = 2;
// The vehicle test track (development; not one of the game's scenes).
constexpr int kTestTrackScene = 100;

}  // namespace app
