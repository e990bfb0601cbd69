// Dashboard and button icons (white on transparent) and the cab lamps.
#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "data/picture_canvas.h"
#include "data/pictures.h"

namespace data {
namespace {

using engine::Color;
using engine::Vec2;

// d mirrors the points about the middle column. On a side of 100 the right arrow runs from 18 to
// its tip at 84, the left one from 82 to 16. Mirroring reverses the order of the corners, which
// the even-odd fill does not mind.
void Arrow(Canvas& cv, float s, bool leftward, Color c) {
  float d = leftward ? -1.0f : 1.0f, m = s * 0.5f;
  cv.Polygon({{m - d * s * 0.32f, m - s * 0.1f}, {m, m - s * 0.1f}, {m, m - s * 0.28f}, {m + d * s * 0.34f, m},
              {m, m + s * 0.28f}, {m, m + s * 0.1f}, {m - d * s * 0.32f, m + s * 0.1f}},
             c);
}

// The dial is centred a little below the middle, at 0.55 of the side, and sweeps 220 degrees.
// needleDeg counts like Arc's angles, 0 to the right and counter-clockwise, so 40 leans right and
// 140 leans left.
void Gauge(Canvas& cv, float s, float needleDeg, Color c) {
  float m = s * 0.5f;
  cv.Arc(m, m * 1.1f, s * 0.36f, s * 0.07f, -20.0f, 200.0f, c);
  float a = needleDeg * engine::kDegToRad;
  // The sine is subtracted because rows grow downward; Arc does the same flip itself, so needle
  // and dial agree.
  cv.Line(m, m * 1.1f, m + s * 0.3f * std::cos(a), m * 1.1f - s * 0.3f * std::sin(a), s * 0.05f, c);
  cv.Circle(m, m * 1.1f, s * 0.06f, c);
}

void Headlamp(Canvas& cv, float s, Color c) {
  float m = s * 0.5f;
  cv.Ellipse(m - s * 0.08f, m, s * 0.16f, s * 0.22f, c);
  // Five level beams, spaced a tenth of the side apart around the middle row.
  for (int i = -2; i <= 2; ++i) cv.Line(m + s * 0.12f, m + float(i) * s * 0.1f, m + s * 0.36f, m + float(i) * s * 0.1f, s * 0.05f, c);
}

// Scales about the middle of the canvas, so triangles of different scale nest inside one another,
// as the hazard icon needs.
void Triangle(Canvas& cv, float s, Color c, float scale = 1.0f) {
  float m = s * 0.5f, r = s * 0.4f * scale;
  cv.Polygon({{m, m - r}, {m + r * 0.95f, m + r * 0.7f}, {m - r * 0.95f, m + r * 0.7f}}, c);
}

void Pump(Canvas& cv, float s, Color c) {
  cv.RoundRect(s * 0.22f, s * 0.2f, s * 0.58f, s * 0.84f, s * 0.04f, c);
  // Black at alpha 170 lets a third of the paint below show: white at 255 drops to about 85.
  // Details in the other icons are darkened the same way, so they must follow the shape they mark.
  cv.Rect(s * 0.28f, s * 0.27f, s * 0.52f, s * 0.42f, Color::Rgb(0, 0, 0, 170));
  cv.Line(s * 0.58f, s * 0.32f, s * 0.74f, s * 0.46f, s * 0.05f, c);
  cv.Line(s * 0.74f, s * 0.46f, s * 0.74f, s * 0.7f, s * 0.05f, c);
}

// A horn's or a loudspeaker's cone opening to the right: a box from `back`
// to `neck` between `top` and `bottom`, widening to the full height at
// `mouth` (fractions of the side).
void Cone(Canvas& cv, float s, float back, float neck, float mouth, float top, float bottom, Color c) {
  // The mouth always spans 0.18 to 0.82 of the side; callers choose only the box's height and
  // where the cone starts and ends.
  cv.Polygon({{s * back, s * top}, {s * neck, s * top}, {s * mouth, s * 0.18f}, {s * mouth, s * 0.82f}, {s * neck, s * bottom},
              {s * back, s * bottom}},
             c);
}

// A turn indicator: an arrow over a bar.
void Indicator(Canvas& cv, float s, bool leftward, Color c) {
  Arrow(cv, s, leftward, c);
  cv.Rect(s * 0.1f, s * 0.82f, s * 0.9f, s * 0.88f, c);
}

// An arrow up (forward) or down (backward) into a parking bay.
void IntoBay(Canvas& cv, float s, bool up, Color c) {
  const float m = s * 0.5f;
  // t is the arrow's tip and b the far end of its shaft. On a side of 100, up puts them at rows 16
  // and 84, and down swaps them.
  float t = up ? s * 0.16f : s * 0.84f, b = up ? s * 0.84f : s * 0.16f;
  cv.Polygon({{m, t}, {m + s * 0.26f, m + (up ? -s * 0.04f : s * 0.04f)}, {m - s * 0.26f, m + (up ? -s * 0.04f : s * 0.04f)}}, c);
  // Rect needs its smaller row first, and for a downward arrow b lies above the middle, hence the
  // min and max.
  cv.Rect(m - s * 0.08f, std::min(m, b), m + s * 0.08f, std::max(m, b), c);
}

void Person(Canvas& cv, float s, Color c) {
  const float m = s * 0.5f;
  cv.Circle(m, s * 0.32f, s * 0.15f, c);
  // The shoulders reach to 1.1 of the side, and the canvas clips what lies below its last row,
  // leaving a bust with a flat base.
  cv.Ellipse(m, s * 0.82f, s * 0.3f, s * 0.28f, c);
}

void Thermometer(Canvas& cv, float s, Color c) {
  cv.RoundRect(s * 0.44f, s * 0.14f, s * 0.56f, s * 0.66f, s * 0.06f, c);
  // The bulb's top, at 0.6, lies above the tube's end at 0.66, so the two join without a gap.
  cv.Circle(s * 0.5f, s * 0.72f, s * 0.12f, c);
  for (int i = 0; i < 3; ++i) cv.Line(s * 0.6f, s * (0.24f + 0.12f * float(i)), s * 0.72f, s * (0.24f + 0.12f * float(i)), s * 0.04f, c);
}

// Paints one icon on a square canvas of side `s`.
using IconPainter = void (*)(Canvas& cv, float s, Color c);

// One row of the icon table. The names view string literals, which last for the whole run, and the
// painters capture nothing, which is what lets them convert to plain function pointers.
struct Icon {
  std::string_view name;
  IconPainter paint;
};

// Every icon, in the order IconNames() lists them, by family.
constexpr Icon kIcons[] = {
    // Pedals and steering.
    {"gas",  // accelerator pedal
     [](Canvas& cv, float s, Color c) {
       cv.RoundRect(s * 0.34f, s * 0.12f, s * 0.66f, s * 0.88f, s * 0.08f, c);
       for (int i = 0; i < 4; ++i) cv.Rect(s * 0.4f, s * (0.24f + 0.15f * float(i)), s * 0.6f, s * (0.28f + 0.15f * float(i)), Color::Rgb(0, 0, 0, 170));
     }},
    {"brake",  // wide pedal
     [](Canvas& cv, float s, Color c) {
       cv.RoundRect(s * 0.16f, s * 0.3f, s * 0.84f, s * 0.72f, s * 0.1f, c);
       cv.Rect(s * 0.26f, s * 0.46f, s * 0.74f, s * 0.56f, Color::Rgb(0, 0, 0, 120));
     }},
    {"left", [](Canvas& cv, float s, Color c) { Arrow(cv, s, true, c); }},
    {"right", [](Canvas& cv, float s, Color c) { Arrow(cv, s, false, c); }},
    // The dashboard's buttons.
    {"handBrake",  // circle in brackets
     [](Canvas& cv, float s, Color c) {
       const float m = s * 0.5f;
       cv.Ring(m, m, s * 0.24f, s * 0.07f, c);
       // The two arcs are the brackets, 120 degrees each: this one centred on the left, the next
       // on the right, where starting at -60 avoids splitting the range at 0.
       cv.Arc(m, m, s * 0.4f, s * 0.06f, 120, 240, c);
       cv.Arc(m, m, s * 0.4f, s * 0.06f, -60, 60, c);
       cv.Rect(m - s * 0.04f, m - s * 0.14f, m + s * 0.04f, m + s * 0.04f, c);
       cv.Circle(m, m + s * 0.12f, s * 0.045f, c);
     }},
    {"starStop",  // power symbol
     [](Canvas& cv, float s, Color c) {
       const float m = s * 0.5f;
       // Ends at 420 rather than 60 because Arc needs its end above its start. The 300 degrees
       // drawn leave a gap from 60 to 120 at the top, where the bar goes.
       cv.Arc(m, m, s * 0.3f, s * 0.08f, 120, 420, c);
       cv.Line(m, s * 0.14f, m, m, s * 0.08f, c);
     }},
    {"gear",  // gear stick pattern
     [](Canvas& cv, float s, Color c) {
       const float m = s * 0.5f;
       // Three upright slots at a quarter, half and three quarters of the side, joined by the
       // crossbar below.
       for (int i = 0; i < 3; ++i) cv.Line(s * (0.25f + 0.25f * float(i)), s * 0.2f, s * (0.25f + 0.25f * float(i)), s * 0.8f, s * 0.07f, c);
       cv.Line(s * 0.25f, m, s * 0.75f, m, s * 0.07f, c);
     }},
    {"pause",
     [](Canvas& cv, float s, Color c) {
       cv.Rect(s * 0.28f, s * 0.2f, s * 0.42f, s * 0.8f, c);
       cv.Rect(s * 0.58f, s * 0.2f, s * 0.72f, s * 0.8f, c);
     }},
    {"head", [](Canvas& cv, float s, Color c) { Headlamp(cv, s, c); }},
    {"camera",
     [](Canvas& cv, float s, Color c) {
       const float m = s * 0.5f;
       cv.RoundRect(s * 0.14f, s * 0.3f, s * 0.86f, s * 0.78f, s * 0.08f, c);
       cv.Rect(s * 0.36f, s * 0.2f, s * 0.6f, s * 0.32f, c);
       // The dark disc must come after the body and before the small bright one, so that it shows
       // as a ring around the lens.
       cv.Circle(m, s * 0.54f, s * 0.16f, Color::Rgb(0, 0, 0, 160));
       cv.Circle(m, s * 0.54f, s * 0.09f, c);
     }},
    {"righLight", [](Canvas& cv, float s, Color c) { Indicator(cv, s, false, c); }},
    {"leftLight", [](Canvas& cv, float s, Color c) { Indicator(cv, s, true, c); }},
    {"hazard",
     [](Canvas& cv, float s, Color c) {
       // Full size, then dark at 0.6, then bright at 0.35: the nesting leaves a thick outline
       // round a solid core, so the order cannot change.
       Triangle(cv, s, c);
       Triangle(cv, s, Color::Rgb(0, 0, 0, 200), 0.6f);
       Triangle(cv, s, c, 0.35f);
     }},
    {"horn",
     [](Canvas& cv, float s, Color c) {
       const float m = s * 0.5f;
       Cone(cv, s, 0.16f, 0.36f, 0.7f, 0.4f, 0.6f, c);
       // Centred on the cone's mouth, so the sound wave curves away from the opening.
       cv.Arc(s * 0.7f, m, s * 0.14f, s * 0.05f, -50, 50, c);
     }},
    {"attach",  // kingpin and plate
     [](Canvas& cv, float s, Color c) {
       const float m = s * 0.5f;
       cv.Ring(m, s * 0.4f, s * 0.2f, s * 0.08f, c);
       cv.Rect(m - s * 0.06f, s * 0.4f, m + s * 0.06f, s * 0.8f, c);
       cv.Rect(s * 0.22f, s * 0.78f, s * 0.78f, s * 0.86f, c);
     }},
    // The dashboard's gauges.
    {"speed", [](Canvas& cv, float s, Color c) { Gauge(cv, s, 40.0f, c); }},
    {"rpm",
     [](Canvas& cv, float s, Color c) {
       const float m = s * 0.5f;
       Gauge(cv, s, 140.0f, c);
       // A shorter inner band beside the right end of the dial; its centre must match the one in
       // Gauge.
       cv.Arc(m, m * 1.1f, s * 0.24f, s * 0.04f, -20.0f, 30.0f, c);
     }},
    {"fuel", [](Canvas& cv, float s, Color c) { Pump(cv, s, c); }},
    {"heat", [](Canvas& cv, float s, Color c) { Thermometer(cv, s, c); }},
    {"time",
     [](Canvas& cv, float s, Color c) {
       const float m = s * 0.5f;
       cv.Ring(m, m, s * 0.34f, s * 0.07f, c);
       // The hands point straight up and to the lower right, about four o'clock.
       cv.Line(m, m, m, s * 0.26f, s * 0.06f, c);
       cv.Line(m, m, s * 0.68f, s * 0.6f, s * 0.06f, c);
     }},
    // The trip's and the menus' buttons.
    {"map",
     [](Canvas& cv, float s, Color c) {
       cv.Polygon({{s * 0.12f, s * 0.22f}, {s * 0.38f, s * 0.14f}, {s * 0.62f, s * 0.22f}, {s * 0.88f, s * 0.14f},
                   {s * 0.88f, s * 0.78f}, {s * 0.62f, s * 0.86f}, {s * 0.38f, s * 0.78f}, {s * 0.12f, s * 0.86f}},
                  c);
       // The creases sit at the two columns where the sheet's outline bends, 0.38 and 0.62, and
       // would drift off the folds if only one were changed.
       cv.Line(s * 0.38f, s * 0.16f, s * 0.38f, s * 0.78f, s * 0.03f, Color::Rgb(0, 0, 0, 140));
       cv.Line(s * 0.62f, s * 0.22f, s * 0.62f, s * 0.84f, s * 0.03f, Color::Rgb(0, 0, 0, 140));
     }},
    {"money",
     [](Canvas& cv, float s, Color c) {
       const float m = s * 0.5f;
       cv.Circle(m, m, s * 0.38f, c);
       cv.Ring(m, m, s * 0.28f, s * 0.04f, Color::Rgb(0, 0, 0, 150));
       cv.Rect(m - s * 0.04f, s * 0.32f, m + s * 0.04f, s * 0.68f, Color::Rgb(0, 0, 0, 150));
     }},
    {"xp",
     [](Canvas& cv, float s, Color c) {
       const float m = s * 0.5f;
       std::vector<Vec2> star;
       for (int i = 0; i < 10; ++i) {
         // Ten corners, 36 degrees apart, alternate between the outer radius 0.4 and the inner
         // 0.17. Starting at minus a quarter turn puts the first point at the top, as rows grow
         // downward.
         float r = (i % 2 ? 0.17f : 0.4f) * s, a = -engine::kPi / 2 + float(i) * engine::kPi / 5;
         star.push_back({m + r * std::cos(a), m + r * std::sin(a)});
       }
       cv.Polygon(star, c);
     }},
    {"lock",
     [](Canvas& cv, float s, Color c) {
       const float m = s * 0.5f;
       cv.Arc(m, s * 0.42f, s * 0.18f, s * 0.07f, 0, 180, c);
       // The legs are as wide as the shackle's band, 0.07, and carry its ends from 0.42 down to
       // 0.5, just inside the body that starts at 0.48.
       cv.Rect(m - s * 0.18f - s * 0.035f, s * 0.42f, m - s * 0.18f + s * 0.035f, s * 0.5f, c);
       cv.Rect(m + s * 0.18f - s * 0.035f, s * 0.42f, m + s * 0.18f + s * 0.035f, s * 0.5f, c);
       cv.RoundRect(s * 0.24f, s * 0.48f, s * 0.76f, s * 0.86f, s * 0.05f, c);
     }},
    {"next", [](Canvas& cv, float s, Color c) { Arrow(cv, s, false, c); }},
    {"previous", [](Canvas& cv, float s, Color c) { Arrow(cv, s, true, c); }},
    {"back", [](Canvas& cv, float s, Color c) { Arrow(cv, s, true, c); }},
    {"settings",
     [](Canvas& cv, float s, Color c) {
       const float m = s * 0.5f;
       for (int i = 0; i < 8; ++i) {
         float a = float(i) * engine::kPi / 4;
         // The disc below hides the spokes up to 0.28, so only their outer ends show as teeth.
         cv.Line(m, m, m + s * 0.38f * std::cos(a), m + s * 0.38f * std::sin(a), s * 0.12f, c);
       }
       cv.Circle(m, m, s * 0.28f, c);
       cv.Circle(m, m, s * 0.12f, Color::Rgb(0, 0, 0, 200));
     }},
    {"garage",
     [](Canvas& cv, float s, Color c) {
       const float m = s * 0.5f;
       cv.Polygon({{s * 0.1f, s * 0.42f}, {m, s * 0.14f}, {s * 0.9f, s * 0.42f}}, c);
       cv.Rect(s * 0.18f, s * 0.42f, s * 0.82f, s * 0.86f, c);
       for (int i = 0; i < 3; ++i) cv.Rect(s * 0.3f, s * (0.52f + 0.1f * float(i)), s * 0.7f, s * (0.57f + 0.1f * float(i)), Color::Rgb(0, 0, 0, 170));
     }},
    {"job",  // clipboard
     [](Canvas& cv, float s, Color c) {
       cv.RoundRect(s * 0.22f, s * 0.16f, s * 0.78f, s * 0.88f, s * 0.05f, c);
       cv.Rect(s * 0.38f, s * 0.1f, s * 0.62f, s * 0.22f, c);
       for (int i = 0; i < 3; ++i) cv.Rect(s * 0.32f, s * (0.36f + 0.14f * float(i)), s * 0.68f, s * (0.41f + 0.14f * float(i)), Color::Rgb(0, 0, 0, 170));
     }},
    {"drivers", [](Canvas& cv, float s, Color c) { Person(cv, s, c); }},
    {"company",  // office block
     [](Canvas& cv, float s, Color c) {
       cv.Rect(s * 0.24f, s * 0.14f, s * 0.76f, s * 0.88f, c);
       for (int y = 0; y < 4; ++y)
         for (int x = 0; x < 3; ++x)
           cv.Rect(s * (0.31f + 0.15f * float(x)), s * (0.22f + 0.15f * float(y)), s * (0.39f + 0.15f * float(x)),
                   s * (0.31f + 0.15f * float(y)), Color::Rgb(0, 0, 0, 170));
     }},
    {"skill",  // a person with a star
     [](Canvas& cv, float s, Color c) {
       Person(cv, s, c);
       cv.Circle(s * 0.78f, s * 0.22f, s * 0.1f, c);
     }},
    {"delivery",  // parking bay
     [](Canvas& cv, float s, Color c) {
       const float m = s * 0.5f;
       cv.Ring(m, m, s * 0.36f, s * 0.07f, c);
       // The stem and the small ring at its upper right make a letter P inside the big ring.
       cv.Rect(s * 0.4f, s * 0.28f, s * 0.48f, s * 0.72f, c);
       cv.Ring(s * 0.52f, s * 0.4f, s * 0.1f, s * 0.07f, c);
     }},
    {"backward", [](Canvas& cv, float s, Color c) { IntoBay(cv, s, false, c); }},
    {"forward", [](Canvas& cv, float s, Color c) { IntoBay(cv, s, true, c); }},
    {"skip",
     [](Canvas& cv, float s, Color c) {
       const float m = s * 0.5f;
       // The second triangle starts at 0.48, before this one's tip at 0.52, so the pair touches.
       cv.Polygon({{s * 0.18f, s * 0.22f}, {s * 0.52f, m}, {s * 0.18f, s * 0.78f}}, c);
       cv.Polygon({{s * 0.48f, s * 0.22f}, {s * 0.82f, m}, {s * 0.48f, s * 0.78f}}, c);
     }},
    {"sound",
     [](Canvas& cv, float s, Color c) {
       const float m = s * 0.5f;
       Cone(cv, s, 0.14f, 0.3f, 0.52f, 0.38f, 0.62f, c);
       cv.Arc(s * 0.52f, m, s * 0.16f, s * 0.05f, -45, 45, c);
       cv.Arc(s * 0.52f, m, s * 0.3f, s * 0.05f, -45, 45, c);
     }},
    {"home",
     [](Canvas& cv, float s, Color c) {
       const float m = s * 0.5f;
       cv.Polygon({{s * 0.12f, s * 0.5f}, {m, s * 0.14f}, {s * 0.88f, s * 0.5f}}, c);
       cv.Rect(s * 0.24f, s * 0.48f, s * 0.76f, s * 0.86f, c);
       cv.Rect(s * 0.44f, s * 0.64f, s * 0.56f, s * 0.86f, Color::Rgb(0, 0, 0, 170));
     }},
    {"restart",
     [](Canvas& cv, float s, Color c) {
       const float m = s * 0.5f;
       // Leaves 60 degrees open on the right; the triangle below sits over the band's upper end
       // and turns it into an arrow.
       cv.Arc(m, m, s * 0.3f, s * 0.08f, 30, 330, c);
       cv.Polygon({{s * 0.76f, s * 0.18f}, {s * 0.82f, s * 0.46f}, {s * 0.56f, s * 0.38f}}, c);
     }},
    {"ad",  // play button in a screen
     [](Canvas& cv, float s, Color c) {
       const float m = s * 0.5f;
       cv.RoundRect(s * 0.1f, s * 0.2f, s * 0.9f, s * 0.8f, s * 0.08f, c);
       cv.Polygon({{s * 0.42f, s * 0.34f}, {s * 0.64f, m}, {s * 0.42f, s * 0.66f}}, Color::Rgb(0, 0, 0, 200));
     }},
};

// Paints the icon whose name matches exactly, case included, and throws when there is none. The
// side is taken from the width alone, so the canvas must be square.
void Draw(Canvas& cv, std::string_view name, Color c) {
  for (const Icon& icon : kIcons)
    if (icon.name == name) {
      icon.paint(cv, float(cv.Width()), c);
      return;
    }
  throw std::invalid_argument("unknown icon '" + std::string(name) + "'");
}

}  // namespace

const std::vector<std::string>& IconNames() {
  // Filled from kIcons on the first call and kept, so a new row in the table is listed here
  // without further edits.
  static const std::vector<std::string> names = [] {
    std::vector<std::string> list;
    for (const Icon& icon : kIcons) list.emplace_back(icon.name);
    return list;
  }();
  return names;
}

engine::Picture IconPicture(std::string_view name) {
  engine::Picture pic("icon/" + std::string(name), kIconSize, kIconSize);
  Canvas cv(pic);
  // Lays black at alpha 170 under the whole icon. Clear replaces pixels instead of blending, so it
  // has to come before Draw.
  cv.Clear(Color::Rgb(0, 0, 0, 170));
  Draw(cv, name, Color::White());
  return pic;
}

const std::vector<std::string>& LampNames() {
  // Each name needs a branch in LampPicture. Only engine differs from the icon it shows, as it
  // borrows gear.
  static const std::vector<std::string> names = {"left", "right", "head", "hazard", "fuel", "heat", "handBrake", "engine"};
  return names;
}

// The name picks the colour and the icon; lit only decides whether that colour or a grey is used.
// An unknown name throws before any picture is made.
engine::Picture LampPicture(std::string_view name, bool lit) {
  Color on;
  std::string_view icon;
  if (name == "left" || name == "right") {
    on = Color::Rgb(60, 220, 80);
    icon = name;
  } else if (name == "head") {
    on = Color::Rgb(70, 140, 255);
    icon = "head";
  } else if (name == "hazard") {
    on = Color::Rgb(255, 60, 50);
    icon = "hazard";
  } else if (name == "fuel") {
    on = Color::Rgb(255, 170, 0);
    icon = "fuel";
  } else if (name == "heat") {
    on = Color::Rgb(255, 60, 50);
    icon = "heat";
  } else if (name == "handBrake") {
    on = Color::Rgb(255, 60, 50);
    icon = "handBrake";
  } else if (name == "engine") {
    on = Color::Rgb(255, 170, 0);
    icon = "gear";
  } else {
    throw std::invalid_argument("unknown lamp '" + std::string(name) + "'");
  }
  // Uses the lamp's name, not the icon's, and adds the state, so the lit engine lamp is
  // lamp/engine/on although it shows the gear.
  engine::Picture pic("lamp/" + std::string(name) + (lit ? "/on" : "/off"), kLampSize, kLampSize);
  Canvas cv(pic);
  cv.Clear(Color::Rgb(0, 0, 0, 170));
  const float s = float(kLampSize);
  // A lit lamp gets a glow of its own colour at a quarter strength, an unlit one a nearly black
  // disc; the icon is drawn over it afterwards.
  cv.Circle(s * 0.5f, s * 0.5f, s * 0.48f, lit ? WithAlpha(on, 0.25f) : Color::Rgb(20, 20, 22, 220));
  Draw(cv, icon, lit ? on : Color::Rgb(70, 70, 74));
  return pic;
}

}  // namespace data
