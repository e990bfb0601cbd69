// Reads assets/world.json into a WorldDefinition. Any fault in the file is a
// WorldFileError whose message names the file, the entry and the field.
#pragma once

#include <stdexcept>
#include <string>

#include "world/world_definition.h"

namespace world {

class WorldFileError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// `fileName` is only used in messages.
WorldDefinition ParseWorldDefinition(const std::string& text, const std::string& fileName);
WorldDefinition LoadWorldDefinition(const std::string& path);

}  // namespace world
