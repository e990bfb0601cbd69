// A multisampled colour and depth buffer the 3D view is drawn into and then
// resolved onto the window's framebuffer: smooth edges on the high level.
#pragma once

namespace engine::render {

class MsaaTarget {
 public:
  MsaaTarget() = default;
  ~MsaaTarget();
  MsaaTarget(const MsaaTarget&) = delete;
  MsaaTarget& operator=(const MsaaTarget&) = delete;

  // Binds a target of at least this size (made again when the size changes);
  // false when the driver offers no multisampling.
  bool Begin(int width, int height, int samples);
  // Resolves the rectangle onto framebuffer `into` and binds that again.
  void Resolve(unsigned into, int width, int height);

 private:
  void Release();
  unsigned fbo_ = 0, colour_ = 0, depth_ = 0;
  int width_ = 0, height_ = 0, samples_ = 0;
  bool broken_ = false;
};

}  // namespace engine::render
