// The sun's shadow map: a depth texture drawn from the sun over a square
// around a focus point, and the matrices that go with it. Moves in whole
// texels as the focus moves, so shadow edges do not crawl.
#pragma once

#include "engine/core/math.h"

namespace engine::render {

class ShadowMap {
 public:
  explicit ShadowMap(int size);
  ~ShadowMap();
  ShadowMap(const ShadowMap&) = delete;
  ShadowMap& operator=(const ShadowMap&) = delete;

  // Fits the map around `focus` (a sphere of `radius`) for a sun shining
  // along `sunDir`.
  void Fit(Vec3 focus, float radius, Vec3 sunDir);
  // Binds the map as the framebuffer, clears it and sets its viewport.
  void BeginDraw();
  // Sun's view-projection (world to clip) and world to texture [0,1].
  const Mat4& ViewProj() const { return viewProj_; }
  const Mat4& TextureMatrix() const { return texture_; }
  Vec3 Centre() const { return centre_; }
  float Radius() const { return radius_; }
  unsigned Texture() const { return depth_; }
  int Size() const { return size_; }

 private:
  int size_;
  unsigned fbo_ = 0, depth_ = 0;
  Mat4 viewProj_, texture_;
  Vec3 centre_;
  float radius_ = 0;
};

}  // namespace engine::render
