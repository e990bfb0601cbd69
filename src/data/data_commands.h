// The console commands of the player data: `pref KEY` and `pool`.
#pragma once

#include "engine/core/console.h"

namespace data {

void RegisterDataCommands(engine::Console& console);

}  // namespace data
