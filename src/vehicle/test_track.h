// The test track: flat ground, an oval with two curves, a ramp, a fuel stop,
// a trigger box, a truck and a trailer waiting behind it to be coupled.
#pragma once

#include <vector>

#include "engine/core/scene.h"
#include "vehicle/autopilot.h"

namespace vehicle {

// Names of the track's objects.
inline constexpr const char* kTrackTruck = "Truck";
inline constexpr const char* kTrackTrailer = "Trailer";
inline constexpr const char* kTrackCamera = "Player Camera";

void BuildTestTrack(engine::Scene& scene);
// The oval's centre line, counter-clockwise from the start, for the autopilot
// and for drawing the road.
std::vector<Waypoint> TestTrackCourse();

}  // namespace vehicle
