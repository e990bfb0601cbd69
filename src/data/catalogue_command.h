// The console command `catalogue`: the size and first entry of every table
// of the shared content.
#pragma once

#include <nlohmann/json.hpp>

#include "data/game_resource.h"
#include "data/learning_resource.h"
#include "engine/core/console.h"

namespace data {

void RegisterCatalogueCommand(engine::Console& console);

// The command's answer for a given catalogue (without "ok").
nlohmann::json DescribeCatalogue(const GameResource& resource, const LearingResource& learning);

}  // namespace data
