/*
 * Turns shapes into softened pixels on a Picture that the caller owns. Each shape method hands
 * Shape a bounding box and a function giving the signed distance from a point to the outline;
 * Shape turns that distance into coverage and passes it to Blend, which mixes the colour with what
 * is already there. Later calls therefore cover earlier ones, and drawing order matters. The
 * colour helpers, the random source and the text hash stand apart and touch no picture.
 */
#include "data/picture_canvas.h"

#include <algorithm>
#include <cmath>

namespace data {

uint64_t PictureRng::Next() {
  // The state moves by a fixed odd step and wraps at 64 bits, so it visits each value once before
  // repeating; the lines below scramble only the returned copy.
  uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

int PictureRng::Range(int lo, int hiExclusive) {
  if (hiExclusive <= lo) return lo;
  return lo + int(Next() % uint64_t(hiExclusive - lo));
}

// Keeps the top 24 bits, which a float holds exactly, so the largest result is just under 1 and
// never 1 itself.
float PictureRng::Unit() { return float(Next() >> 40) / float(1ull << 24); }

uint64_t StableHash(std::string_view text) {
  uint64_t h = 0xcbf29ce484222325ull;
  // Reading bytes as unsigned keeps those above 127 from being sign-extended, which would make the
  // hash depend on the platform's char.
  for (unsigned char ch : text) {
    h ^= ch;
    h *= 0x100000001b3ull;
  }
  return h;
}

engine::Color Mix(engine::Color a, engine::Color b, float t) {
  return {engine::Lerp(a.r, b.r, t), engine::Lerp(a.g, b.g, t), engine::Lerp(a.b, b.b, t), engine::Lerp(a.a, b.a, t)};
}

engine::Color Shade(engine::Color c, float f) {
  if (f <= 1.0f) return {c.r * f, c.g * f, c.b * f, c.a};
  // Above 1 the excess is the share of the way to white: a factor of 1.2 takes a channel from 0.5
  // to 0.6, and 2 or more gives white.
  float t = std::min(f - 1.0f, 1.0f);
  return {c.r + (1 - c.r) * t, c.g + (1 - c.g) * t, c.b + (1 - c.b) * t, c.a};
}

engine::Color WithAlpha(engine::Color c, float a) { return {c.r, c.g, c.b, a}; }

engine::Color Hsv(float h, float s, float v, float alpha) {
  // The second fmod brings negative hues into range: -30 becomes 330, then 5.5, which is sector 5
  // with f at 0.5.
  h = std::fmod(std::fmod(h, 360.0f) + 360.0f, 360.0f) / 60.0f;
  int i = int(h);
  float f = h - float(i);
  float p = v * (1 - s), q = v * (1 - s * f), t = v * (1 - s * (1 - f));
  switch (i) {
    case 0: return {v, t, p, alpha};
    case 1: return {q, v, p, alpha};
    case 2: return {p, v, t, alpha};
    case 3: return {p, q, v, alpha};
    case 4: return {t, p, v, alpha};
    default: return {v, p, q, alpha};
  }
}

void Canvas::Clear(engine::Color c) {
  if (p_.width <= 0 || p_.height <= 0) return;
  p_.Set(0, 0, c);
  // Reads the first pixel back so that the colour is converted to bytes once and then copied four
  // bytes at a time.
  const uint8_t px[4] = {p_.rgba[0], p_.rgba[1], p_.rgba[2], p_.rgba[3]};
  for (size_t i = 4; i < p_.rgba.size(); i += 4) std::copy(px, px + 4, p_.rgba.begin() + long(i));
}

void Canvas::Blend(int x, int y, engine::Color c, float coverage) {
  if (x < 0 || y < 0 || x >= p_.width || y >= p_.height) return;
  float a = engine::Clamp01(c.a * coverage);
  if (a <= 0.0f) return;
  if (a >= 1.0f) {  // opaque: what was there does not show
    p_.Set(x, y, {c.r, c.g, c.b, 1.0f});
    return;
  }
  engine::Color d = p_.Get(x, y);
  float outA = a + d.a * (1 - a);
  if (outA <= 0.0f) return;
  // Weights both colours by their alpha and divides by the total, so white at half coverage over
  // an empty pixel stays white at alpha 0.5 instead of turning grey.
  auto ch = [&](float s, float t) { return (s * a + t * d.a * (1 - a)) / outA; };
  p_.Set(x, y, {ch(c.r, d.r), ch(c.g, d.g), ch(c.b, d.b), outA});
}

void Canvas::VerticalGradient(engine::Color top, engine::Color bottom) {
  for (int y = 0; y < p_.height; ++y) {
    engine::Color c = Mix(top, bottom, p_.height > 1 ? float(y) / float(p_.height - 1) : 0.0f);
    for (int x = 0; x < p_.width; ++x) p_.Set(x, y, c);
  }
}

namespace {
// Runs `coverage(px, py)` (signed distance: negative inside) over a box.
// The pictures' sizes are far from where hypot's care for overflow matters.
float Length(float x, float y) { return std::sqrt(x * x + y * y); }

template <typename Dist>
void Shape(Canvas& cv, float x0, float y0, float x1, float y1, engine::Color c, Dist dist) {
  int ix0 = std::max(0, int(std::floor(x0)) - 1), iy0 = std::max(0, int(std::floor(y0)) - 1);
  int ix1 = std::min(cv.Width() - 1, int(std::ceil(x1)) + 1), iy1 = std::min(cv.Height() - 1, int(std::ceil(y1)) + 1);
  for (int y = iy0; y <= iy1; ++y)
    for (int x = ix0; x <= ix1; ++x) {
      float d = dist(float(x) + 0.5f, float(y) + 0.5f);
      // Distances are taken at pixel centres: 0 on the outline gives half coverage, -0.5 or less
      // gives full and 0.5 or more none.
      float cov = engine::Clamp01(0.5f - d);
      if (cov > 0) cv.Blend(x, y, c, cov);
    }
}
}  // namespace

void Canvas::Rect(float x0, float y0, float x1, float y1, engine::Color c) {
  RoundRect(x0, y0, x1, y1, 0.0f, c);
}

void Canvas::RoundRect(float x0, float y0, float x1, float y1, float r, engine::Color c) {
  float cx = (x0 + x1) * 0.5f, cy = (y0 + y1) * 0.5f;
  float hx = (x1 - x0) * 0.5f, hy = (y1 - y0) * 0.5f;
  // A radius over half the shorter side would turn the inner box inside out, so it is cut to that
  // half.
  r = std::min({r, hx, hy});
  Shape(*this, x0, y0, x1, y1, c, [=](float px, float py) {
    float qx = std::abs(px - cx) - (hx - r), qy = std::abs(py - cy) - (hy - r);
    float ox = std::max(qx, 0.0f), oy = std::max(qy, 0.0f);
    return std::sqrt(ox * ox + oy * oy) + std::min(std::max(qx, qy), 0.0f) - r;
  });
}

void Canvas::Circle(float cx, float cy, float r, engine::Color c) {
  Shape(*this, cx - r, cy - r, cx + r, cy + r, c,
        [=](float px, float py) { return Length(px - cx, py - cy) - r; });
}

// The band is centred on r: radius 14 with thickness 2 covers 13 to 15.
void Canvas::Ring(float cx, float cy, float r, float t, engine::Color c) {
  Shape(*this, cx - r - t, cy - r - t, cx + r + t, cy + r + t, c,
        [=](float px, float py) { return std::abs(Length(px - cx, py - cy) - r) - t * 0.5f; });
}

void Canvas::Ellipse(float cx, float cy, float rx, float ry, engine::Color c) {
  Shape(*this, cx - rx, cy - ry, cx + rx, cy + ry, c, [=](float px, float py) {
    float nx = (px - cx) / rx, ny = (py - cy) / ry;
    // Scaling by the smaller radius only approximates the distance, so the edge is softer at the
    // ends of the long axis. Both radii must be nonzero.
    return (std::sqrt(nx * nx + ny * ny) - 1.0f) * std::min(rx, ry);
  });
}

void Canvas::Line(float x0, float y0, float x1, float y1, float t, engine::Color c) {
  float dx = x1 - x0, dy = y1 - y0, len2 = dx * dx + dy * dy;
  Shape(*this, std::min(x0, x1) - t, std::min(y0, y1) - t, std::max(x0, x1) + t, std::max(y0, y1) + t, c,
        [=](float px, float py) {
          // Clamping u to the segment rounds the line's ends, and a line of no length becomes a
          // dot.
          float u = len2 > 0 ? std::clamp(((px - x0) * dx + (py - y0) * dy) / len2, 0.0f, 1.0f) : 0.0f;
          return Length(px - (x0 + u * dx), py - (y0 + u * dy)) - t * 0.5f;
        });
}

void Canvas::Arc(float cx, float cy, float r, float t, float fromDeg, float toDeg, engine::Color c) {
  float from = fromDeg * engine::kDegToRad, to = toDeg * engine::kDegToRad;
  Shape(*this, cx - r - t, cy - r - t, cx + r + t, cy + r + t, c, [=](float px, float py) {
    // Rows grow downward, so y is flipped to count angles counter-clockwise. Angles are only ever
    // raised, which lets a range pass 360: with 120 to 420, a pixel at 30 degrees counts as 390.
    float a = std::atan2(cy - py, px - cx);
    while (a < from) a += 2 * engine::kPi;
    if (a > to) return 1e9f;
    return std::abs(Length(px - cx, py - cy) - r) - t * 0.5f;
  });
}

void Canvas::Polygon(const std::vector<engine::Vec2>& pts, engine::Color c) {
  if (pts.size() < 3) return;
  float minX = pts[0].x, maxX = pts[0].x, minY = pts[0].y, maxY = pts[0].y;
  for (auto p : pts) {
    minX = std::min(minX, p.x), maxX = std::max(maxX, p.x);
    minY = std::min(minY, p.y), maxY = std::max(maxY, p.y);
  }
  Shape(*this, minX, minY, maxX, maxY, c, [&](float px, float py) {
    bool inside = false;
    float best = 1e18f;  // squared
    for (size_t i = 0, j = pts.size() - 1; i < pts.size(); j = i++) {
      engine::Vec2 a = pts[j], b = pts[i];
      // The strict comparison on both ends counts a shared corner once and skips level edges,
      // which would divide by zero.
      if ((b.y > py) != (a.y > py) && px < (a.x - b.x) * (py - b.y) / (a.y - b.y) + b.x) inside = !inside;
      float dx = a.x - b.x, dy = a.y - b.y, len2 = dx * dx + dy * dy;
      float u = len2 > 0 ? std::clamp(((px - b.x) * dx + (py - b.y) * dy) / len2, 0.0f, 1.0f) : 0.0f;
      float ex = px - (b.x + u * dx), ey = py - (b.y + u * dy);
      best = std::min(best, ex * ex + ey * ey);
    }
    best = std::sqrt(best);
    return inside ? -best : best;
  });
}

}  // namespace data
