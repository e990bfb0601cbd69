// The GLSL of the 3D pass: the lit mesh program (with or without the sun's
// shadow map and the spot lights), the blob shadow, the light pool, the depth-only program
// of the shadow pass, and the sky.
#pragma once

#include <string>

namespace engine::render::shaders {

// At most this many spot lights light a frame.
inline constexpr int kMaxSpots = 4;
// At most this many covered spaces (tunnel tubes), the nearest, shade a frame.
inline constexpr int kMaxCovers = 8;

// The lit mesh program; `spots` adds the spot lights (only used while some
// shine, so a frame without them pays nothing for them).
std::string MeshVertex(bool shadows);
std::string MeshFragment(bool shadows, bool spots);
// The soft disc under a vehicle, drawn with the mesh vertex shader.
extern const char* const kBlobFragment;
// A pool of lamplight, added over what is below; the mesh vertex shader too.
extern const char* const kPoolFragment;
extern const char* const kDepthVertex;
extern const char* const kDepthFragment;
extern const char* const kSkyVertex;
extern const char* const kSkyFragment;

}  // namespace engine::render::shaders
