// The GLSL of the 3D pass: the lit mesh program (with or without the sun's
// shadow map and the spot lights), the blob shadow, the depth-only program
// of the shadow pass, and the sky.
#pragma once

#include <string>

namespace engine::render::shaders {

// At most this many spot lights light a frame.
inline constexpr int kMaxSpots = 4;

// The lit mesh program; `spots` adds the spot lights (only used while some
// shine, so a frame without them pays nothing for them).
std::string MeshVertex(bool shadows);
std::string MeshFragment(bool shadows, bool spots);
// The soft disc under a vehicle, drawn with the mesh vertex shader.
extern const char* const kBlobFragment;
extern const char* const kDepthVertex;
extern const char* const kDepthFragment;
extern const char* const kSkyVertex;
extern const char* const kSkyFragment;

}  // namespace engine::render::shaders
