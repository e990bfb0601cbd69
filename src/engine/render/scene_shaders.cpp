/*
 * Assembles the GLSL sources of the 3D pass. The mesh shaders are put together on request from a
 * header of defines, the shared cover function and a body whose optional parts hang on SHADOWS and
 * SPOTS; the others are fixed strings. The mesh vertex shader hands world position, normal,
 * colour, distance and cover to the fragment stage, which lights first and fogs last. The blob and
 * pool fragments read just the outputs they need from that same vertex shader, so its output names
 * and types tie all three together.
 */
#include "engine/render/scene_shaders.h"

namespace engine::render::shaders {
namespace {

// The version directive has to come before everything else in a GLSL source, so this text goes in
// front and the parts after it carry none. Passing the array limits as defines keeps the uniform
// arrays the same size as the C++ constants.
std::string Header(bool shadows, bool spots) {
  return std::string("#version 330 core\n#define MAX_SPOTS ") + std::to_string(kMaxSpots) + "\n#define MAX_COVERS " +
         std::to_string(kMaxCovers) + "\n" +
         (shadows ? "#define SHADOWS 1\n" : "") + (spots ? "#define SPOTS 1\n" : "");
}

// Covered spaces: boxes on the ground turned about the vertical. Worked out
// at the vertices, or per pixel for the wide flat meshes (the land, the
// roads), whose corners lie far apart.
const char* kCoverFunction = R"(
uniform int uCoverCount;
uniform bool uCoverPerPixel;
uniform vec4 uCoverCentre[MAX_COVERS];  // centre, metres the sun fades over at an open end
uniform vec3 uCoverHalf[MAX_COVERS];    // half the size: across, up, along
uniform vec4 uCoverAxis[MAX_COVERS];    // along on the ground (x, z); whether the start, the end is open
uniform vec3 uCoverLight[MAX_COVERS];
// How much of `p` lies under cover (0 in the open, 1 wholly), and the light there.
float Covered(vec3 p, out vec3 light) {
  float cover = 0.0;
  light = vec3(0.0);
  for (int i = 0; i < uCoverCount; ++i) {
    vec3 d = p - uCoverCentre[i].xyz;
    vec2 f = uCoverAxis[i].xy;
    float along = d.x * f.x + d.z * f.y;
    vec3 h = uCoverHalf[i];
    if (abs(d.x * f.y - d.z * f.x) > h.x || abs(d.y) > h.y || abs(along) > h.z) continue;
    bool open = along < 0.0 ? uCoverAxis[i].z > 0.5 : uCoverAxis[i].w > 0.5;
    float k = open ? clamp((h.z - abs(along)) / max(uCoverCentre[i].w, 0.01), 0.0, 1.0) : 1.0;
    if (k > cover) {
      cover = k;
      light = uCoverLight[i];
    }
  }
  return cover;
}
)";

const char* kMeshVertexBody = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in mat4 aModel;
layout(location = 7) in vec4 aColor;
uniform mat4 uViewProj;
uniform mat4 uView;
uniform float uTiling;
#ifdef SHADOWS
uniform mat4 uShadowMatrix;
uniform float uShadowOffset;  // metres
out vec4 vShadow;
#endif
out vec3 vNormal;
out vec2 vUv;
out vec4 vColor;
out float vDistance;
out vec3 vWorld;
out float vCover;  // 0 in the open, 1 wholly under cover
out vec3 vCoverLight;
void main() {
  vec4 world = aModel * vec4(aPosition, 1.0);
  gl_Position = uViewProj * world;
  vCover = uCoverPerPixel ? 0.0 : Covered(world.xyz, vCoverLight);
  if (uCoverPerPixel) vCoverLight = vec3(0.0);
  mat3 m = mat3(aModel);
  // The model matrices are translation, rotation and scale: dividing by the
  // squared scale is the inverse transpose without inverting per vertex.
  vec3 scale = vec3(length(m[0]), length(m[1]), length(m[2]));
  vNormal = m * (aNormal / max(scale * scale, vec3(1e-8)));
  vUv = aUv;
  if (uTiling > 0.0) {
    // Metres along the object's own axes (its scale undone), projected along
    // the face's main axis; walls run upwards from their foot.
    vec3 p = (aPosition + vec3(0.5, 0.5, 0.5)) * scale;
    vec3 a = abs(aNormal);
    if (a.y >= a.x && a.y >= a.z) vUv = p.xz;
    else if (a.x >= a.z) vUv = vec2(p.z * sign(aNormal.x), -p.y);
    else vUv = vec2(-p.x * sign(aNormal.z), -p.y);
    vUv /= uTiling;
  }
  vColor = aColor;
  vDistance = length((uView * world).xyz);
  vWorld = world.xyz;
#ifdef SHADOWS
  // Looked up a little off the surface along its normal, so a face does not
  // shadow itself in speckles.
  vShadow = uShadowMatrix * vec4(world.xyz + normalize(vNormal) * uShadowOffset, 1.0);
#endif
}
)";

