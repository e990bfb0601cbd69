// Makes the selected truck for a trip with the vehicle package and wires its
// reports (hits, engine, dashboard lamps) to the trip controller.
#pragma once

#include "trip/game_manager.h"

namespace trip {

TruckSpawn PackageTruckSpawn(GameManager& manager);

}  // namespace trip
