// Body decals, showroom truck pictures and trailer liveries.
#include <algorithm>
#include <cmath>

#include "data/picture_canvas.h"
#include "data/pictures.h"

namespace data {
namespace {

using engine::Color;
constexpr int kPatterns = 8;

}  // namespace

// The remainder by 8 picks the layout and the quotient is the variant that alters its details: n =
// 13 gives pattern 5, variant 1, and a first hue of 13 * 47 + 23 = 634, so Hsv must accept angles
// past 360. The background starts transparent, and the band at the bottom is drawn last, over any
// pattern. Its width is a fifth of the picture per step, from 51 pixels for variant 0 to the full
// 256 for variant 4.
engine::Picture PaintPicture(int n) {
  engine::Picture pic("paint/" + std::to_string(n), kPaintWidth, kPaintHeight);
  Canvas cv(pic);
  cv.Clear(Color::Clear());
  const float w = float(kPaintWidth), h = float(kPaintHeight);
  int pattern = n % kPatterns, variant = n / kPatterns;
  Color a = Hsv(float(n) * 47.0f + float(variant) * 23.0f, 0.85f, 0.9f);
  Color b = Hsv(float(n) * 47.0f + 150.0f, 0.6f, 0.98f);
  switch (pattern) {
    case 0:  // racing stripes
      // Even variants get two stripes and odd ones three. A step of 14 with stripes 8 high leaves
      // gaps of 6.
      for (int i = 0; i < 2 + variant % 2; ++i) cv.Rect(0, h * 0.42f + 14 * float(i), w, h * 0.42f + 14 * float(i) + 8, i % 2 ? b : a);
      break;
    case 1:  // chevrons running forward
      for (int i = 0; i < 4; ++i) {
        float x = 30 + 52 * float(i);
        cv.Polygon({{x, h * 0.2f}, {x + 28, h * 0.5f}, {x, h * 0.8f}, {x + 16, h * 0.8f}, {x + 44, h * 0.5f}, {x + 16, h * 0.2f}},
                   i % 2 ? b : a);
      }
      break;
    case 2:  // flames from the front
      for (int i = 0; i < 6; ++i) {
        // Stepping by 3 modulo 4 mixes the lengths: variant 0 runs 0.45, 0.69, 0.61, 0.53 of the
        // width and then repeats. Tongues are 20 high but only about 10 apart, so later ones
        // overlap earlier ones.
        float y = h * 0.3f + float(i) * h * 0.08f, len = w * (0.45f + 0.08f * float((i * 3 + variant) % 4));
        cv.Polygon({{0, y - 10}, {len, y}, {0, y + 10}}, Mix(a, b, float(i) / 5.0f));
      }
      break;
    case 3:  // polka dots
      // Odd rows shift by 14, about half the 29 pixel spacing, which staggers the dots.
      for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 9; ++x) cv.Circle(16 + 29 * float(x) + 14 * float(y % 2), 18 + 30 * float(y), 8 + float(variant % 3) * 2, (x + y) % 2 ? a : b);
      break;
    case 4:  // checker band
      // Sixteen squares of 16 pixels span exactly the 256 of kPaintWidth; a change to that width
      // needs a new count. Only one colour of square is drawn, the others stay transparent.
      for (int x = 0; x < 16; ++x)
        for (int y = 0; y < 2; ++y)
          if ((x + y) % 2 == 0) cv.Rect(16 * float(x), h * 0.4f + 16 * float(y), 16 * float(x) + 16, h * 0.4f + 16 * float(y) + 16, a);
      cv.Rect(0, h * 0.4f - 4, w, h * 0.4f, b);
      cv.Rect(0, h * 0.4f + 32, w, h * 0.4f + 36, b);
      break;
    case 5:  // waves
      for (int band = 0; band < 3; ++band)
        for (int x = 0; x < int(w); x += 2) {
          // Circles of radius 4 placed every 2 pixels merge into a continuous line. The variant
          // shifts the wave by one radian per step.
          float y = h * (0.3f + 0.18f * float(band)) + 10 * std::sin(float(x) * 0.05f + float(band + variant));
          cv.Circle(float(x), y, 4, band == 1 ? b : a);
        }
      break;
    case 6:  // stars
      for (int i = 0; i < 5; ++i) {
        float cx = 28 + 50 * float(i), cy = h * (i % 2 ? 0.35f : 0.62f), r = 18 + float((i + variant) % 3) * 3;
        std::vector<engine::Vec2> star;
        for (int k = 0; k < 10; ++k) {
          // Ten corners, 36 degrees apart, alternate between the outer and inner radius. Starting
          // at -90 degrees points the star up, because y grows downwards.
          float rr = k % 2 ? r * 0.42f : r, an = -engine::kPi / 2 + float(k) * engine::kPi / 5;
          star.push_back({cx + rr * std::cos(an), cy + rr * std::sin(an)});
        }
        cv.Polygon(star, i % 2 ? b : a);
      }
      break;
    default:  // diagonal sweep
      cv.Polygon({{w * 0.15f, h}, {w * 0.45f, 0}, {w * 0.62f, 0}, {w * 0.32f, h}}, a);
      cv.Polygon({{w * 0.38f, h}, {w * 0.68f, 0}, {w * 0.74f, 0}, {w * 0.44f, h}}, b);
      break;
  }
  // A fine outline band at the bottom marks the variant, so repeats of a
  // pattern differ at a glance too.
  cv.Rect(0, h - 10, w * float(variant + 1) / 5.0f, h - 4, Shade(a, 0.6f));
  return pic;
}

