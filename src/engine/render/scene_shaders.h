// The GLSL of the 3D pass: the lit mesh program (with or without the sun's
// shadow map), the depth-only program of the shadow pass, and the sky.
#pragma once

#include <string>

namespace engine::render::shaders {

// At most this many spot lights light a frame.
inline constexpr int kMaxSpots = 4;

std::string MeshVertex(bool shadows);
std::string MeshFragment(bool shadows);
extern const char* const kDepthVertex;
extern const char* const kDepthFragment;
extern const char* const kSkyVertex;
extern const char* const kSkyFragment;

}  // namespace engine::render::shaders