// Cover dims the sun before the shadow lookup, so faces turned away or wholly covered skip that
// lookup. Points outside the shadow map count as sunlit. Under full cover the ambient factor is 1
// for a floor, 0.75 for a wall and 0.5 for a ceiling. A spot's fade is squared, so at half its
// range a quarter of its strength is left; its cone's edge cosine must be below its full cosine,
// as smoothstep needs rising edges. Unlit meshes skip all this but are still fogged: with a range
// of 100 to 300, a distance of 200 mixes in half the fog colour.
const char* kMeshFragmentBody = R"(
in vec3 vNormal;
in vec2 vUv;
in vec4 vColor;
in float vDistance;
in vec3 vWorld;
in float vCover;
in vec3 vCoverLight;
uniform sampler2D uPicture;
uniform bool uTextured;
uniform vec3 uLightDir;
uniform vec3 uLightColor;
uniform vec3 uAmbient;
uniform vec3 uGroundAmbient;
uniform bool uUnlit;
uniform bool uFog;
uniform vec3 uFogColor;
uniform vec2 uFogRange;
#ifdef SPOTS
uniform int uSpotCount;
uniform vec3 uSpotPosition[MAX_SPOTS];
uniform vec3 uSpotDirection[MAX_SPOTS];
uniform vec3 uSpotColor[MAX_SPOTS];
uniform vec3 uSpotShape[MAX_SPOTS];  // range, cosine of the cone's edge, cosine where it is full
#endif
#ifdef SHADOWS
in vec4 vShadow;
uniform sampler2DShadow uShadowMap;
float Sunlit() {
  vec3 p = vShadow.xyz / vShadow.w;
  if (p.x <= 0.0 || p.x >= 1.0 || p.y <= 0.0 || p.y >= 1.0 || p.z >= 1.0) return 1.0;
  // One lookup: the sampler compares the four nearest texels and blends
  // the results, so edges are smoothed over a texel.
  return texture(uShadowMap, p);
}
#endif
out vec4 fragColor;
void main() {
  vec4 c = uTextured ? vColor * texture(uPicture, vUv) : vColor;
  if (!uUnlit) {
    vec3 n = normalize(vNormal);
    float cover = vCover;
    vec3 coverLight = vCoverLight;
    if (uCoverPerPixel && uCoverCount > 0) cover = Covered(vWorld, coverLight);
    float diffuse = max(dot(n, -uLightDir), 0.0) * (1.0 - cover);
#ifdef SHADOWS
    if (diffuse > 0.0) diffuse *= Sunlit();
#endif
    // Under cover its lamps take the place of the sky: the floor most lit,
    // the walls less, the ceiling least.
    vec3 ambient = mix(mix(uGroundAmbient, uAmbient, n.y * 0.5 + 0.5), coverLight * (0.75 + 0.25 * n.y), cover);
    vec3 light = ambient + uLightColor * diffuse;
#ifdef SPOTS
    for (int i = 0; i < uSpotCount; ++i) {
      vec3 d = vWorld - uSpotPosition[i];
      float dist = length(d);
      d /= max(dist, 0.001);
      float cone = smoothstep(uSpotShape[i].y, uSpotShape[i].z, dot(d, uSpotDirection[i]));
      float fade = clamp(1.0 - dist / uSpotShape[i].x, 0.0, 1.0);
      light += uSpotColor[i] * (cone * fade * fade * max(dot(n, -d), 0.0));
    }
#endif
    c.rgb *= light;
  }
  if (uFog) {
    float f = clamp((vDistance - uFogRange.x) / max(uFogRange.y - uFogRange.x, 0.001), 0.0, 1.0);
    c.rgb = mix(c.rgb, uFogColor, f);
  }
  fragColor = vec4(c.rgb, 1.0);
}
)";

}  // namespace

