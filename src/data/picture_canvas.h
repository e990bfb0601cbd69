// Drawing on an in-memory picture: the shapes the game's procedural pictures
// are made of. Shapes are blended over what is there (alpha), edges are
// softened over one pixel. Everything is integer-seeded and repeatable.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/picture.h"

namespace data {

// A small repeatable random source for pictures (independent of the game's
// shared generator, so drawing never disturbs a seeded run).
class PictureRng {
 public:
  explicit PictureRng(uint64_t seed) : state_(seed ^ 0x9E3779B97F4A7C15ull) {}
  uint64_t Next();
  int Range(int lo, int hiExclusive);        // lo when the range is empty
  float Unit();                              // 0..1
  float Range(float lo, float hi) { return lo + (hi - lo) * Unit(); }

 private:
  uint64_t state_;
};

// A stable hash of a text (the same on every run and build).
uint64_t StableHash(std::string_view text);

engine::Color Mix(engine::Color a, engine::Color b, float t);
engine::Color Shade(engine::Color c, float factor);  // factor < 1 darker, > 1 lighter
engine::Color WithAlpha(engine::Color c, float a);
// Hue 0..360, saturation and value 0..1.
engine::Color Hsv(float hueDeg, float sat, float val, float alpha = 1.0f);

class Canvas {
 public:
  explicit Canvas(engine::Picture& picture) : p_(picture) {}
  int Width() const { return p_.width; }
  int Height() const { return p_.height; }

  void Clear(engine::Color c);
  void Blend(int x, int y, engine::Color c, float coverage = 1.0f);
  void VerticalGradient(engine::Color top, engine::Color bottom);
  void Rect(float x0, float y0, float x1, float y1, engine::Color c);
  void RoundRect(float x0, float y0, float x1, float y1, float radius, engine::Color c);
  void Circle(float cx, float cy, float r, engine::Color c);
  void Ring(float cx, float cy, float r, float thickness, engine::Color c);
  void Ellipse(float cx, float cy, float rx, float ry, engine::Color c);
  // A filled polygon (even-odd rule), points in pixels.
  void Polygon(const std::vector<engine::Vec2>& points, engine::Color c);
  void Line(float x0, float y0, float x1, float y1, float thickness, engine::Color c);
  // A pie slice / arc band between two angles (degrees, 0 = right, counter-clockwise, y up on screen).
  void Arc(float cx, float cy, float r, float thickness, float fromDeg, float toDeg, engine::Color c);

 private:
  engine::Picture& p_;
};

}  // namespace data
