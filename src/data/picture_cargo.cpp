// Cargo pictures of the job cards: one drawing per kind of load.
#include <cmath>
#include <stdexcept>

#include "data/picture_canvas.h"
#include "data/pictures.h"

namespace data {
namespace {

using engine::Color;

// Ribs two pixels wide start 5 in from the left and repeat every 7. A box 64 wide at x 14 gets
// nine, at 19, 26 and so on to 75, and the last stops a pixel short of the right side.
void Box(Canvas& cv, float x, float y, float w, float h, Color c) {
  cv.Rect(x, y, x + w, y + h, c);
  for (float gx = x + 5; gx < x + w - 2; gx += 7) cv.Rect(gx, y + 3, gx + 2, y + h - 3, Shade(c, 0.8f));
}

// x and y are the top left corner of a 22 by 34 barrel. The hoops are darker shades of the same
// colour, so they follow any barrel colour.
void Barrel(Canvas& cv, float x, float y, Color c) {
  cv.RoundRect(x, y, x + 22, y + 34, 4, c);
  cv.Rect(x, y + 9, x + 22, y + 12, Shade(c, 0.7f));
  cv.Rect(x, y + 22, x + 22, y + 25, Shade(c, 0.7f));
}

void Car(Canvas& cv, float x, float y, Color c) {
  cv.RoundRect(x, y + 10, x + 56, y + 26, 6, c);
  // The cab reaches one pixel into the body, which starts at y + 10, so the two softened edges
  // leave no seam. The window and wheels come later because they lie on top.
  cv.Polygon({{x + 12, y + 11}, {x + 20, y}, {x + 40, y}, {x + 48, y + 11}}, c);
  cv.Polygon({{x + 16, y + 10}, {x + 22, y + 3}, {x + 38, y + 3}, {x + 44, y + 10}}, Color::Rgb(170, 210, 235));
  cv.Circle(x + 14, y + 26, 6, Color::Rgb(30, 30, 30));
  cv.Circle(x + 42, y + 26, 6, Color::Rgb(30, 30, 30));
}

void Log(Canvas& cv, float x, float y, float len, Color bark) {
  cv.RoundRect(x, y, x + len, y + 14, 7, bark);
  // The cut face has the radius and centre of the log's rounded right end, so it fills that end
  // exactly.
  cv.Circle(x + len - 7, y + 7, 7, Color::Rgb(222, 184, 135));
  cv.Ring(x + len - 7, y + 7, 3.5f, 1.2f, Shade(bark, 0.9f));
}

}  // namespace

// A kind's position here is its case number in CargoPicture and also sets its sky hue. Inserting
// or moving a name means renumbering the cases; adding one anywhere changes the hues of the
// others, because the circle is divided by the list's size.
const std::vector<std::string>& CargoKinds() {
  static const std::vector<std::string> kinds = {"containers", "fuel",  "chemicals", "milk",     "timber",
                                                 "steel",      "cars",  "tractors",  "frozen",   "fruit",
                                                 "grain",      "machinery", "furniture", "excavator", "medicine"};
  return kinds;
}

engine::Picture CargoPicture(std::string_view kind) {
  const auto& kinds = CargoKinds();
  int k = -1;
  for (size_t i = 0; i < kinds.size(); ++i)
    if (kinds[i] == kind) k = int(i);
  // Thrown before a picture is made, so an unknown kind never yields an empty card.
  if (k < 0) throw std::invalid_argument("unknown cargo kind '" + std::string(kind) + "'");
  engine::Picture pic("cargo/" + std::string(kind), kCargoWidth, kCargoHeight);
  Canvas cv(pic);
  // Spreads the hues evenly round the colour circle: with 15 kinds the step is 24 degrees, so
  // milk, at position 3, gets 72.
  Color sky = Hsv(float(k) * 360.0f / float(kinds.size()), 0.35f, 0.95f);
  // Sky, floor and load are painted back to front. The floor starts at row 88, where many loads
  // stand; wheels drawn a little lower overlap it.
  cv.VerticalGradient(Shade(sky, 1.2f), sky);
  cv.Rect(0, 88, kCargoWidth, kCargoHeight, Color::Rgb(90, 90, 95));  // yard floor
  switch (k) {
    case 0:  // containers stacked
      Box(cv, 14, 56, 64, 30, Color::Rgb(200, 60, 40));
      Box(cv, 82, 56, 64, 30, Color::Rgb(40, 90, 170));
      Box(cv, 46, 24, 64, 30, Color::Rgb(230, 170, 30));
      break;
    case 1:  // fuel: a drop and a pump
      cv.Circle(62, 62, 22, Color::Rgb(240, 150, 20));
      // The drop's point: at row 56 the circle is about 42 wide, so the triangle's base of 40 fits
      // just inside it and the outline runs on without a step.
      cv.Polygon({{42, 56}, {62, 18}, {82, 56}}, Color::Rgb(240, 150, 20));
      cv.RoundRect(100, 36, 130, 88, 4, Color::Rgb(200, 40, 40));
      cv.Rect(106, 44, 124, 58, Color::Rgb(230, 230, 230));
      cv.Line(130, 48, 142, 70, 3, Color::Rgb(40, 40, 40));
      break;
    case 2:  // chemicals: barrels with a warning diamond
      for (int i = 0; i < 4; ++i) Barrel(cv, 16 + 28 * float(i), 52, Color::Rgb(60, 140, 60));
      cv.Polygon({{136, 20}, {152, 36}, {136, 52}, {120, 36}}, Color::Rgb(250, 200, 0));
      // The bar and the dot below it form an exclamation mark inside the diamond.
      cv.Rect(135, 28, 137, 40, Color::Black());
      cv.Circle(136, 45, 1.6f, Color::Black());
      break;
    case 3:  // milk: churns
      for (int i = 0; i < 3; ++i) {
        float x = 26 + 40 * float(i);
        cv.RoundRect(x, 40, x + 28, 88, 6, Color::Rgb(235, 235, 240));
        cv.Rect(x + 8, 30, x + 20, 42, Color::Rgb(210, 210, 215));
        cv.Rect(x, 56, x + 28, 62, Color::Rgb(60, 120, 200));
      }
      break;
    case 4:  // timber: stacked logs
      // Each row starts 14 further right and 15 higher than the one below, with log tops at 72, 57
      // and 42; logs are 14 high, so one pixel of background shows between rows.
      for (int row = 0; row < 3; ++row)
        for (int i = 0; i < 3 - row; ++i)
          Log(cv, 24 + 14 * float(row), 72 - 15 * float(row) + 0 * float(i), 90 + 8 * float(i), Color::Rgb(120, 80, 45));
      break;
    case 5:  // steel coils
      for (int i = 0; i < 3; ++i) {
        float x = 34 + 46 * float(i);
        cv.Circle(x, 66, 21, Color::Rgb(150, 155, 165));
        cv.Ring(x, 66, 14, 2, Color::Rgb(110, 115, 125));
        // The hole is painted in a darker sky colour, since blending can only add paint and cannot
        // cut through the coil.
        cv.Circle(x, 66, 7, Shade(sky, 0.9f));
      }
      break;
    case 6:  // cars
      Car(cv, 16, 58, Color::Rgb(200, 30, 40));
      Car(cv, 88, 58, Color::Rgb(30, 90, 200));
      Car(cv, 52, 22, Color::Rgb(240, 240, 240));
      break;
    case 7:  // tractor
      cv.Rect(40, 44, 100, 74, Color::Rgb(40, 150, 50));
      cv.Rect(86, 20, 112, 50, Color::Rgb(40, 150, 50));
      cv.Rect(90, 24, 108, 42, Color::Rgb(170, 210, 235));
      cv.Circle(104, 74, 20, Color::Rgb(30, 30, 30));
      cv.Circle(104, 74, 8, Color::Rgb(240, 200, 40));
      cv.Circle(50, 80, 11, Color::Rgb(30, 30, 30));
      cv.Circle(50, 80, 4, Color::Rgb(240, 200, 40));
      break;
    case 8:  // frozen: snowflake on a cold box
      cv.Rect(22, 30, 138, 88, Color::Rgb(230, 240, 250));
      // Three lines through the centre, 60 degrees apart, give the six arms.
      for (int i = 0; i < 3; ++i) {
        float a = float(i) * engine::kPi / 3;
        cv.Line(80 - 22 * std::cos(a), 59 - 22 * std::sin(a), 80 + 22 * std::cos(a), 59 + 22 * std::sin(a), 4,
                Color::Rgb(40, 130, 210));
      }
      cv.Circle(80, 59, 5, Color::Rgb(40, 130, 210));
      break;
    case 9:  // fruit crates
      for (int i = 0; i < 3; ++i) {
        float x = 16 + 44 * float(i);
        cv.Rect(x, 60, x + 40, 88, Color::Rgb(170, 120, 60));
        // Drawn after the crate, so the fruit, reaching down to 63, overlaps the crate's top edge
        // at 60. The middle crate gets the orange fruit.
        for (int j = 0; j < 3; ++j) cv.Circle(x + 8 + 12 * float(j), 56, 7, i == 1 ? Color::Rgb(250, 160, 20) : Color::Rgb(210, 30, 40));
      }
      break;
    case 10:  // grain: sacks and ears
      for (int i = 0; i < 3; ++i) cv.Ellipse(40 + 40 * float(i), 70, 18, 20, Color::Rgb(215, 190, 140));
      for (int i = 0; i < 5; ++i) cv.Ellipse(118 + 6 * float(i), 30 + 4 * float(i % 2), 3, 8, Color::Rgb(220, 170, 40));
      break;
    case 11:  // machinery: a gear wheel
      // Eight spokes of length 32 go down first; the disc of radius 24 then hides their inner part
      // and leaves only the ends as teeth.
      for (int i = 0; i < 8; ++i) {
        float a = float(i) * engine::kPi / 4;
        cv.Line(80, 56, 80 + 32 * std::cos(a), 56 + 32 * std::sin(a), 10, Color::Rgb(110, 110, 120));
      }
      cv.Circle(80, 56, 24, Color::Rgb(130, 130, 140));
      // A factor of 1 leaves the colour unchanged, so the hub takes the lower sky colour and looks
      // like a hole.
      cv.Circle(80, 56, 9, Shade(sky, 1.0f));
      break;
    case 12:  // furniture: sofa and lamp
      cv.RoundRect(26, 52, 112, 82, 8, Color::Rgb(150, 60, 110));
      cv.RoundRect(26, 40, 112, 60, 8, Color::Rgb(170, 80, 130));
      cv.Rect(128, 30, 132, 86, Color::Rgb(60, 60, 60));
      cv.Polygon({{118, 34}, {122, 18}, {138, 18}, {142, 34}}, Color::Rgb(250, 220, 120));
      break;
    case 13:  // excavator
      cv.Rect(30, 70, 100, 84, Color::Rgb(50, 50, 50));
      cv.Rect(40, 44, 84, 70, Color::Rgb(240, 180, 0));
      // Boom and arm meet at (116, 26), where their round ends form the joint; the bucket then
      // covers the arm's lower end.
      cv.Line(80, 50, 116, 26, 7, Color::Rgb(240, 180, 0));
      cv.Line(116, 26, 136, 62, 6, Color::Rgb(240, 180, 0));
      cv.Polygon({{128, 60}, {146, 58}, {140, 76}}, Color::Rgb(60, 60, 60));
      break;
    // Also takes any index without a case of its own, so a kind added to the list alone would be
    // drawn as medicine.
    default:  // medicine: a cross on a white case
      cv.RoundRect(36, 34, 124, 88, 6, Color::Rgb(245, 245, 245));
      cv.Rect(70, 42, 90, 80, Color::Rgb(210, 30, 40));
      cv.Rect(58, 52, 102, 70, Color::Rgb(210, 30, 40));
      break;
  }
  return pic;
}

}  // namespace data
