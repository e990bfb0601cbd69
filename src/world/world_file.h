// The world the driving scene is built from: assets/world.json read, turned
// into the world model and checked. A fault anywhere is one WorldFileError
// naming the file, the entry and the field.
#pragma once

#include <string>

#include "world/world_loader.h"
#include "world/world_model.h"

namespace world {

WorldModel LoadWorld(const std::string& path);

}  // namespace world
