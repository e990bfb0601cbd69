// The process-wide content: one GameResource and one LearingResource, read
// once at start (app::Game::Run) and shared by every scene after that.
#pragma once

#include <filesystem>
#include <string>

#include "data/game_resource.h"
#include "data/learning_resource.h"

namespace data {

// Where the content files are: an `assets` folder beside the executable if
// it holds catalogue.json, else the installed data folder if it does, else
// the source tree's assets folder.
std::filesystem::path DefaultAssetsDir();

// The folder the shared content was read from (DefaultAssetsDir() until
// something was loaded); the other asset files (world.json) are read from
// there too.
std::filesystem::path SharedAssetsDir();

// Reads catalogue.json and tutorial.json from `assetsDir` and makes them the
// shared content. On failure keeps what was there, returns false and sets
// `error` to one line naming the file, the entry and the field.
bool LoadSharedContent(const std::filesystem::path& assetsDir, std::string& error);

// The shared content; read from DefaultAssetsDir() on first use if nothing
// was loaded yet (tests). Throws std::runtime_error if those files are broken.
const GameResource& SharedGameResource();
const LearingResource& SharedLearningResource();

}  // namespace data
