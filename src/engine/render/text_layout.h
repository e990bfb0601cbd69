// Lays rich text out in a rectangle: wraps at spaces, breaks at newlines,
// aligns each line and centres the block vertically. Pixels of the window.
#pragma once

#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/ui/rich_text.h"
#include "engine/ui/text.h"

namespace engine::render {

class GlyphAtlas;

struct PlacedGlyph {
  float x0, y0, x1, y1;  // window pixels
  float u0, v0, u1, v1;
  Color color;
};

struct TextBox {
  float x = 0, y = 0, width = 0, height = 0;
};

// `pixelsPerUnit` turns the text's sizes (reference pixels) into window pixels.
std::vector<PlacedGlyph> LayoutText(GlyphAtlas& atlas, const std::vector<ui::TextRun>& runs, const TextBox& box,
                                    float pixelsPerUnit, ui::TextAlign align, bool wrap);

// Decodes one UTF-8 character at `i`, moving `i` past it; bad bytes give U+FFFD.
int NextCodepoint(const std::string& s, size_t& i);

}  // namespace engine::render
