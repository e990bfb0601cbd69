/*
 * Draws the plate text into one picture that the component owns for its whole life, so new text
 * redraws the pixels and leaves pointers to the picture valid.
 */
#include "truck/plate_text.h"

#include <nlohmann/json.hpp>

#include "truck/plate_font.h"

namespace truck {

namespace {
const engine::Color kPlateBackground = engine::Color::Rgb(246, 208, 42);
const engine::Color kPlateInk = engine::Color::Rgb(20, 20, 24);
}  // namespace

PlateText::PlateText() : picture_(std::make_unique<engine::Picture>("plate", 192, 44)) {
  DrawPlate(*picture_, text_, kPlateBackground, kPlateInk);
}

void PlateText::SetText(std::string text) {
  text_ = std::move(text);
  DrawPlate(*picture_, text_, kPlateBackground, kPlateInk);
}

void PlateText::Describe(nlohmann::json& out) const { out["text"] = text_; }

}  // namespace truck
