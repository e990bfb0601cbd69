// Driver portraits and company emblems.
#include <cmath>

#include "data/picture_canvas.h"
#include "data/pictures.h"

namespace data {
namespace {

using engine::Color;

// PortraitPicture indexes these tables with the literal remainders 6 for kSkins and 7 for kHair,
// so adding or removing a colour means changing those numbers as well.
const Color kSkins[] = {Color::Rgb(255, 224, 196), Color::Rgb(241, 194, 152), Color::Rgb(224, 172, 125),
                        Color::Rgb(198, 134, 86),  Color::Rgb(141, 85, 54),   Color::Rgb(99, 62, 40)};
const Color kHair[] = {Color::Rgb(30, 24, 20),   Color::Rgb(92, 58, 30),  Color::Rgb(200, 160, 90),
                       Color::Rgb(160, 60, 30),  Color::Rgb(150, 150, 155), Color::Rgb(60, 40, 30),
                       Color::Rgb(235, 225, 200)};

}  // namespace

// Paints from back to front: ground, shoulders, neck, ears, face, hair, features, then extras.
// Most choices come from remainders of n with different multipliers, so neighbouring numbers
// differ in several ways at once; only the face size comes from the random generator. `n` must not
// be negative, since a negative remainder would index before the colour tables.
engine::Picture PortraitPicture(int n) {
  engine::Picture pic("portrait/" + std::to_string(n), kPortraitSize, kPortraitSize);
  Canvas cv(pic);
  // Seeding from the name makes portrait n come out the same on every run. Width is drawn before
  // height, and an extra draw ahead of them would reshape the existing faces.
  PictureRng rng(StableHash(pic.name));
  const float s = float(kPortraitSize);
  // Ground: hue steps by a large prime so neighbours never look alike.
  Color ground = Hsv(float(n) * 137.5f + 20.0f, 0.45f, 0.85f);
  cv.VerticalGradient(Shade(ground, 1.25f), Shade(ground, 0.8f));
  // 5 shares no factor with 6, so any six consecutive numbers use all six skins: n = 0, 1, 2 take
  // entries 1, 0, 5. The step of 3 through seven hair colours works the same way.
  Color skin = kSkins[(n * 5 + 1) % 6];
  Color hair = kHair[(n * 3) % 7];
  Color shirt = Hsv(float(n) * 83.0f + 200.0f, 0.6f, 0.55f);
  // Shoulders and collar.
  cv.Ellipse(s * 0.5f, s * 1.02f, s * 0.42f, s * 0.3f, shirt);
  cv.Polygon({{s * 0.42f, s * 0.74f}, {s * 0.58f, s * 0.74f}, {s * 0.5f, s * 0.86f}}, Shade(skin, 0.9f));
  // Neck, head, ears.
  cv.Rect(s * 0.43f, s * 0.58f, s * 0.57f, s * 0.78f, Shade(skin, 0.88f));
  // With a size of 128 the half width is about 23 to 28 pixels and the half height 29 to 33. Hair,
  // eyes and mouth are placed from these two values, so they follow the face.
  float faceW = s * rng.Range(0.18f, 0.22f), faceH = s * rng.Range(0.23f, 0.26f);
  float cy = s * 0.45f;
  cv.Ellipse(s * 0.5f - faceW, cy, s * 0.035f, s * 0.05f, Shade(skin, 0.92f));
  cv.Ellipse(s * 0.5f + faceW, cy, s * 0.035f, s * 0.05f, Shade(skin, 0.92f));
  cv.Ellipse(s * 0.5f, cy, faceW, faceH, skin);
  // Hair: four styles.
  int style = (n * 7 + 3) % 4;
  if (style == 0) {  // short crop
    cv.Ellipse(s * 0.5f, cy - faceH * 0.7f, faceW * 1.02f, faceH * 0.45f, hair);
  } else if (style == 1) {  // long hair falling behind the shoulders
    cv.Ellipse(s * 0.5f, cy - faceH * 0.55f, faceW * 1.15f, faceH * 0.6f, hair);
    // The side locks start at 0.8 of the half width, outside the eyes at 0.42, and cover the ears,
    // which were painted earlier.
    cv.Rect(s * 0.5f - faceW * 1.15f, cy - faceH * 0.3f, s * 0.5f - faceW * 0.8f, cy + faceH * 0.9f, hair);
    cv.Rect(s * 0.5f + faceW * 0.8f, cy - faceH * 0.3f, s * 0.5f + faceW * 1.15f, cy + faceH * 0.9f, hair);
  } else if (style == 2) {  // cap
    Color cap = Hsv(float(n) * 61.0f, 0.75f, 0.7f);
    cv.Ellipse(s * 0.5f, cy - faceH * 0.62f, faceW * 1.08f, faceH * 0.5f, cap);
    // The peak reaches 1.3 half widths to the left but only 0.4 to the right, so the cap is turned
    // to the left.
    cv.RoundRect(s * 0.5f - faceW * 1.3f, cy - faceH * 0.5f, s * 0.5f + faceW * 0.4f, cy - faceH * 0.36f, 3, Shade(cap, 0.8f));
  } else {  // bald with a fringe
    cv.Ellipse(s * 0.5f - faceW * 0.95f, cy - faceH * 0.2f, faceW * 0.18f, faceH * 0.35f, hair);
    cv.Ellipse(s * 0.5f + faceW * 0.95f, cy - faceH * 0.2f, faceW * 0.18f, faceH * 0.35f, hair);
  }
  // Eyes, brows, nose, mouth.
  Color dark = Color::Rgb(35, 30, 30);
  float eyeY = cy - faceH * 0.05f, eyeDx = faceW * 0.42f;
  cv.Circle(s * 0.5f - eyeDx, eyeY, s * 0.022f, Color::White());
  cv.Circle(s * 0.5f + eyeDx, eyeY, s * 0.022f, Color::White());
  cv.Circle(s * 0.5f - eyeDx, eyeY, s * 0.012f, dark);
  cv.Circle(s * 0.5f + eyeDx, eyeY, s * 0.012f, dark);
  cv.Line(s * 0.5f - eyeDx - 5, eyeY - 8, s * 0.5f - eyeDx + 5, eyeY - 9, 2.5f, Shade(hair, 0.9f));
  cv.Line(s * 0.5f + eyeDx - 5, eyeY - 9, s * 0.5f + eyeDx + 5, eyeY - 8, 2.5f, Shade(hair, 0.9f));
  cv.Line(s * 0.5f, eyeY + 4, s * 0.5f - 2, eyeY + 14, 2.0f, Shade(skin, 0.75f));
  cv.Arc(s * 0.5f, cy + faceH * 0.35f, faceW * 0.4f, 2.5f, 200.0f, 340.0f, Color::Rgb(150, 60, 60));
  // Extras: beard or glasses on some.
  if (n % 3 == 1) cv.Ellipse(s * 0.5f, cy + faceH * 0.62f, faceW * 0.7f, faceH * 0.35f, WithAlpha(hair, 0.9f));
  // Numbers with n % 4 == 2 also have hair style 1, so glasses go only with long hair. The beard
  // depends on n % 3, so n = 10 gets both.
  if (n % 4 == 2) {
    cv.Ring(s * 0.5f - eyeDx, eyeY, s * 0.045f, 2.0f, dark);
    cv.Ring(s * 0.5f + eyeDx, eyeY, s * 0.045f, 2.0f, dark);
    // The bridge joins the facing sides of the two rings, hence the ring radius added on the left
    // and subtracted on the right.
    cv.Line(s * 0.5f - eyeDx + s * 0.045f, eyeY, s * 0.5f + eyeDx - s * 0.045f, eyeY, 2.0f, dark);
  }
  return pic;
}

// The outline is n % 4 and the emblem mixes in n / 4. Without that term n = 0 and n = 4 would get
// emblems 0 and 4; with it they get 0 and 1. The first twenty numbers give twenty different pairs
// of outline and emblem, and n = 20 repeats the pair of n = 0 in other hues. The two colours lie
// 180 degrees apart in hue, so the emblem stands out from its outline.
engine::Picture CompanyPicture(int n) {
  engine::Picture pic("company/" + std::to_string(n), kCompanySize, kCompanySize);
  Canvas cv(pic);
  const float s = float(kCompanySize), c = s * 0.5f;
  Color main = Hsv(float(n) * 97.0f + 10.0f, 0.7f, 0.75f);
  Color second = Hsv(float(n) * 97.0f + 190.0f, 0.5f, 0.95f);
  cv.Clear(Color::Clear());
  // Outline shape.
  switch (n % 4) {
    case 0: cv.Circle(c, c, s * 0.46f, main); break;
    case 1:
      cv.Polygon({{s * 0.1f, s * 0.1f}, {s * 0.9f, s * 0.1f}, {s * 0.9f, s * 0.5f}, {c, s * 0.95f}, {s * 0.1f, s * 0.5f}},
                 main);
      break;
    case 2: {
      // Corners lie 60 degrees apart from angle 0, so the hexagon points left and right.
      std::vector<engine::Vec2> hex;
      for (int i = 0; i < 6; ++i)
        hex.push_back({c + s * 0.46f * std::cos(float(i) * engine::kPi / 3), c + s * 0.46f * std::sin(float(i) * engine::kPi / 3)});
      cv.Polygon(hex, main);
      break;
    }
    default: cv.Polygon({{c, s * 0.04f}, {s * 0.96f, c}, {c, s * 0.96f}, {s * 0.04f, c}}, main); break;
  }
  // Emblem inside.
  switch ((n + (n / 4) * 2) % 5) {
    case 0: {  // star
      std::vector<engine::Vec2> star;
      for (int i = 0; i < 10; ++i) {
        // Odd corners use the inner radius, and the start at -90 degrees puts the first tip at the
        // top.
        float r = (i % 2 ? 0.14f : 0.32f) * s, a = -engine::kPi / 2 + float(i) * engine::kPi / 5;
        star.push_back({c + r * std::cos(a), c + r * std::sin(a)});
      }
      cv.Polygon(star, second);
      break;
    }
    case 1:  // chevrons
      for (int i = 0; i < 2; ++i) {
        float y = s * (0.38f + 0.18f * float(i));
        cv.Polygon({{s * 0.25f, y}, {c, y - s * 0.14f}, {s * 0.75f, y}, {s * 0.75f, y + s * 0.08f}, {c, y - s * 0.06f},
                    {s * 0.25f, y + s * 0.08f}},
                   second);
      }
      break;
    case 2:  // wheel
      cv.Ring(c, c, s * 0.24f, s * 0.07f, second);
      for (int i = 0; i < 5; ++i) {
        float a = float(i) * 2 * engine::kPi / 5;
        cv.Line(c, c, c + s * 0.22f * std::cos(a), c + s * 0.22f * std::sin(a), s * 0.04f, second);
      }
      // The hub comes last to cover the point where the five spokes meet.
      cv.Circle(c, c, s * 0.06f, second);
      break;
    case 3:  // lightning bolt
      cv.Polygon({{s * 0.55f, s * 0.18f}, {s * 0.32f, s * 0.55f}, {s * 0.48f, s * 0.55f}, {s * 0.42f, s * 0.84f},
                  {s * 0.68f, s * 0.45f}, {s * 0.52f, s * 0.45f}},
                 second);
      break;
    default:  // road running to the horizon
      cv.Polygon({{s * 0.44f, s * 0.25f}, {s * 0.56f, s * 0.25f}, {s * 0.75f, s * 0.78f}, {s * 0.25f, s * 0.78f}}, second);
      for (int i = 0; i < 3; ++i) {
        float y = s * (0.32f + 0.16f * float(i));
        // The dashes are 3, 5 and 7 pixels wide from top to bottom, widening with the road for
        // perspective. Using the outline's colour makes them look like gaps in it.
        cv.Rect(c - 1.5f - float(i), y, c + 1.5f + float(i), y + s * 0.07f, main);
      }
      break;
  }
  cv.Ring(c, c, s * 0.4f, 2.0f, WithAlpha(Color::White(), 0.5f));
  return pic;
}

}  // namespace data
