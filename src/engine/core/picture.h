// An RGBA picture made in memory (sprites, textures). The renderer uploads it
// on first use and again whenever `version` changes.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/math.h"

namespace engine {

struct Picture {
  std::string name;
  int width = 0;
  int height = 0;
  std::vector<uint8_t> rgba;  // width * height * 4 bytes, rows top to bottom
  uint64_t version = 1;

  Picture() = default;
  Picture(std::string n, int w, int h) : name(std::move(n)), width(w), height(h), rgba(size_t(w) * h * 4, 0) {}
  void Set(int x, int y, Color c) {
    if (x < 0 || y < 0 || x >= width || y >= height) return;
    uint8_t* p = &rgba[(size_t(y) * width + x) * 4];
    p[0] = uint8_t(Clamp01(c.r) * 255 + 0.5f);
    p[1] = uint8_t(Clamp01(c.g) * 255 + 0.5f);
    p[2] = uint8_t(Clamp01(c.b) * 255 + 0.5f);
    p[3] = uint8_t(Clamp01(c.a) * 255 + 0.5f);
  }
  Color Get(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height) return Color::Clear();
    const uint8_t* p = &rgba[(size_t(y) * width + x) * 4];
    return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f};
  }
};

}  // namespace engine