// Spots are left out here because the vertex body has nothing that depends on them, so one vertex
// source serves both fragment variants.
std::string MeshVertex(bool shadows) { return Header(shadows, false) + kCoverFunction + kMeshVertexBody; }
// Pass the same `shadows` value as to MeshVertex for the program it is linked with: the shadowed
// fragment reads vShadow, which the vertex stage writes only under that define.
std::string MeshFragment(bool shadows, bool spots) {
  return Header(shadows, spots) + kCoverFunction + kMeshFragmentBody;
}

// A soft dark disc, multiplied over what is below.
const char* const kBlobFragment = R"(#version 330 core
in vec2 vUv;
out vec4 fragColor;
void main() {
  // A rounded rectangle: dark under the body, fading out towards its edge.
  vec2 p = abs(vUv * 2.0 - 1.0);
  p *= p;
  float r = sqrt(sqrt(dot(p, p)));
  fragColor = vec4(vec3(1.0 - 0.55 * (1.0 - smoothstep(0.6, 1.0, r))), 1.0);
}
)";

// Lamplight added over what is below: full in the middle of the plane,
// nothing at its rim.
const char* const kPoolFragment = R"(#version 330 core
in vec2 vUv;
in vec4 vColor;
out vec4 fragColor;
void main() {
  vec2 p = vUv * 2.0 - 1.0;
  float k = max(1.0 - dot(p, p), 0.0);
  fragColor = vec4(vColor.rgb * (k * k), 1.0);
}
)";

// Keeps the position and model matrix at the locations the mesh shader uses, so the same vertex
// array layout feeds both. Normals, texture coordinates and colours are not needed for depth.
const char* const kDepthVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 3) in mat4 aModel;
uniform mat4 uViewProj;
void main() { gl_Position = uViewProj * aModel * vec4(aPosition, 1.0); }
)";

// An empty main is enough: without a write to gl_FragDepth, the rasterised depth is what gets
// stored.
const char* const kDepthFragment = R"(#version 330 core
void main() {}
)";

// One triangle over the whole view at the far plane; the ray through each
// pixel gives the sky's colour.
const char* const kSkyVertex = R"(#version 330 core
uniform mat4 uInverseViewProj;
out vec3 vRay;
void main() {
  vec2 p = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2)) * 2.0 - 1.0;
  gl_Position = vec4(p, 1.0, 1.0);
  vec4 a = uInverseViewProj * vec4(p, -1.0, 1.0);
  vec4 b = uInverseViewProj * vec4(p, 1.0, 1.0);
  vRay = b.xyz / b.w - a.xyz / a.w;
}
)";

// Below the horizon `up` is 0, so the plain horizon colour shows there. The blue is full once
// sqrt(up) reaches 0.45, which is up = 0.2025 or about 12 degrees above the horizon. The two
// powers lay a wide and a tight glow around the sun, and the last mix draws its disc, solid within
// about 1.6 degrees of the centre and gone by 2.1. uSunDir must have unit length for these cosines
// to hold.
const char* const kSkyFragment = R"(#version 330 core
in vec3 vRay;
uniform vec3 uTop;
uniform vec3 uHorizon;
uniform vec3 uSunDir;    // towards the sun
uniform vec3 uSunColor;
out vec4 fragColor;
void main() {
  vec3 d = normalize(vRay);
  float up = max(d.y, 0.0);
  // A haze band at the horizon in the fog's colour, the deeper blue above.
  vec3 c = mix(uHorizon, uTop, smoothstep(0.0, 0.45, sqrt(up)));
  float s = max(dot(d, uSunDir), 0.0);
  c += uSunColor * (0.35 * pow(s, 24.0) + 0.25 * pow(s, 300.0));
  c = mix(c, vec3(1.0, 0.98, 0.9), smoothstep(0.9993, 0.9996, s));
  fragColor = vec4(c, 1.0);
}
)";

}  // namespace engine::render::shaders
