/*
 * Draws the two calendar tiles in code, from a vertical gradient laid over a rounded rectangle.
 * Each is drawn on first use and kept in a static, so later calls return the same sprite without
 * drawing again.
 */
#include "daily/calendar_art.h"

#include <memory>

#include "data/picture_canvas.h"

namespace daily {
namespace {

data::Sprite Tile(const char* name, engine::Color top, engine::Color bottom) {
  constexpr int kWidth = 190, kHeight = 165;
  auto picture = std::make_shared<engine::Picture>(name, kWidth, kHeight);
  engine::Picture gradient(name, kWidth, kHeight);
  data::Canvas(gradient).VerticalGradient(top, bottom);
  data::Canvas c(*picture);
  // The gradient, cut to a rounded tile with a lighter rim.
  c.RoundRect(0, 0, kWidth, kHeight, 18, data::Shade(top, 1.25f));
  engine::Picture inner(name, kWidth, kHeight);
  // A mask inset by 4 pixels on each side. Its alpha decides how much gradient covers each pixel,
  // so outside it the lighter rectangle drawn first remains as the rim.
  data::Canvas(inner).RoundRect(4, 4, kWidth - 4, kHeight - 4, 15, engine::Color::White());
  for (int y = 0; y < kHeight; ++y)
    for (int x = 0; x < kWidth; ++x) {
      float cover = inner.Get(x, y).a;
      if (cover > 0) c.Blend(x, y, gradient.Get(x, y), cover);
    }
  return picture;
}

}  // namespace

data::Sprite BlueTile() {
  static const data::Sprite tile = Tile("calendar/blue", engine::Color::Rgb(60, 120, 210), engine::Color::Rgb(30, 70, 150));
  return tile;
}

data::Sprite GreenTile() {
  static const data::Sprite tile = Tile("calendar/green", engine::Color::Rgb(70, 190, 100), engine::Color::Rgb(30, 120, 60));
  return tile;
}

}  // namespace daily
