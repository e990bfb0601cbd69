// The console's `world` command: the driving world's counts and each city's
// sites and start points (`world`), the site lists by kind of job
// (`world trailers`) and the trip distances per route variant (`world routes`).
#pragma once

#include "engine/core/console.h"

namespace trip {

void RegisterWorldCommands(engine::Console& console);

}  // namespace trip