// Draws a side view facing left, from back to front, so the order of calls decides what covers
// what. The bars at the top right encode the id: id 8 gives 8 % 6 + 1 = 3 bars, each 6 + 2 * (8 /
// 6) = 8 pixels tall.
engine::Picture TruckPicture(const TruckTemplate& model, Color body, int id) {
  engine::Picture pic("truck/" + std::to_string(id), kTruckPictureWidth, kTruckPictureHeight);
  Canvas cv(pic);
  const float w = float(kTruckPictureWidth), h = float(kTruckPictureHeight);
  cv.VerticalGradient(Color::Rgb(225, 232, 240), Color::Rgb(170, 180, 192));
  cv.Rect(0, h * 0.84f, w, h, Color::Rgb(80, 82, 88));
  float groundY = h * 0.84f;
  // Lengths of 8 or more fill 82% of the width, about 210 pixels, and those of 4.8 or less stop at
  // about 126, so the fixed-size wheels and tank keep some room.
  float len = std::clamp(model.length / 8.0f, 0.6f, 1.0f) * w * 0.82f;
  float x0 = (w - len) * 0.5f, x1 = x0 + len;
  float cabTop = model.cab == CabStyle::Day ? h * 0.34f : (model.cab == CabStyle::Sleeper ? h * 0.26f : h * 0.14f);
  float cabW = len * (model.cab == CabStyle::Day ? 0.34f : 0.42f);
  // Chassis and fifth wheel.
  cv.Rect(x0, groundY - 30, x1, groundY - 20, model.trim);
  cv.Rect(x1 - len * 0.3f, groundY - 36, x1 - len * 0.12f, groundY - 30, Shade(model.trim, 1.4f));
  // Cab: body colour, windscreen, door, grille.
  cv.RoundRect(x0, cabTop, x0 + cabW, groundY - 24, 6, body);
  cv.RoundRect(x0 + 6, cabTop + 8, x0 + cabW * 0.55f, cabTop + (groundY - cabTop) * 0.38f, 3, Color::Rgb(120, 170, 210));
  cv.Rect(x0 + cabW * 0.6f, cabTop + 10, x0 + cabW - 6, groundY - 34, Shade(body, 0.85f));
  cv.Rect(x0, groundY - 56, x0 + 6, groundY - 28, model.trim);
  if (model.cab == CabStyle::HighRoof) cv.RoundRect(x0 + 10, cabTop - 6, x0 + cabW - 4, cabTop + 4, 3, Shade(body, 0.9f));
  cv.Rect(x0 - 2, groundY - 30, x0 + 10, groundY - 24, Color::Rgb(250, 220, 120));  // headlamp
  // Fuel tank under the cab.
  cv.RoundRect(x0 + cabW + 4, groundY - 40, x0 + cabW + 4 + len * 0.14f, groundY - 22, 5, Color::Rgb(190, 195, 200));
  // Wheels.
  auto wheel = [&](float x) {
    // The tyre reaches 4 pixels below groundY, onto the road strip, because its centre is 12 above
    // it and its radius is 16.
    cv.Circle(x, groundY - 12, 16, Color::Rgb(25, 25, 28));
    cv.Circle(x, groundY - 12, 7, Color::Rgb(170, 170, 175));
  };
  wheel(x0 + cabW * 0.45f);
  wheel(x1 - 22);
  // Set 36 pixels ahead of the rear wheel, which leaves 4 between the tyres. More than three axles
  // look the same as three.
  if (model.axles >= 3) wheel(x1 - 58);
  // The model number on a plate, as bars, so every picture differs.
  for (int i = 0; i <= id % 6; ++i) cv.Rect(w - 14 - 6 * float(i), 8, w - 10 - 6 * float(i), 8 + 6 + 2 * float(id / 6), Shade(body, 0.7f));
  return pic;
}

engine::Picture LiveryPicture(const Material& paint, int pattern) {
  engine::Picture pic("livery/" + paint.name, kLiveryWidth, kLiveryHeight);
  Canvas cv(pic);
  const float w = float(kLiveryWidth), h = float(kLiveryHeight);
  cv.Clear(paint.color);
  // The extra + 4 keeps negative patterns in range: -1 % 4 is -1 in C++, which becomes 3 and
  // selects the circle.
  switch (((pattern % 4) + 4) % 4) {
    case 0: cv.Rect(0, h * 0.62f, w, h * 0.78f, paint.accent); break;
    case 1: cv.Polygon({{0, h}, {w * 0.45f, 0}, {w * 0.6f, 0}, {w * 0.15f, h}}, paint.accent); break;
    case 2:
      cv.Rect(0, 0, w, h * 0.12f, paint.accent);
      cv.Rect(0, h * 0.88f, w, h, paint.accent);
      break;
    default: cv.Circle(w * 0.7f, h * 0.5f, h * 0.32f, paint.accent); break;
  }
  // Drawn last so the ribs cross the accent shapes too.
  for (float x = 4; x < w; x += 8) cv.Rect(x, 0, x + 1, h, WithAlpha(Color::Black(), 0.08f));  // panel ribs
  return pic;
}

}  // namespace data
