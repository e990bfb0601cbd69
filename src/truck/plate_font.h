// A small 5x7 pixel font for drawing number-plate text into a picture, so a
// plate can be laid on a model as a texture.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "engine/core/math.h"
#include "engine/core/picture.h"

namespace truck {

constexpr int kGlyphWidth = 5;
constexpr int kGlyphHeight = 7;

// Seven rows of five bits each (bit 4 = left column); a blank glyph for a
// character the font does not have. Lower-case letters use the capitals.
const std::array<uint8_t, kGlyphHeight>& Glyph(char c);

// Whether a plate can show the character (letters are shown as capitals);
// the plate fields take only these.
bool PlateShows(char32_t c);

// Fills the picture with `background`, draws a border and the text in
// `ink`, centred and scaled to fit; text too long for the plate is cut at
// the right.
void DrawPlate(engine::Picture& picture, std::string_view text, engine::Color background, engine::Color ink);

}  // namespace truck
