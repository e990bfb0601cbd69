#include "engine/platform/gl_driver_preload.h"

#include <dlfcn.h>
#include <limits.h>

namespace engine::platform {

GlDriverPreload::GlDriverPreload() {
  thread_ = std::thread([this] {
    auto open = [this](const std::string& name) -> void* {
      void* h = dlopen(name.c_str(), RTLD_LAZY | RTLD_LOCAL);
      if (h) {
        handles_.push_back(h);
        names_.push_back(name);
      }
      return h;
    };
    // The dispatch library SDL opens, then Mesa's GLX vendor library; the
    // driver lies in the dri folder beside the latter (every Mesa hardware
    // and software driver is one file under several names; swrast is the
    // name each build has).
    open("libGL.so.1");
    void* mesa = open("libGLX_mesa.so.0");
    if (!mesa) return;
    char origin[PATH_MAX] = {};
    if (dlinfo(mesa, RTLD_DI_ORIGIN, origin) != 0) return;
    open(std::string(origin) + "/dri/swrast_dri.so");
  });
}

GlDriverPreload::~GlDriverPreload() {
  if (thread_.joinable()) thread_.join();
}

void GlDriverPreload::Finish(bool mesaInUse) {
  if (thread_.joinable()) thread_.join();
  if (mesaInUse) return;
  for (auto it = handles_.rbegin(); it != handles_.rend(); ++it) dlclose(*it);
  handles_.clear();
  names_.clear();
}

}  // namespace engine::platform
