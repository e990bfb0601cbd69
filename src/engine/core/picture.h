// An RGBA picture made in memory (sprites, textures). The renderer uploads it
// on first use and again whenever `version` changes.
//
// A picture made with OnFirstUse knows its name and size but paints its
// pixels only when something reads them (Pixels, Get, the renderer's upload),
// and gives them back once they are on the GPU (Release): the painter makes
// the same pixels again whenever they are wanted.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/math.h"

namespace engine {

struct Picture {
  std::string name;
  int width = 0;
  int height = 0;
  // width * height * 4 bytes, rows top to bottom. Read through Pixels() when
  // the picture may not be painted yet; mutable so a shared, const picture
  // can paint itself on first read.
  mutable std::vector<uint8_t> rgba;
  uint64_t version = 1;
  // Makes the pixels of a picture painted on first use; empty for a picture
  // whose pixels are all there is.
  std::function<std::vector<uint8_t>()> painter;

  Picture() = default;
  Picture(std::string n, int w, int h) : name(std::move(n)), width(w), height(h), rgba(size_t(w) * h * 4, 0) {}

  // A picture of `w` x `h` whose pixels are `paint()`'s, painted when first read.
  template <typename Paint>
  static Picture OnFirstUse(std::string n, int w, int h, Paint paint) {
    Picture p;
    p.name = std::move(n);
    p.width = w;
    p.height = h;
    p.painter = [paint = std::move(paint)] { return paint().rgba; };
    return p;
  }

  // The pixels, painted first if they are not in memory.
  const std::vector<uint8_t>& Pixels() const {
    if (rgba.empty() && painter) rgba = painter();
    return rgba;
  }
  bool Painted() const { return !rgba.empty(); }
  // Frees the pixels of a picture that can paint them again; keeps the rest.
  void Release() const {
    if (painter) std::vector<uint8_t>().swap(rgba);
  }

  void Set(int x, int y, Color c) {
    if (x < 0 || y < 0 || x >= width || y >= height || rgba.size() < size_t(width) * height * 4) return;
    uint8_t* p = &rgba[(size_t(y) * width + x) * 4];
    p[0] = uint8_t(Clamp01(c.r) * 255 + 0.5f);
    p[1] = uint8_t(Clamp01(c.g) * 255 + 0.5f);
    p[2] = uint8_t(Clamp01(c.b) * 255 + 0.5f);
    p[3] = uint8_t(Clamp01(c.a) * 255 + 0.5f);
  }
  Color Get(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height || Pixels().size() < size_t(width) * height * 4)
      return Color::Clear();
    const uint8_t* p = &rgba[(size_t(y) * width + x) * 4];
    return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f};
  }
};

}  // namespace engine
