/*
 * Chains parsing, generating and checking, and hands out a world only when the check finds
 * nothing.
 */
#include "world/world_file.h"

#include <fmt/format.h>

#include "world/world_check.h"
#include "world/world_generator.h"

namespace world {

WorldModel LoadWorld(const std::string& path) {
  WorldModel world = GenerateWorld(LoadWorldDefinition(path));
  std::vector<std::string> problems = CheckWorld(world);
  if (!problems.empty()) {
    // Three problems give the first one followed by " (and 2 more)".
    std::string more = problems.size() > 1 ? fmt::format(" (and {} more)", problems.size() - 1) : "";
    throw WorldFileError(fmt::format("{}: {}{}", path, problems.front(), more));
  }
  return world;
}

}  // namespace world
