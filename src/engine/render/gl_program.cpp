/*
 * Builds a shader program, from the program cache when a directory is set and the entry is
 * accepted, otherwise by compiling and linking the sources. A program built from source is stored
 * for the next run once its link has succeeded. The constructor cleans up by hand before it
 * throws, because the destructor does not run for an object whose constructor failed.
 */
#include "engine/render/gl_program.h"

#include <epoxy/gl.h>

#include <stdexcept>
#include <utility>

#include "engine/render/program_cache.h"

namespace engine::render {
namespace {

GLuint Compile(GLenum kind, const char* source, const std::string& name) {
  GLuint s = glCreateShader(kind);
  glShaderSource(s, 1, &source, nullptr);
  glCompileShader(s);
  GLint ok = 0;
  glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
  if (!ok) {
    char log[2048] = {};
    glGetShaderInfoLog(s, sizeof log, nullptr, log);
    glDeleteShader(s);
    throw std::runtime_error("the " + name + (kind == GL_VERTEX_SHADER ? " vertex" : " fragment") +
                             " shader did not compile: " + log);
  }
  return s;
}

}  // namespace

GlProgram::GlProgram(const char* vertexSource, const char* fragmentSource, const std::string& name) {
  if (!ProgramCacheDir().empty()) {
    id_ = glCreateProgram();
    if (LoadCachedProgram(id_, vertexSource, fragmentSource)) {
      fromCache_ = true;
      return;
    }
    // The program that failed to load a binary is discarded, and linking from source starts with a
    // fresh one.
    glDeleteProgram(id_);
    id_ = 0;
  }
  GLuint vs = Compile(GL_VERTEX_SHADER, vertexSource, name);
  GLuint fs = 0;
  try {
    fs = Compile(GL_FRAGMENT_SHADER, fragmentSource, name);
  } catch (...) {
    glDeleteShader(vs);
    throw;
  }
  id_ = glCreateProgram();
  glAttachShader(id_, vs);
  glAttachShader(id_, fs);
  // The retrievable hint takes effect at the next link, so it has to be set before glLinkProgram.
  PrepareProgramForCache(id_);
  glLinkProgram(id_);
  // Attached shaders are merely marked for deletion here and go away with the program.
  glDeleteShader(vs);
  glDeleteShader(fs);
  GLint ok = 0;
  glGetProgramiv(id_, GL_LINK_STATUS, &ok);
  if (!ok) {
    char log[2048] = {};
    glGetProgramInfoLog(id_, sizeof log, nullptr, log);
    glDeleteProgram(id_);
    id_ = 0;
    throw std::runtime_error("the " + name + " shaders did not link: " + log);
  }
  StoreCachedProgram(id_, vertexSource, fragmentSource);
}

GlProgram::~GlProgram() {
  if (id_) glDeleteProgram(id_);
}

// Swapping hands the old program to the moved-from object, whose destructor deletes it.
GlProgram& GlProgram::operator=(GlProgram&& o) noexcept {
  std::swap(id_, o.id_);
  std::swap(fromCache_, o.fromCache_);
  return *this;
}

// Gives -1 for a name that is not an active uniform; glUniform calls ignore that location.
int GlProgram::Uniform(const char* name) const { return glGetUniformLocation(id_, name); }

}  // namespace engine::render
