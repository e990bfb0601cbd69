// The console's view of the daily calendar: `daily`.
#pragma once

#include "engine/core/console.h"

namespace daily {

void RegisterDailyRewardCommands(engine::Console& console);

}  // namespace daily
