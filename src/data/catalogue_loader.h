// Reading the authored content files: the game catalogue (catalogue.json)
// and the tutorial texts (tutorial.json). Every entry is read and checked
// (catalogue_check.h); a broken file gives one message that names the file,
// the entry and the field, and nothing is built.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "data/game_resource.h"
#include "data/learning_resource.h"
#include "data/picture_library.h"

namespace data {

// From a file. On failure returns null and sets `error`.
std::unique_ptr<GameResource> LoadGameResource(const std::filesystem::path& file, PictureLibrary& pictures,
                                               std::string& error);
std::unique_ptr<LearingResource> LoadLearningResource(const std::filesystem::path& file, std::string& error);

// From text; `fileName` is what messages call the source.
std::unique_ptr<GameResource> ParseGameResource(std::string_view text, std::string_view fileName,
                                                PictureLibrary& pictures, std::string& error);
std::unique_ptr<LearingResource> ParseLearningResource(std::string_view text, std::string_view fileName,
                                                      std::string& error);

}  // namespace data
