// The interface fonts (DejaVu Sans, regular and bold) and a glyph atlas
// rasterized on demand at the pixel sizes the interface asks for.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/mapped_file.h"

namespace engine::render {

struct Glyph {
  float u0 = 0, v0 = 0, u1 = 0, v1 = 0;  // in the atlas, 0..1
  float x0 = 0, y0 = 0;                  // offset of the bitmap from the pen, pixels (y down from baseline)
  float width = 0, height = 0;           // bitmap size, pixels
  float advance = 0;                     // pen advance, pixels
};

class Font {
 public:
  // Loads a TrueType file; throws std::runtime_error naming the file.
  explicit Font(const std::string& path);
  ~Font();
  Font(const Font&) = delete;
  Font& operator=(const Font&) = delete;

  const std::string& Path() const { return path_; }
  float ScaleForPixels(float pixels) const;
  float Ascent(float pixels) const;  // above the baseline
  float Kerning(int a, int b, float pixels) const;
  int GlyphIndex(int codepoint) const;
  struct Info;
  const Info& Impl() const { return *info_; }

 private:
  std::string path_;
  MappedFile file_;   // the font file, which stb_truetype reads in place
  std::string data_;  // the file read whole where it cannot be mapped
  std::unique_ptr<Info> info_;
};

// The interface's two fonts, regular and bold.
struct InterfaceFonts {
  std::unique_ptr<Font> regular;
  std::unique_ptr<Font> bold;
};

// Starts reading the interface fonts on a helper thread, so they are ready
// when the renderer starts (while the window and the driver come up).
void PreloadInterfaceFonts();
// The interface fonts: the preloaded ones, or read now. Throws
// std::runtime_error naming the file that cannot be read.
InterfaceFonts TakeInterfaceFonts();

// Finds a font file: next to the executable in assets/fonts, in the build's
// assets, then where fonts-dejavu-core installs it.
std::string FindFontFile(const std::string& fileName);

// One single-channel texture holding every glyph drawn so far. When it is
// full it starts again empty (Generation() changes, so cached layouts redo).
// Glyphs are drawn into a small buffer each and sent to their place in the
// texture; no copy of the whole texture is kept in memory.
class GlyphAtlas {
 public:
  GlyphAtlas(const Font& regular, const Font& bold, int size = 1024);
  ~GlyphAtlas();
  GlyphAtlas(const GlyphAtlas&) = delete;
  GlyphAtlas& operator=(const GlyphAtlas&) = delete;

  const Glyph& Get(bool bold, int pixelSize, int codepoint);
  const Font& FontFor(bool bold) const { return bold ? bold_ : regular_; }
  unsigned Texture() const { return texture_; }
  uint64_t Generation() const { return generation_; }
  // Sends newly drawn glyphs to the texture.
  void Flush();

 private:
  void Clear();
  const Font& regular_;
  const Font& bold_;
  int size_;
  struct Pending {
    int x, y, width, height;
    size_t offset;  // into pendingPixels_
  };
  std::vector<Pending> pending_;  // drawn, not yet in the texture
  std::vector<uint8_t> pendingPixels_;
  unsigned texture_ = 0;
  bool cleared_ = false;  // the texture is to be emptied before the pending glyphs go in
  uint64_t generation_ = 1;
  int penX_ = 1, penY_ = 1, rowHeight_ = 0;
  std::unordered_map<uint64_t, Glyph> glyphs_;
};

}  // namespace engine::render
