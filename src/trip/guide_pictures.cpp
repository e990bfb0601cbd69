/*
 * Draws the guidance pictures in code from a few polygons. SharedGuidePictures runs Draw once per
 * picture on its first call and keeps the results; Draw asks Inside about four sample points a
 * pixel and turns the counts into colour and alpha. TruckIcon then only picks one of the 36
 * ready-turned icons.
 */
#include "trip/guide_pictures.h"

#include <cmath>
#include <string>
#include <vector>

namespace trip {

using engine::Color;
using engine::Vec2;

namespace {

using Polygon = std::vector<Vec2>;  // unit square -1..1, y up

// Even-odd rule: each edge crossed by a ray from p to the right flips the answer. Only edges with
// ends on different sides of p.y reach the division, so its divisor is not zero.
bool Inside(const Polygon& poly, Vec2 p) {
  bool in = false;
  for (size_t i = 0, j = poly.size() - 1; i < poly.size(); j = i++) {
    Vec2 a = poly[i], b = poly[j];
    if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) in = !in;
  }
  return in;
}

// Polygons filled in `fill` with an outline of `edge` pixels in `outline`,
// turned `turnDeg` clockwise, four samples a pixel for smooth edges.
engine::Picture Draw(const std::string& name, int size, const std::vector<Polygon>& shapes, Color fill, Color outline,
                     float edge, float turnDeg = 0) {
  engine::Picture pic(name, size, size);
  float a = turnDeg * 3.14159265f / 180;
  float c = std::cos(a), s = std::sin(a);
  float pixel = 2.0f / float(size);
  auto covered = [&](Vec2 p) {
    for (const Polygon& poly : shapes)
      if (Inside(poly, p)) return true;
    return false;
  };
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      int inFill = 0, inOutline = 0;
      for (int k = 0; k < 4; ++k) {
        Vec2 q{(float(x) + 0.25f + 0.5f * float(k % 2)) * pixel - 1, 1 - (float(y) + 0.25f + 0.5f * float(k / 2)) * pixel};
        // Undo the clockwise turn: sample the upright shape.
        Vec2 u{q.x * c - q.y * s, q.x * s + q.y * c};
        if (covered(u)) {
          ++inFill;
          continue;
        }
        bool near = false;
        // A sample outside the shapes counts as outline when one of eight points `edge` pixels
        // round it is inside.
        for (int d = 0; d < 8 && !near; ++d) {
          float t = float(d) * 3.14159265f / 4;
          near = covered({u.x + std::cos(t) * edge * pixel, u.y + std::sin(t) * edge * pixel});
        }
        if (near) ++inOutline;
      }
      // A pixel with one fill and one outline sample gets the fill colour at half alpha; one with
      // neither stays clear.
      Color col = inFill >= inOutline ? fill : outline;
      col.a *= float(inFill + inOutline) / 4;
      pic.Set(x, y, col);
    }
  return pic;
}

const Polygon kUpArrow = {{0, 0.9f}, {0.6f, 0.15f}, {0.22f, 0.15f}, {0.22f, -0.9f}, {-0.22f, -0.9f}, {-0.22f, 0.15f}, {-0.6f, 0.15f}};
const Polygon kTruck = {{0, 0.85f}, {0.62f, -0.75f}, {0, -0.4f}, {-0.62f, -0.75f}};

// A side of -1 mirrors x and reverses the winding, which the even-odd test ignores.
std::vector<Polygon> TurnArrow(float side) {  // side +1 right, -1 left
  Polygon stem = {{-0.2f * side, -0.9f}, {0.2f * side, -0.9f}, {0.2f * side, 0.2f}, {-0.2f * side, 0.2f}};
  Polygon bar = {{-0.2f * side, 0.25f}, {0.3f * side, 0.25f}, {0.3f * side, -0.15f}, {-0.2f * side, -0.15f}};
  Polygon head = {{0.3f * side, 0.65f}, {0.95f * side, 0.05f}, {0.3f * side, -0.55f}};
  return {stem, bar, head};
}

}  // namespace

const engine::Picture& GuidePictures::TruckIcon(float headingDeg) const {
  // 357 degrees rounds to 36 and wraps to icon 0; -10 gives -1, since % keeps the sign, and
  // becomes 35.
  int i = int(std::lround(headingDeg / 10)) % 36;
  if (i < 0) i += 36;
  return truckIcons[size_t(i)];
}

const GuidePictures& SharedGuidePictures() {
  // A local static is built once, on the first call, and lives to the program's end, so callers
  // may keep pointers into it.
  static const GuidePictures pictures = [] {
    GuidePictures p;
    const Color white = Color::Rgb(250, 250, 250), dark = Color::Rgb(20, 24, 30);
    p.ahead = Draw("guide/ahead", 96, {kUpArrow}, white, dark, 4);
    p.left = Draw("guide/left", 96, TurnArrow(-1), white, dark, 4);
    p.right = Draw("guide/right", 96, TurnArrow(1), white, dark, 4);
    const Color truck = Color::Rgb(255, 200, 30);
    p.truckArrow = Draw("guide/truck", 64, {kTruck}, truck, dark, 5);
    for (size_t i = 0; i < p.truckIcons.size(); ++i)
      p.truckIcons[i] = Draw("guide/truck/" + std::to_string(i * 10), 48, {kTruck}, truck, dark, 5, float(i) * 10);
    return p;
  }();
  return pictures;
}

}  // namespace trip
