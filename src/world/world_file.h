// The world the driving scene is built from: assets/world.json read, turned
// into the world model and checked. A fault anywhere is one WorldFileError
// naming the file, the entry and the field.
#pragma once

#include <string>

#include "trip/world_loader.h"
#include "trip/world_model.h"

namespace trip {

// world.json in the folder the rest of the content was read from.
std::string DefaultWorldPath();
WorldModel LoadWorld(const std::string& path);

}  // namespace trip
