// Console commands of the trip: `trip` (where the running trip stands) and
// `pick JOB` (choose a catalogue job as the job board does).
#pragma once

#include <nlohmann/json.hpp>

#include "engine/core/console.h"

namespace trip {

void RegisterTripCommands(engine::Console& console);
// The answer of `trip` (without "ok"); {"active":false} outside a trip.
nlohmann::json TripReport();

}  // namespace trip
