// The interface fonts (DejaVu Sans, regular and bold) and a glyph atlas
// rasterized on demand at the pixel sizes the interface asks for.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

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
  std::string data_;  // the font file, which stb_truetype reads in place
  std::unique_ptr<Info> info_;
};

// Finds a font file: next to the executable in assets/fonts, in the build's
// assets, then where fonts-dejavu-core installs it.
std::string FindFontFile(const std::string& fileName);

// One single-channel texture holding every glyph drawn so far. When it is
// full it starts again empty (Generation() changes, so cached layouts redo).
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
  std::vector<uint8_t> pixels_;
  unsigned texture_ = 0;
  bool dirty_ = false;
  uint64_t generation_ = 1;
  int penX_ = 1, penY_ = 1, rowHeight_ = 0;
  std::unordered_map<uint64_t, Glyph> glyphs_;
};

}  // namespace engine::render
