// The game run's player data: the pool is built on the preference file in
// the data directory, by the launch scene before anything else.
#pragma once

#include <string>

namespace app {

void PrepareDataPool(const std::string& dataDir);

}  // namespace app
