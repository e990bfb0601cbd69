// Linked shader programs kept on disk between runs, in the driver's own
// binary form: a start with a warm cache hands the driver the binary instead
// of having it compile and link the sources again (several milliseconds a
// program on a software driver, on the way to the first frame).
#pragma once

#include <filesystem>

namespace engine::render {

// Where programs are kept; empty (the default) keeps none. The windowed
// game sets it before its renderer starts.
void SetProgramCacheDir(const std::filesystem::path& dir);
const std::filesystem::path& ProgramCacheDir();
// $XDG_CACHE_HOME/longhaul/shaders, else ~/.cache/longhaul/shaders; empty
// when neither variable is set.
std::filesystem::path DefaultProgramCacheDir();

// Gives `program` (a fresh, unlinked program object) the kept binary for
// these sources on this driver. True when it linked; a missing, damaged or
// foreign entry gives false (a damaged one is removed) and the caller
// compiles the sources.
bool LoadCachedProgram(unsigned program, const char* vertexSource, const char* fragmentSource);
// Asks the driver to keep `program` retrievable; call before linking it.
void PrepareProgramForCache(unsigned program);
// Keeps the linked `program`'s binary for the next run; failures are silent
// (the next run compiles again).
void StoreCachedProgram(unsigned program, const char* vertexSource, const char* fragmentSource);

}  // namespace engine::render
