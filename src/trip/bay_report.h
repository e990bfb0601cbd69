// What the open parking bay shows, for the `trip` answer: which corners the
// trailer covers, whether the truck stands where it must, how far the
// countdown has come, and where the trailer and the truck stand in the bay.
#pragma once

#include <nlohmann/json.hpp>

namespace trip {

// The bay the delivery choice opened, or null before the choice (or after
// Skip).
nlohmann::json BayReport();

}  // namespace trip
