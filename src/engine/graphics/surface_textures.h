// Textures of the world's surfaces, drawn in memory the first time they are
// asked for: no image files. Each tiles seamlessly and is light (around
// white), so a material's colour still sets the surface's colour and the
// texture adds grain, wear and detail. `SurfaceTiling` is how many metres
// one repeat covers (Material::tiling).
#pragma once

#include "engine/core/picture.h"

namespace engine::graphics {

enum class Surface {
  Asphalt,       // grain, worn patches, pale stones
  Pavement,      // square slabs
  Kerb,          // blocks with joints
  Grass,         // blades and clumps
  Field,         // furrows
  BrickWall,     // four storeys of brick, rows of windows, a door and shop windows at the foot
  ConcreteWall,  // four storeys of panels with window bands, glass doors at the foot
  Roof,          // gravel and seams
  TunnelWall,    // concrete panels with a dark band at the foot
  Concrete,      // plain concrete (portals, bays)
};

const Picture& SurfaceTexture(Surface surface);
float SurfaceTiling(Surface surface);

}  // namespace engine::graphics
