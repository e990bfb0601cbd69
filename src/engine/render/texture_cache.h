// GPU copies of pictures, uploaded on first use and again when a picture's
// version changes.
#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>

#include "engine/core/picture.h"

namespace engine::render {

class TextureCache {
 public:
  TextureCache();
  ~TextureCache();
  TextureCache(const TextureCache&) = delete;
  TextureCache& operator=(const TextureCache&) = delete;

  // The texture of a picture (a white texel for nullptr or an empty picture).
  unsigned Get(const Picture* picture);
  unsigned White() const { return white_; }
  // Deletes textures not used for `frames` calls of EndFrame.
  void EndFrame(uint64_t keepFrames = 600);

 private:
  struct Entry {
    unsigned id = 0;
    uint64_t version = 0;
    int width = 0, height = 0;
    std::string name;
    uint64_t lastUsed = 0;
  };
  std::unordered_map<const Picture*, Entry> entries_;
  unsigned white_ = 0;
  uint64_t frame_ = 0;
};

}  // namespace engine::render
