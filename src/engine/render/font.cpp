/*
 * Loads TrueType files through stb_truetype and rasterizes their glyphs into one packed texture.
 * PreloadInterfaceFonts hands the reading to a helper thread, and TakeInterfaceFonts collects that
 * result or reads the fonts on the spot. GlyphAtlas::Get answers from its map or draws a new glyph
 * into a CPU buffer, and Flush uploads what has gathered there. Flush therefore has to run between
 * the last Get and the draw call that samples the texture. The atlas holds references to its two
 * fonts, so they must outlive it.
 */
#include "engine/render/font.h"

#include <epoxy/gl.h>
#include <stb_truetype.h>
#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <future>
#include <mutex>
#include <stdexcept>

#include "engine/core/file_read.h"

namespace engine::render {

struct Font::Info {
  stbtt_fontinfo font;
};

// stb_truetype keeps a pointer into the font's bytes instead of copying them, so the mapping or
// data_ must stay in place and unchanged for as long as info_ is used. An empty mapping falls back
// to reading the whole file into data_.
Font::Font(const std::string& path) : path_(path), file_(path), info_(std::make_unique<Info>()) {
  const unsigned char* bytes = file_.Data();
  size_t size = file_.Size();
  if (file_.Empty()) {
    if (!ReadWholeFile(path, data_)) throw std::runtime_error("cannot read the font file '" + path + "'");
    bytes = reinterpret_cast<const unsigned char*>(data_.data());
    size = data_.size();
  }
  // The table directory alone is 12 bytes; stb_truetype reads it unchecked.
  int offset = size < 12 ? -1 : stbtt_GetFontOffsetForIndex(bytes, 0);
  if (offset < 0 || !stbtt_InitFont(&info_->font, bytes, offset))
    throw std::runtime_error("the font file '" + path + "' is not a TrueType font");
}

// Defined here because Info is incomplete in the header, and unique_ptr needs the full type to
// delete it.
Font::~Font() = default;

float Font::ScaleForPixels(float pixels) const { return stbtt_ScaleForPixelHeight(&info_->font, pixels); }

// Metrics come in font units and are scaled to pixels. With an ascent of 1500 and a descent of
// -500, a height of 20 pixels gives a scale of 0.01 and an ascent of 15.
float Font::Ascent(float pixels) const {
  int ascent = 0, descent = 0, gap = 0;
  stbtt_GetFontVMetrics(&info_->font, &ascent, &descent, &gap);
  return float(ascent) * ScaleForPixels(pixels);
}

// Takes glyph indices, as GlyphIndex returns them, not codepoints.
float Font::Kerning(int a, int b, float pixels) const {
  return float(stbtt_GetGlyphKernAdvance(&info_->font, a, b)) * ScaleForPixels(pixels);
}

int Font::GlyphIndex(int codepoint) const { return stbtt_FindGlyphIndex(&info_->font, codepoint); }

std::string FindFontFile(const std::string& fileName) {
  namespace fs = std::filesystem;
  std::vector<fs::path> candidates;
  char exe[4096] = {};
  // readlink does not terminate the string, so the path is built from the returned length.
  ssize_t n = ::readlink("/proc/self/exe", exe, sizeof exe - 1);
  if (n > 0) {
    fs::path dir = fs::path(std::string(exe, size_t(n))).parent_path();
    candidates.push_back(dir / "assets" / "fonts" / fileName);
    // Where `cmake --install` puts them beside PREFIX/bin.
    candidates.push_back(dir.parent_path() / "share" / "longhaul" / "assets" / "fonts" / fileName);
  }
  candidates.push_back(fs::path(LONGHAUL_BUILD_ASSETS) / "fonts" / fileName);
  candidates.push_back(fs::path("/usr/share/fonts/truetype/dejavu") / fileName);
  for (const auto& c : candidates) {
    std::error_code ec;
    if (fs::is_regular_file(c, ec)) return c.string();
  }
  // With no file found, the last candidate is returned anyway, so that Font's constructor fails
  // with an error naming a path.
  return candidates.back().string();
}

namespace {
struct FontPreload {
  std::mutex mutex;
  std::future<InterfaceFonts> fonts;
};
FontPreload& Preload() {
  static FontPreload preload;
  return preload;
}
InterfaceFonts ReadInterfaceFonts() {
  InterfaceFonts fonts;
  fonts.regular = std::make_unique<Font>(FindFontFile("DejaVuSans.ttf"));
  fonts.bold = std::make_unique<Font>(FindFontFile("DejaVuSans-Bold.ttf"));
  return fonts;
}
}  // namespace

void PreloadInterfaceFonts() {
  FontPreload& p = Preload();
  std::lock_guard lock(p.mutex);
  if (!p.fonts.valid()) p.fonts = std::async(std::launch::async, ReadInterfaceFonts);
}

InterfaceFonts TakeInterfaceFonts() {
  std::future<InterfaceFonts> fonts;
  {
    FontPreload& p = Preload();
    std::lock_guard lock(p.mutex);
    // Moving the future out leaves the shared one invalid, so a later call reads the fonts itself.
    // The wait in get() happens after the lock is released, and get() rethrows whatever the helper
    // thread threw.
    fonts = std::move(p.fonts);
  }
  return fonts.valid() ? fonts.get() : ReadInterfaceFonts();
}

GlyphAtlas::GlyphAtlas(const Font& regular, const Font& bold, int size)
    : regular_(regular), bold_(bold), size_(size) {
  glGenTextures(1, &texture_);
  glBindTexture(GL_TEXTURE_2D, texture_);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, size_, size_, 0, GL_RED, GL_UNSIGNED_BYTE, nullptr);
  cleared_ = true;  // a new texture's content is undefined: it is emptied before the first glyphs go in
}

