/*
 * Keeps linked program binaries on disk, one file per combination of shader sources and driver
 * strings. GlProgram tries LoadCachedProgram first; failing that, it calls PrepareProgramForCache
 * before linking and StoreCachedProgram after. An empty directory switches all three off, so
 * SetProgramCacheDir has to come before the programs are built. Failures to read or write leave
 * the caller with a program built from source, not an error. Loading and storing query the driver,
 * so they need a current OpenGL context.
 */
#include "engine/render/program_cache.h"

#include <epoxy/gl.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <system_error>
#include <vector>

#include <unistd.h>

#include "engine/core/log.h"

namespace engine::render {
namespace {

std::filesystem::path& Dir() {
  static std::filesystem::path dir;
  return dir;
}

constexpr char kMagic[8] = {'L', 'H', 'P', 'R', 'O', 'G', '1', '\n'};

// Written to disk as raw memory: 8 + 8 + 4 + 4 = 24 bytes without padding. A change of layout
// needs a new magic, or old entries would be misread.
struct Header {
  char magic[8];
  uint64_t key;
  uint32_t format;
  uint32_t length;
};

uint64_t Mix(uint64_t h, const char* s) {
  // glGetString may return null, which then counts as an empty string.
  if (!s) s = "";
  for (; *s; ++s) h = (h ^ uint8_t(*s)) * 1099511628211ull;
  return (h ^ 0xffu) * 1099511628211ull;  // a separator, so "ab"+"c" differs from "a"+"bc"
}

// The sources and the driver that built the binary: a driver update or a
// changed shader makes a new entry.
uint64_t Key(const char* vertexSource, const char* fragmentSource) {
  uint64_t h = 1469598103934665603ull;
  h = Mix(h, vertexSource);
  h = Mix(h, fragmentSource);
  for (GLenum e : {GL_VENDOR, GL_RENDERER, GL_VERSION, GL_SHADING_LANGUAGE_VERSION})
    h = Mix(h, reinterpret_cast<const char*>(glGetString(e)));
  return h;
}

// A driver may support program binaries and still offer no format, which leaves nothing to store.
bool DriverKeepsBinaries() {
  GLint formats = 0;
  glGetIntegerv(GL_NUM_PROGRAM_BINARY_FORMATS, &formats);
  return formats > 0;
}

std::filesystem::path EntryPath(uint64_t key) {
  char name[32];
  std::snprintf(name, sizeof name, "%016llx.bin", static_cast<unsigned long long>(key));
  return Dir() / name;
}

}  // namespace

void SetProgramCacheDir(const std::filesystem::path& dir) { Dir() = dir; }
const std::filesystem::path& ProgramCacheDir() { return Dir(); }

// With neither variable set the result is an empty path, which means no cache when passed to
// SetProgramCacheDir.
std::filesystem::path DefaultProgramCacheDir() {
  if (const char* xdg = std::getenv("XDG_CACHE_HOME"); xdg && *xdg)
    return std::filesystem::path(xdg) / "longhaul" / "shaders";
  if (const char* home = std::getenv("HOME"); home && *home)
    return std::filesystem::path(home) / ".cache" / "longhaul" / "shaders";
  return {};
}

bool LoadCachedProgram(unsigned program, const char* vertexSource, const char* fragmentSource) {
  if (Dir().empty() || !DriverKeepsBinaries()) return false;
  const uint64_t key = Key(vertexSource, fragmentSource);
  const std::filesystem::path path = EntryPath(key);
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  Header h{};
  std::vector<char> binary;
  bool sound = false;
  // The header is checked before its length is used, and the 64 MiB bound keeps a damaged length
  // from causing a huge allocation. The stored key must also match, not just the file name.
  if (in.read(reinterpret_cast<char*>(&h), sizeof h) && std::memcmp(h.magic, kMagic, sizeof kMagic) == 0 &&
      h.key == key && h.length > 0 && h.length < (64u << 20)) {
    binary.resize(h.length);
    // The file must end exactly after the binary; missing or extra bytes both disqualify it.
    sound = in.read(binary.data(), std::streamsize(h.length)) && in.peek() == std::char_traits<char>::eof();
  }
  in.close();
  GLint linked = 0;
  if (sound) {
    // The driver can still refuse a binary that was read intact, so the link status decides.
    glProgramBinary(program, h.format, binary.data(), GLsizei(h.length));
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
  }
  // A short, foreign or refused entry is dropped; the caller builds the
  // program from its sources and keeps a new one.
  if (!linked) {
    std::error_code ec;
    std::filesystem::remove(path, ec);
    Log::Info("Shader cache: entry {} was not usable; building the program again", path.filename().string());
  }
  return linked != 0;
}

void PrepareProgramForCache(unsigned program) {
  if (!Dir().empty()) glProgramParameteri(program, GL_PROGRAM_BINARY_RETRIEVABLE_HINT, GL_TRUE);
}

void StoreCachedProgram(unsigned program, const char* vertexSource, const char* fragmentSource) {
  if (Dir().empty() || !DriverKeepsBinaries()) return;
  GLint length = 0;
  glGetProgramiv(program, GL_PROGRAM_BINARY_LENGTH, &length);
  if (length <= 0) return;
  Header h{};
  std::memcpy(h.magic, kMagic, sizeof kMagic);
  h.key = Key(vertexSource, fragmentSource);
  std::vector<char> binary(static_cast<size_t>(length));
  GLsizei written = 0;
  GLenum format = 0;
  glGetProgramBinary(program, length, &written, &format, binary.data());
  if (written <= 0) return;
  // The format is the driver's own choice and has to be handed back with the same bytes on
  // loading.
  h.format = format;
  h.length = uint32_t(written);
  std::error_code ec;
  std::filesystem::create_directories(Dir(), ec);
  // Written beside and renamed into place, so a reader never sees half an entry.
  const std::filesystem::path path = EntryPath(h.key);
  std::filesystem::path temp = path;
  // The process id keeps two running instances from writing to the same temporary file.
  temp += ".part" + std::to_string(::getpid());
  {
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(&h), sizeof h);
    out.write(binary.data(), written);
    if (!out) {
      out.close();
      std::filesystem::remove(temp, ec);
      return;
    }
  }
  // Renaming replaces an existing entry in one step. If it fails, the temporary file is removed
  // and the next run compiles again.
  std::filesystem::rename(temp, path, ec);
  if (ec) std::filesystem::remove(temp, ec);
}

}  // namespace engine::render
