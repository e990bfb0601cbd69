#include <stb_image_write.h>

#include "engine/render/renderer.h"

namespace engine::render {

bool WritePng(const std::string& path, int width, int height, const uint8_t* rgbaBottomUp) {
  // The last row comes first: a negative stride walks up from it.
  const uint8_t* top = rgbaBottomUp + size_t(height - 1) * size_t(width) * 4;
  return stbi_write_png(path.c_str(), width, height, 4, top, -width * 4) != 0;
}

}  // namespace engine::render
