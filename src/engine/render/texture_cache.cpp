#include "engine/render/texture_cache.h"

#include <epoxy/gl.h>

#include "engine/render/mip_chain.h"

namespace engine::render {
namespace {

unsigned Upload(int w, int h, const uint8_t* rgba, unsigned existing) {
  GLuint id = existing;
  if (!id) glGenTextures(1, &id);
  glBindTexture(GL_TEXTURE_2D, id);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  // The whole chain is uploaded, so the texture is complete without the
  // driver building it.
  int levels = 0;
  ForEachMipLevel(w, h, rgba, [&](int level, int lw, int lh, const uint8_t* pixels) {
    glTexImage2D(GL_TEXTURE_2D, level, GL_RGBA8, lw, lh, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
    levels = level;
  });
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_BASE_LEVEL, 0);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, levels);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
  return id;
}

}  // namespace

TextureCache::TextureCache() {
  const uint8_t white[4] = {255, 255, 255, 255};
  white_ = Upload(1, 1, white, 0);
}

TextureCache::~TextureCache() {
  for (auto& [p, e] : entries_) glDeleteTextures(1, &e.id);
  glDeleteTextures(1, &white_);
}

unsigned TextureCache::Get(const Picture* picture) {
  if (!picture || picture->width <= 0 || picture->height <= 0) return white_;
  auto it = entries_.find(picture);
  // A new picture at the address of a freed one differs in name, size or version.
  bool current = it != entries_.end() && it->second.id != 0 && it->second.version == picture->version &&
                 it->second.width == picture->width && it->second.height == picture->height &&
                 it->second.name == picture->name;
  if (!current) {
    // A picture painted on first use is painted here, in the frame that first
    // draws it, so it never shows blank.
    const std::vector<uint8_t>& pixels = picture->Pixels();
    if (pixels.size() < size_t(picture->width) * picture->height * 4) return white_;
    Entry& e = entries_[picture];
    e.id = Upload(picture->width, picture->height, pixels.data(), e.id);
    e.version = picture->version;
    e.width = picture->width;
    e.height = picture->height;
    e.name = picture->name;
    // The GPU holds it now; a picture that can paint itself again keeps no copy.
    picture->Release();
    it = entries_.find(picture);
  }
  it->second.lastUsed = frame_;
  return it->second.id;
}

void TextureCache::EndFrame(uint64_t keepFrames) {
  ++frame_;
  for (auto it = entries_.begin(); it != entries_.end();) {
    if (frame_ - it->second.lastUsed > keepFrames) {
      glDeleteTextures(1, &it->second.id);
      it = entries_.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace engine::render
