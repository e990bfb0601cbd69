/*
 * Joins world.json onto the shared assets folder without checking that it exists.
 */
#include "trip/world_path.h"

#include "data/shared_content.h"

namespace trip {

std::string DefaultWorldPath() { return (data::SharedAssetsDir() / "world.json").string(); }

}  // namespace trip
