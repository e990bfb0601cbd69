// A linked OpenGL shader program.
#pragma once

#include <string>

namespace engine::render {

class GlProgram {
 public:
  GlProgram() = default;
  // Compiles and links, or takes the driver's binary kept from an earlier
  // run (see program_cache.h); throws std::runtime_error with the driver's log.
  GlProgram(const char* vertexSource, const char* fragmentSource, const std::string& name);
  ~GlProgram();
  GlProgram(GlProgram&& o) noexcept : id_(o.id_), fromCache_(o.fromCache_) { o.id_ = 0; }
  GlProgram& operator=(GlProgram&& o) noexcept;
  GlProgram(const GlProgram&) = delete;
  GlProgram& operator=(const GlProgram&) = delete;

  unsigned Id() const { return id_; }
  int Uniform(const char* name) const;
  // Whether it was taken from the program cache rather than compiled.
  bool FromCache() const { return fromCache_; }

 private:
  unsigned id_ = 0;
  bool fromCache_ = false;
};

}  // namespace engine::render
