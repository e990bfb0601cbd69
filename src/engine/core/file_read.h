// Whole-file reads in one sized read: the file's size is asked first and the
// text read into a buffer of that size, instead of growing a string a
// character at a time through a stream.
#pragma once

#include <filesystem>
#include <string>

namespace engine {

// Reads the whole file into `out`. False (and `out` left empty) when the file
// cannot be opened or read, or is not a regular file.
bool ReadWholeFile(const std::filesystem::path& path, std::string& out);

}  // namespace engine
