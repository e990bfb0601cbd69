/*
 * Draws the agency's two marks in code, each a shaded disc with white bars. A mark is drawn at the
 * first call for it and kept in a static, so later calls hand out the same picture.
 */
#include "drivers/agency_marks.h"

#include <memory>

#include "data/picture_canvas.h"

namespace drivers {
namespace {

constexpr int kSize = 96;

data::Sprite Mark(const char* name, engine::Color disc, bool cross) {
  auto picture = std::make_shared<engine::Picture>(name, kSize, kSize);
  data::Canvas c(*picture);
  float mid = kSize / 2.0f;
  c.Circle(mid, mid, mid - 2, disc);
  c.Ring(mid, mid, mid - 2, 4, data::Shade(disc, 0.7f));
  engine::Color white = engine::Color::White();
  // The bars reach 0.26 * 96, about 25, from the centre at 48, so they run from 23 to 73, inside
  // the disc's radius of 46.
  float arm = kSize * 0.26f;
  if (cross) {
    c.Line(mid - arm, mid - arm, mid + arm, mid + arm, 12, white);
    c.Line(mid - arm, mid + arm, mid + arm, mid - arm, 12, white);
  } else {
    c.Line(mid - arm, mid, mid + arm, mid, 12, white);
    c.Line(mid, mid - arm, mid, mid + arm, 12, white);
  }
  return picture;
}

}  // namespace

data::Sprite HireMark() {
  static const data::Sprite mark = Mark("agency/hire", engine::Color::Rgb(46, 160, 80), false);
  return mark;
}

data::Sprite DismissMark() {
  static const data::Sprite mark = Mark("agency/dismiss", engine::Color::Rgb(200, 50, 50), true);
  return mark;
}

}  // namespace drivers
