// Console commands of the network layer.
#pragma once

#include "engine/core/console.h"

namespace engine::net {

// `net [online|offline]`: forces what the device reports as its connection.
void RegisterNetCommands(Console& console);

}  // namespace engine::net
