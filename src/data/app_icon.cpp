#include "data/app_icon.h"

#include "data/picture_canvas.h"

namespace data {

engine::Picture AppIconPicture(int size) {
  using engine::Color;
  engine::Picture pic("app-icon", size, size);
  Canvas cv(pic);
  float s = float(size);
  // Small icons use the whole square so the truck stays readable.
  float inset = size <= 32 ? 0.0f : s * 0.06f;
  cv.RoundRect(inset, inset, s - inset, s - inset, s * 0.2f, Color::Rgb(34, 92, 170));
  cv.RoundRect(inset, s * 0.62f, s - inset, s - inset, s * 0.2f, Color::Rgb(24, 34, 52));
  cv.Rect(inset, s * 0.62f, s - inset, s * 0.72f, Color::Rgb(24, 34, 52));
  // The road's centre line.
  for (int i = 0; i < 3; ++i) {
    float x = s * (0.16f + 0.28f * float(i));
    cv.Rect(x, s * 0.79f, x + s * 0.14f, s * 0.82f, Color::Rgb(250, 200, 40));
  }
  // Trailer, cab and wheels.
  cv.RoundRect(s * 0.12f, s * 0.3f, s * 0.6f, s * 0.6f, s * 0.03f, Color::Rgb(240, 240, 245));
  cv.RoundRect(s * 0.62f, s * 0.36f, s * 0.86f, s * 0.6f, s * 0.05f, Color::Rgb(230, 150, 30));
  cv.RoundRect(s * 0.7f, s * 0.4f, s * 0.83f, s * 0.49f, s * 0.02f, Color::Rgb(24, 34, 52));
  cv.Rect(s * 0.12f, s * 0.58f, s * 0.86f, s * 0.62f, Color::Rgb(50, 50, 60));
  for (float x : {0.22f, 0.34f, 0.72f}) {
    cv.Circle(s * x, s * 0.64f, s * 0.07f, Color::Rgb(20, 20, 24));
    cv.Circle(s * x, s * 0.64f, s * 0.03f, Color::Rgb(170, 170, 180));
  }
  return pic;
}

}  // namespace data
