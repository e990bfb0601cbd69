#include "trip/world_file.h"

#include <fmt/format.h>

#include "data/shared_content.h"
#include "trip/world_check.h"
#include "trip/world_generator.h"

namespace trip {

std::string DefaultWorldPath() { return (data::SharedAssetsDir() / "world.json").string(); }

WorldModel LoadWorld(const std::string& path) {
  WorldModel world = GenerateWorld(LoadWorldDefinition(path));
  std::vector<std::string> problems = CheckWorld(world);
  if (!problems.empty()) {
    std::string more = problems.size() > 1 ? fmt::format(" (and {} more)", problems.size() - 1) : "";
    throw WorldFileError(fmt::format("{}: {}{}", path, problems.front(), more));
  }
  return world;
}

}  // namespace trip
