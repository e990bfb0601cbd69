// The OpenGL libraries loaded ahead of the window: what no context took must
// really be let go, what one took stays, and the object may go at any time
// (a loading thread left running would end the process).
#include "engine/platform/gl_driver_preload.h"

#include <dlfcn.h>

#include <gtest/gtest.h>

namespace engine::platform {
namespace {

bool LoadedNow(const std::string& name) {
  void* h = dlopen(name.c_str(), RTLD_LAZY | RTLD_NOLOAD);
  if (h) dlclose(h);
  return h != nullptr;
}

TEST(GlDriverPreloadTest, WhatNoContextTookIsLetGoAndWhatOneTookStaysLoaded) {
  if (LoadedNow("libGLX_mesa.so.0")) GTEST_SKIP() << "Mesa is loaded in this process already";
  {
    GlDriverPreload preload;
    preload.Finish(false);
    EXPECT_TRUE(preload.Loaded().empty());
  }
  EXPECT_FALSE(LoadedNow("libGLX_mesa.so.0")) << "let go, nothing else holds it";

  GlDriverPreload preload;
  preload.Finish(true);
  if (preload.Loaded().empty()) GTEST_SKIP() << "no Mesa on this machine";
  for (const std::string& name : preload.Loaded()) EXPECT_TRUE(LoadedNow(name)) << name;
}

TEST(GlDriverPreloadTest, GoingBeforeTheLoadingEndsWaitsForIt) {
  for (int i = 0; i < 3; ++i) GlDriverPreload preload;
  SUCCEED();
}

}  // namespace
}  // namespace engine::platform
