/*
 * Turns styled text into placed glyph quads in three passes over one flat list. LayoutText decodes
 * the runs with NextCodepoint into items holding size, style and advance, cuts the list into index
 * ranges, one per line, and then walks those ranges to position the glyphs. Measuring and placing
 * ask the atlas for the same pixel size.
 */
#include "engine/render/text_layout.h"

#include <algorithm>
#include <cmath>

#include "engine/render/font.h"

namespace engine::render {

// The lead byte tells how many continuation bytes follow; `i` must be below the string's size on
// entry. A failed decode moves on by one byte only, so a truncated E2 82 gives two U+FFFD.
int NextCodepoint(const std::string& s, size_t& i) {
  auto byte = [&](size_t k) { return static_cast<unsigned char>(s[k]); };
  unsigned char c = byte(i);
  int extra = c < 0x80 ? 0 : (c >> 5) == 6 ? 1 : (c >> 4) == 14 ? 2 : (c >> 3) == 30 ? 3 : -1;
  if (extra < 0 || i + size_t(extra) >= s.size() + (extra == 0 ? 1 : 0)) {
    ++i;
    return 0xFFFD;
  }
  int cp = extra == 0 ? c : extra == 1 ? (c & 0x1F) : extra == 2 ? (c & 0x0F) : (c & 0x07);
  for (int k = 1; k <= extra; ++k) {
    if ((byte(i + size_t(k)) & 0xC0) != 0x80) {
      ++i;
      return 0xFFFD;
    }
    // Each continuation byte adds six bits: C3 A9 gives 3, then 3 * 64 + 41 = 233.
    cp = (cp << 6) | (byte(i + size_t(k)) & 0x3F);
  }
  i += size_t(extra) + 1;
  return cp;
}

namespace {

struct Item {
  int codepoint;
  int pixelSize;
  bool bold;
  Color color;
  float advance;
};

struct Line {
  size_t begin = 0, end = 0;  // items
  float width = 0;
  float height = 0;  // the largest size on the line
};

}  // namespace

std::vector<PlacedGlyph> LayoutText(GlyphAtlas& atlas, const std::vector<ui::TextRun>& runs, const TextBox& box,
                                    float pixelsPerUnit, ui::TextAlign align, bool wrap) {
  std::vector<Item> items;
  for (const ui::TextRun& run : runs) {
    int px = std::clamp(int(std::lround(run.style.size * pixelsPerUnit)), 4, 400);
    for (size_t i = 0; i < run.text.size();) {
      int cp = NextCodepoint(run.text, i);
      float advance = cp == '\n' ? 0 : atlas.Get(run.style.bold, px, cp).advance;
      items.push_back({cp, px, run.style.bold, run.style.color, advance});
    }
  }
  // Greedy line breaking at spaces.
  std::vector<Line> lines;
  Line line;
  size_t lastSpace = SIZE_MAX;
  // Closes the line before `end` and opens the next at `next`. An item between them, a newline or
  // the space broken at, belongs to no line.
  auto finish = [&](size_t end, size_t next) {
    line.end = end;
    line.width = 0;
    line.height = 0;
    for (size_t k = line.begin; k < line.end; ++k) {
      line.width += items[k].advance;
      line.height = std::max(line.height, float(items[k].pixelSize));
    }
    // Trailing spaces take no room.
    for (size_t k = line.end; k > line.begin && items[k - 1].codepoint == ' '; --k) line.width -= items[k - 1].advance;
    // An empty line takes its height from the newline that ends it, or from the last item at the
    // end of the text.
    if (line.height == 0) line.height = items.empty() ? 0 : float(items[std::min(end, items.size() - 1)].pixelSize);
    lines.push_back(line);
    line = Line{};
    line.begin = next;
    lastSpace = SIZE_MAX;
  };
  float x = 0;
  for (size_t k = 0; k < items.size(); ++k) {
    if (items[k].codepoint == '\n') {
      finish(k, k + 1);
      x = 0;
      continue;
    }
    if (items[k].codepoint == ' ') lastSpace = k;
    x += items[k].advance;
    // Without `k > line.begin`, a character wider than the box would leave an empty line before
    // it.
    if (wrap && x > box.width && k > line.begin) {
      if (lastSpace != SIZE_MAX && lastSpace > line.begin) {
        finish(lastSpace, lastSpace + 1);
      } else {
        finish(k, k);  // one word longer than the box: break inside it
      }
      x = 0;
      // Items passed since the break now belong to the new line, so their widths are summed again.
      for (size_t j = line.begin; j <= k; ++j) x += items[j].advance;
    }
  }
  finish(items.size(), items.size());

  float total = 0;
  for (const Line& l : lines) total += l.height * 1.2f;
  // Two lines of 20 pixels take 48, so in a box 100 high the first starts 26 down.
  float y = box.y + (box.height - total) * 0.5f;
  std::vector<PlacedGlyph> out;
  for (const Line& l : lines) {
    float pen = box.x;
    if (align == ui::TextAlign::Center) pen += (box.width - l.width) * 0.5f;
    if (align == ui::TextAlign::Right) pen += box.width - l.width;
    float baseline = std::round(y + l.height * 0.1f + atlas.FontFor(false).Ascent(l.height));
    for (size_t k = l.begin; k < l.end; ++k) {
      const Item& it = items[k];
      const Glyph& g = atlas.Get(it.bold, it.pixelSize, it.codepoint);
      if (g.width > 0) {
        float gx = std::round(pen + g.x0), gy = baseline + g.y0;
        out.push_back({gx, gy, gx + g.width, gy + g.height, g.u0, g.v0, g.u1, g.v1, it.color});
      }
      pen += it.advance;
    }
    y += l.height * 1.2f;
  }
  return out;
}

}  // namespace engine::render
