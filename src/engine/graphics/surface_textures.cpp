/*
 * Paints 256 × 256 pictures from hashed noise, each at its first request, and keeps them for later
 * calls. SurfaceTexture picks a painter, and the painter gives Paint a function that colours one
 * texel. SurfaceTiling tells how many metres a picture spans, and the painters' sizes in metres
 * hold only at that tiling. The noise depends on nothing but position and seed, so a picture comes
 * out the same each time.
 */
#include "engine/graphics/surface_textures.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <memory>

namespace engine::graphics {
namespace {

constexpr int kSize = 256;

uint32_t Hash(int x, int y, uint32_t seed) {
  // Unsigned arithmetic wraps on overflow by definition; the same sum on signed ints would be
  // undefined.
  uint32_t h = uint32_t(x) * 374761393u + uint32_t(y) * 668265263u + seed * 2246822519u;
  h = (h ^ (h >> 13)) * 1274126177u;
  return h ^ (h >> 16);
}

// Uses the low 16 bits, giving 65536 steps from 0 to 1 with both ends included.
float Random01(int x, int y, uint32_t seed) { return float(Hash(x, y, seed) & 0xffff) / 65535.0f; }

// Value noise that repeats every `period` cells.
float Noise(float x, float y, int period, uint32_t seed) {
  int x0 = int(std::floor(x)), y0 = int(std::floor(y));
  float fx = x - float(x0), fy = y - float(y0);
  // % keeps the sign in C++: with period 4, -1 % 4 is -1, and adding 4 gives 3. At the far edge
  // cell 4 becomes cell 0, which makes the picture's sides meet.
  auto wrap = [period](int v) { return ((v % period) + period) % period; };
  auto at = [&](int i, int j) { return Random01(wrap(i), wrap(j), seed); };
  // Smoothstep weights are level at both ends of a cell, so neighbouring cells join without a
  // crease.
  float sx = fx * fx * (3 - 2 * fx), sy = fy * fy * (3 - 2 * fy);
  float a = at(x0, y0), b = at(x0 + 1, y0), c = at(x0, y0 + 1), d = at(x0 + 1, y0 + 1);
  return Lerp(Lerp(a, b, sx), Lerp(c, d, sx), sy);
}

// Layers of noise over the whole picture (u, v in 0..1), still seamless.
float Fractal(float u, float v, int baseCells, int octaves, uint32_t seed) {
  float sum = 0, weight = 0, amp = 1;
  int cells = baseCells;
  for (int o = 0; o < octaves; ++o) {
    // The period equals the layer's cell count, so each layer wraps exactly at the picture's edge.
    // The seed step gives each layer different values.
    sum += amp * Noise(u * float(cells), v * float(cells), cells, seed + uint32_t(o) * 17);
    weight += amp;
    amp *= 0.5f;
    cells *= 2;
  }
  // Four octaves weigh 1 + 0.5 + 0.25 + 0.125 = 1.875; dividing by that brings the sum back to
  // 0..1.
  return sum / weight;
}

// Equal channels leave the hue to the material's colour, which multiplies the picture.
Color Grey(float v) { return {v, v, v, 1}; }
Color Tint(float r, float g, float b, float k) { return {r * k, g * k, b * k, 1}; }

template <class F>
std::unique_ptr<Picture> Paint(const char* name, F colourAt) {
  // The painter gets the texel's centre for smooth patterns and its whole x, y for noise and
  // joints.
  auto p = std::make_unique<Picture>(name, kSize, kSize);
  for (int y = 0; y < kSize; ++y)
    for (int x = 0; x < kSize; ++x) p->Set(x, y, colourAt(float(x) + 0.5f, float(y) + 0.5f, x, y));
  return p;
}

std::unique_ptr<Picture> Asphalt() {
  return Paint("surface/asphalt", [](float fx, float fy, int x, int y) {
    float u = fx / kSize, v = fy / kSize;
    float grain = Random01(x, y, 1) * 0.16f;
    float patches = Fractal(u, v, 4, 4, 2);
    float k = 0.78f + grain + (patches - 0.5f) * 0.2f;
    // Dividing by 3 gives nine texels the same roll, so a stone is a 3 × 3 block; about one block
    // in 200 has one.
    if (Random01(x / 3, y / 3, 3) > 0.995f) k += 0.12f;  // a pale stone here and there
    return Grey(k);
  });
}

std::unique_ptr<Picture> Pavement() {
  return Paint("surface/pavement", [](float fx, float fy, int x, int y) {
    // Four slabs of 64 texels a side: 1 m each at the 4 m tiling, with joints of about 3 cm.
    constexpr int slab = kSize / 4;
    int sx = x % slab, sy = y % slab;
    bool joint = sx < 2 || sy < 2;
    float shade = 0.86f + 0.08f * Random01(x / slab, y / slab, 5) + Random01(x, y, 6) * 0.06f;
    (void)fx;
    (void)fy;
    return Grey(joint ? 0.62f : shade);
  });
}

std::unique_ptr<Picture> Kerb() {
  return Paint("surface/kerb", [](float, float, int x, int y) {
    // A joint every 128 texels is one per metre at the 2 m tiling.
    bool joint = x % (kSize / 2) < 3;
    float k = 0.88f + Random01(x, y, 7) * 0.1f - (y < kSize / 8 ? 0.06f : 0);
    return Grey(joint ? 0.55f : k);
  });
}

std::unique_ptr<Picture> Grass() {
  return Paint("surface/grass", [](float fx, float fy, int x, int y) {
    float u = fx / kSize, v = fy / kSize;
    float clumps = Fractal(u, v, 4, 3, 8);
    float blades = Random01(x, y, 9);
    float k = 0.74f + clumps * 0.22f + blades * 0.1f;
    // A touch of yellow in the dry patches.
    float dry = std::max(0.0f, Fractal(u, v, 2, 2, 10) - 0.6f) * 1.2f;
    // Noise of 0.8 gives dry = 0.24: red rises by 0.06 and blue falls by 0.084. At 0.6 or less
    // nothing changes.
    return Color{Clamp01(k + dry * 0.25f), Clamp01(k), Clamp01(k - dry * 0.35f), 1};
  });
}

std::unique_ptr<Picture> Field() {
  return Paint("surface/field", [](float fx, float fy, int x, int y) {
    float u = fx / kSize, v = fy / kSize;
    // Sixteen whole waves fit the picture, so furrows meet at its edge; at the 24 m tiling each is
    // 1.5 m wide.
    float furrow = 0.5f + 0.5f * std::sin(u * 6.2831853f * 16);
    float k = 0.72f + furrow * 0.14f + Fractal(u, v, 4, 3, 11) * 0.12f + Random01(x, y, 12) * 0.05f;
    return Grey(k);
  });
}

// Walls cover 12 m × 12 m: three bays of 4 m, four storeys of 3 m; the
// bottom storey (the picture's last rows) is the ground floor.
constexpr float kWallMetres = 12;

struct WallSpot {
  float bx, by;   // metres within the bay (0..4) and storey (0..3, from the floor)
  int storey;     // 0 at the ground
  int bay;
};

WallSpot Spot(float fx, float fy) {
  float mx = fx / kSize * kWallMetres;
  // Rows run downwards, heights upwards. Texel centres lie half a texel inside the edges, so fy =
  // 0.5 gives 11.98 m and storey 3, never a fifth storey.
  float my = kWallMetres - fy / kSize * kWallMetres;  // metres up from the foot
  WallSpot s;
  s.storey = int(my / 3);
  s.bay = int(mx / 4);
  s.bx = mx - float(s.bay) * 4;
  s.by = my - float(s.storey) * 3;
  return s;
}

// Glass: a sky reflection getting lighter upwards, with a frame.
Color Window(float localX, float localY, float w, float h, uint32_t seed, int x, int y) {
  // In metres, as are localX and localY. A texel is 12 / 256 ≈ 0.047 m, so the frame is one or two
  // texels wide.
  float frame = 0.08f;
  if (localX < frame || localY < frame || localX > w - frame || localY > h - frame ||
      std::abs(localX - w / 2) < frame / 2)
    return Grey(0.92f);
  // Rolled from the seed alone, so a window is lit or dark as a whole.
  float lit = Random01(int(seed), 0, 13) > 0.8f ? 0.25f : 0;  // a few rooms lit
  float k = 0.22f + 0.18f * (localY / h) + lit + Random01(x, y, 14) * 0.03f;
  // A lit window gains 0.15 red and 0.125 green on top of k, which warms its light.
  return Color{k * 0.85f + lit * 0.6f, k * 0.95f + lit * 0.5f, k * 1.15f, 1};
}

std::unique_ptr<Picture> BrickWall() {
  return Paint("surface/brick", [](float fx, float fy, int x, int y) {
    WallSpot s = Spot(fx, fy);
    // Differs for each of the twelve bay and storey pairs (0 to 27), so windows are lit
    // independently.
    uint32_t room = uint32_t(s.storey * 7 + s.bay * 3);
    if (s.storey == 0) {
      if (s.bay == 1 && s.bx > 1.4f && s.bx < 2.6f && s.by < 2.3f) {
        // The door: dark wood in a pale frame.
        if (s.bx < 1.5f || s.bx > 2.5f || s.by > 2.2f) return Grey(0.9f);
        return Tint(0.45f, 0.32f, 0.24f, 0.85f + Random01(x, y, 15) * 0.1f);
      }
      // The size passed to Window must match these limits (3.5 - 0.5 = 3.0, 2.5 - 0.6 = 1.9), or
      // the frame would miss the far sides.
      if (s.bay != 1 && s.bx > 0.5f && s.bx < 3.5f && s.by > 0.6f && s.by < 2.5f)
        return Window(s.bx - 0.5f, s.by - 0.6f, 3.0f, 1.9f, room, x, y);
    } else if (s.bx > 1.1f && s.bx < 2.9f && s.by > 0.9f && s.by < 2.4f) {
      return Window(s.bx - 1.1f, s.by - 0.9f, 1.8f, 1.5f, room, x, y);
    }
    // Bricks of 0.25 × 0.083 m (6 × 2 texels) in stretcher bond.
    int row = y / 2;
    // Odd rows shift by 3 texels, half a brick: x = 4 is in brick 0 on row 0 but brick 1 on row 1.
    int brickX = (x + (row % 2) * 3) / 6;
    // About three in ten texels of the level joint are left as brick, which roughens the line.
    bool mortar = y % 2 == 0 && Random01(x, row, 16) > 0.3f;
    mortar = mortar || (x + (row % 2) * 3) % 6 == 0;
    if (mortar) return Grey(0.88f);
    float k = 0.68f + Random01(brickX, row, 17) * 0.16f;
    return Tint(1.0f, 0.94f, 0.9f, k);
  });
}

std::unique_ptr<Picture> ConcreteWall() {
  return Paint("surface/concrete-wall", [](float fx, float fy, int x, int y) {
    WallSpot s = Spot(fx, fy);
    float u = fx / kSize, v = fy / kSize;
    if (s.storey == 0 && s.by > 0.3f && s.by < 2.7f && s.bx > 0.3f && s.bx < 3.7f)
      return Window(s.bx - 0.3f, s.by - 0.3f, 3.4f, 2.4f, uint32_t(s.bay + 40), x, y);
    // Spans the whole 4 m bay, so upper windows form a continuous band. Their seeds run from 5 to
    // 17, apart from the ground floor's 40 to 42.
    if (s.storey > 0 && s.by > 1.0f && s.by < 2.5f) return Window(s.bx, s.by - 1.0f, 4.0f, 1.5f, uint32_t(s.storey * 5 + s.bay), x, y);
    bool seam = s.by < 0.05f || s.bx < 0.04f;
    float k = 0.84f + Fractal(u, v, 8, 3, 18) * 0.12f + Random01(x, y, 19) * 0.04f;
    return Grey(seam ? 0.65f : k);
  });
}

std::unique_ptr<Picture> Roof() {
  return Paint("surface/roof", [](float fx, float fy, int x, int y) {
    float u = fx / kSize, v = fy / kSize;
    // Four seams per picture, 2.5 m apart at the 10 m tiling.
    bool seam = x % 64 < 2;
    float k = 0.76f + Random01(x, y, 20) * 0.18f + (Fractal(u, v, 4, 2, 21) - 0.5f) * 0.12f;
    return Grey(seam ? 0.6f : k);
  });
}

std::unique_ptr<Picture> TunnelWall() {
  return Paint("surface/tunnel-wall", [](float fx, float fy, int x, int y) {
    float u = fx / kSize, v = fy / kSize;
    float up = (1 - v) * 8;  // the picture covers 8 m
    if (up < 0.9f) return Grey(0.45f + Random01(x, y, 22) * 0.05f);  // the grimy foot
    if (up > 0.9f && up < 1.05f) return Tint(1.0f, 0.85f, 0.3f, 0.95f);  // a yellow guide stripe
    // There are 32 texels to a metre, so level seams fall at 2, 4 and 6 m and upright ones every 4
    // m.
    bool seam = x % 128 < 2 || int(up * 32) % 64 == 0;
    float k = 0.82f + Fractal(u, v, 8, 3, 23) * 0.12f;
    return Grey(seam ? 0.6f : k);
  });
}

std::unique_ptr<Picture> Concrete() {
  return Paint("surface/concrete", [](float fx, float fy, int x, int y) {
    float u = fx / kSize, v = fy / kSize;
    // The parts add up to 1 at the brightest: 0.8 + 0.16 + 0.04.
    return Grey(0.8f + Fractal(u, v, 8, 4, 24) * 0.16f + Random01(x, y, 25) * 0.04f);
  });
}

}  // namespace

const Picture& SurfaceTexture(Surface surface) {
  // One slot per case below, indexed by the enumerator's value: a new surface needs a larger array
  // as well as a case.
  static std::array<std::unique_ptr<Picture>, 10> made;
  auto& p = made[size_t(surface)];
  if (!p) {
    switch (surface) {
      case Surface::Asphalt: p = Asphalt(); break;
      case Surface::Pavement: p = Pavement(); break;
      case Surface::Kerb: p = Kerb(); break;
      case Surface::Grass: p = Grass(); break;
      case Surface::Field: p = Field(); break;
      case Surface::BrickWall: p = BrickWall(); break;
      case Surface::ConcreteWall: p = ConcreteWall(); break;
      case Surface::Roof: p = Roof(); break;
      case Surface::TunnelWall: p = TunnelWall(); break;
      case Surface::Concrete: p = Concrete(); break;
    }
  }
  // A made picture is not replaced, so materials can keep pointing to it.
  return *p;
}

float SurfaceTiling(Surface surface) {
  switch (surface) {
    case Surface::Asphalt: return 8;
    case Surface::Pavement: return 4;
    case Surface::Kerb: return 2;
    case Surface::Grass: return 12;
    case Surface::Field: return 24;
    case Surface::BrickWall:
    // Tied to Spot's scale; another value would stretch the 3 m storeys and 4 m bays.
    case Surface::ConcreteWall: return kWallMetres;
    case Surface::Roof: return 10;
    case Surface::TunnelWall: return 8;
    case Surface::Concrete: return 6;
  }
  // Reached only by a value that is none of the cases.
  return 10;
}

}  // namespace engine::graphics
