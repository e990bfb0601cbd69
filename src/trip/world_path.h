// Where the game's world file lives.
#pragma once

#include <string>

namespace trip {

// world.json in the folder the rest of the content was read from.
std::string DefaultWorldPath();

}  // namespace trip