GlyphAtlas::~GlyphAtlas() { glDeleteTextures(1, &texture_); }

void GlyphAtlas::Clear() {
  pending_.clear();
  pendingPixels_.clear();
  glyphs_.clear();
  penX_ = penY_ = 1;
  rowHeight_ = 0;
  ++generation_;
  cleared_ = true;
}

const Glyph& GlyphAtlas::Get(bool bold, int pixelSize, int codepoint) {
  // Weight, size and codepoint share one key: bit 63, the bits from 32 up, and the low 32 bits.
  uint64_t key = (uint64_t(bold) << 63) | (uint64_t(uint32_t(pixelSize)) << 32) | uint32_t(codepoint);
  if (auto it = glyphs_.find(key); it != glyphs_.end()) return it->second;
  const stbtt_fontinfo& f = FontFor(bold).Impl().font;
  float scale = stbtt_ScaleForPixelHeight(&f, float(pixelSize));
  int index = stbtt_FindGlyphIndex(&f, codepoint);
  int advance = 0, bearing = 0;
  stbtt_GetGlyphHMetrics(&f, index, &advance, &bearing);
  int x0, y0, x1, y1;
  stbtt_GetGlyphBitmapBox(&f, index, scale, scale, &x0, &y0, &x1, &y1);
  int w = x1 - x0, h = y1 - y0;
  if (w > size_ - 2 || h > size_ - 2) w = h = 0;  // larger than the atlas: drawn as a gap
  // A glyph that does not fit starts a new row below the tallest one of this row. In a 1024 atlas
  // with the pen at 1000, a width of 30 needs 1031 and wraps. The extra texel keeps linear
  // filtering from picking up a neighbour.
  if (penX_ + w + 1 > size_) {
    penX_ = 1;
    penY_ += rowHeight_ + 1;
    rowHeight_ = 0;
  }
  // Out of rows: everything is dropped and the glyph is placed again. This recurses once at most,
  // because the size limit above guarantees a fit in an empty atlas.
  if (penY_ + h + 1 > size_) {
    Clear();
    return Get(bold, pixelSize, codepoint);
  }
  Glyph g;
  g.advance = float(advance) * scale;
  g.x0 = float(x0);
  g.y0 = float(y0);
  g.width = float(w);
  g.height = float(h);
  if (w > 0 && h > 0) {
    // Pending entries store an offset, not a pointer, since the resize may move the buffer.
    size_t offset = pendingPixels_.size();
    pendingPixels_.resize(offset + size_t(w) * size_t(h));
    stbtt_MakeGlyphBitmap(&f, &pendingPixels_[offset], w, h, w, scale, scale, index);
    pending_.push_back({penX_, penY_, w, h, offset});
    g.u0 = float(penX_) / float(size_);
    g.v0 = float(penY_) / float(size_);
    g.u1 = float(penX_ + w) / float(size_);
    g.v1 = float(penY_ + h) / float(size_);
    penX_ += w + 1;
    rowHeight_ = std::max(rowHeight_, h);
  }
  // The reference survives later insertions into the map but not a Clear, which a later Get can
  // trigger.
  return glyphs_.emplace(key, g).first->second;
}

void GlyphAtlas::Flush() {
  if (!cleared_ && pending_.empty()) return;
  glBindTexture(GL_TEXTURE_2D, texture_);
  // Glyph rows are packed without padding. Under the default alignment of 4, a glyph 5 pixels wide
  // would be read at 8 bytes a row and come out skewed.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  if (cleared_) {
    // Zeroed pages straight from the system: nothing is written to empty it.
    std::unique_ptr<uint8_t, decltype(&std::free)> zeros(
        static_cast<uint8_t*>(std::calloc(size_t(size_) * size_t(size_), 1)), &std::free);
    if (zeros) glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, size_, size_, GL_RED, GL_UNSIGNED_BYTE, zeros.get());
    cleared_ = false;
  }
  for (const Pending& p : pending_)
    glTexSubImage2D(GL_TEXTURE_2D, 0, p.x, p.y, p.width, p.height, GL_RED, GL_UNSIGNED_BYTE, &pendingPixels_[p.offset]);
  pending_.clear();
  pendingPixels_.clear();
  if (pendingPixels_.capacity() > 64 * 1024) pendingPixels_.shrink_to_fit();
}

}  // namespace engine::render
