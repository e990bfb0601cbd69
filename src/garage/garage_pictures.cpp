/*
 * Draws the flat button faces and the shaded panel backgrounds on first use and keeps them for the
 * life of the program. Other code holds pointers to these pictures, and ShowFace tells them apart
 * by address, so copies will not do.
 */
#include "garage/garage_pictures.h"

#include "engine/core/game_object.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace garage {

namespace {

// A face is the button's colour; its word is the button's own label.
engine::Picture Face(const char* name, engine::Color background) {
  engine::Picture p(name, 8, 8);
  for (int y = 0; y < p.height; ++y)
    for (int x = 0; x < p.width; ++x) p.Set(x, y, background);
  return p;
}

engine::Picture Solid(const char* name, engine::Color top, engine::Color bottom) {
  engine::Picture p(name, 8, 64);
  for (int y = 0; y < p.height; ++y) {
    // Runs from 0 in the top row to 1 in the bottom one: with 64 rows, row 63 gives 63/63.
    // Dividing by the height would miss the bottom colour.
    float t = float(y) / float(p.height - 1);
    engine::Color c{top.r + (bottom.r - top.r) * t, top.g + (bottom.g - top.g) * t, top.b + (bottom.b - top.b) * t,
                    top.a + (bottom.a - top.a) * t};
    for (int x = 0; x < p.width; ++x) p.Set(x, y, c);
  }
  return p;
}

}  // namespace

const GaragePictures& SharedGaragePictures() {
  using engine::Color;
  // The order must match the fields of GaragePictures, since they are filled by position.
  static const GaragePictures pictures{
      Face("garage/buy", Color::Rgb(34, 150, 80)),
      Face("garage/sell", Color::Rgb(190, 60, 50)),
      Face("garage/fit", Color::Rgb(40, 110, 200)),
      Solid("garage/storeBg", Color::Rgb(22, 30, 46, 225), Color::Rgb(30, 42, 64, 225)),
      Solid("garage/modifiedBg", Color::Rgb(20, 60, 48, 225), Color::Rgb(26, 84, 62, 225)),
  };
  return pictures;
}

void ShowFace(engine::ui::Image& image, const engine::Picture* face) {
  image.sprite = face;
  const GaragePictures& faces = SharedGaragePictures();
  // A null or unknown picture gives an empty word, which clears the label.
  const char* word = face == &faces.buy ? "BUY" : face == &faces.sell ? "SELL" : face == &faces.fit ? "FIT" : "";
  if (engine::GameObject* label = image.Object().Find("Text"))
    if (auto* text = label->GetComponent<engine::ui::Text>()) text->SetValue(word);
}

}  // namespace garage
