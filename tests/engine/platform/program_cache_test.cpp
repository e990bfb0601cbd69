// Shader programs kept between runs as the driver's binaries: a kept program
// must draw as the compiled one does, a changed shader or a damaged entry
// must never hand back a stale or broken program. Skips when this machine
// cannot draw offscreen or its driver keeps no binaries.
#include <epoxy/gl.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include <gtest/gtest.h>
#include <unistd.h>

#include "engine/platform/offscreen_display.h"
#include "engine/render/gl_program.h"
#include "engine/render/program_cache.h"

namespace engine::render {
namespace {

const char* kVertex = R"(#version 330 core
void main() {
  vec2 p = vec2(float((gl_VertexID & 1) << 2) - 1.0, float((gl_VertexID & 2) << 1) - 1.0);
  gl_Position = vec4(p, 0.0, 1.0);
}
)";
const char* kRed = R"(#version 330 core
uniform float uGreen;
out vec4 fragColor;
void main() { fragColor = vec4(1.0, uGreen, 0.0, 1.0); }
)";
const char* kBlue = R"(#version 330 core
uniform float uGreen;
out vec4 fragColor;
void main() { fragColor = vec4(0.0, uGreen, 1.0, 1.0); }
)";

class ProgramCacheTest : public ::testing::Test {
 protected:
  void SetUp() override {
    try {
      display_ = std::make_unique<platform::OffscreenDisplay>(64, 64);
    } catch (const std::exception& e) {
      GTEST_SKIP() << "no offscreen OpenGL 3.3 here: " << e.what();
    }
    GLint formats = 0;
    glGetIntegerv(GL_NUM_PROGRAM_BINARY_FORMATS, &formats);
    if (formats == 0) GTEST_SKIP() << "this driver keeps no program binaries";
    dir_ = std::filesystem::temp_directory_path() / ("longhaul-programs-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir_);
    SetProgramCacheDir(dir_);
    glGenFramebuffers(1, &fbo_);
    glGenRenderbuffers(1, &colour_);
    glBindRenderbuffer(GL_RENDERBUFFER, colour_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, 4, 4);
    glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, colour_);
    glGenVertexArrays(1, &vao_);
  }
  void TearDown() override {
    SetProgramCacheDir({});
    if (!display_) return;
    glDeleteVertexArrays(1, &vao_);
    glDeleteRenderbuffers(1, &colour_);
    glDeleteFramebuffers(1, &fbo_);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    display_.reset();
    std::filesystem::remove_all(dir_);
  }
  // The colour one pixel gets from `p` with its uniform set.
  uint32_t Draw(const GlProgram& p, float green) {
    glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
    glViewport(0, 0, 4, 4);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    glUseProgram(p.Id());
    glUniform1f(p.Uniform("uGreen"), green);
    glBindVertexArray(vao_);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    uint8_t px[4] = {};
    glReadPixels(1, 1, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, px);
    return uint32_t(px[0]) << 16 | uint32_t(px[1]) << 8 | px[2];
  }
  std::filesystem::path OnlyEntry() const {
    std::filesystem::path found;
    int n = 0;
    for (const auto& e : std::filesystem::directory_iterator(dir_)) {
      found = e.path();
      ++n;
    }
    EXPECT_EQ(n, 1) << "one entry per program";
    return found;
  }

  std::unique_ptr<platform::OffscreenDisplay> display_;
  std::filesystem::path dir_;
  GLuint fbo_ = 0, colour_ = 0, vao_ = 0;
};

TEST_F(ProgramCacheTest, AKeptProgramDrawsAsTheCompiledOneAndAChangedShaderIsCompiledAgain) {
  GlProgram first(kVertex, kRed, "test");
  EXPECT_FALSE(first.FromCache());
  EXPECT_EQ(Draw(first, 1.0f), 0xffff00u);

  GlProgram kept(kVertex, kRed, "test");
  EXPECT_TRUE(kept.FromCache());
  EXPECT_EQ(Draw(kept, 1.0f), 0xffff00u) << "the binary's uniform is found and set";
  EXPECT_EQ(Draw(kept, 0.0f), 0xff0000u);

  GlProgram changed(kVertex, kBlue, "test");
  EXPECT_FALSE(changed.FromCache()) << "another shader's binary is never handed back";
  EXPECT_EQ(Draw(changed, 0.0f), 0x0000ffu);
}

TEST_F(ProgramCacheTest, ADamagedEntryIsCompiledAgainAndReplaced) {
  struct Damage {
    const char* what;
    void (*apply)(const std::filesystem::path&);
  };
  const Damage damages[] = {
      {"cut short", [](const std::filesystem::path& p) {
         std::filesystem::resize_file(p, std::filesystem::file_size(p) / 2);
       }},
      {"empty", [](const std::filesystem::path& p) { std::filesystem::resize_file(p, 0); }},
      {"binary scrambled", [](const std::filesystem::path& p) {
         std::fstream f(p, std::ios::in | std::ios::out | std::ios::binary);
         f.seekp(32);
         for (int i = 0; i < 256; ++i) f.put(char(i * 37));
       }},
      {"bytes appended", [](const std::filesystem::path& p) {
         std::ofstream(p, std::ios::app | std::ios::binary) << "tail";
       }},
  };
  { GlProgram warm(kVertex, kRed, "test"); }
  for (const Damage& d : damages) {
    SCOPED_TRACE(d.what);
    d.apply(OnlyEntry());
    GlProgram p(kVertex, kRed, "test");
    EXPECT_FALSE(p.FromCache());
    EXPECT_EQ(Draw(p, 1.0f), 0xffff00u);
    GlProgram again(kVertex, kRed, "test");
    EXPECT_TRUE(again.FromCache()) << "a sound entry took the damaged one's place";
    EXPECT_EQ(Draw(again, 1.0f), 0xffff00u);
  }
}

}  // namespace
}  // namespace engine::render
