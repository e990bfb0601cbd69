// The garage's button faces and panel backgrounds, drawn once.
#pragma once

#include "engine/core/picture.h"

namespace engine::ui {
class Image;
}

namespace garage {

struct GaragePictures {
  engine::Picture buy;      // "BUY"
  engine::Picture sell;     // "SELL"
  engine::Picture fit;      // "FIT": fitting costs nothing
  engine::Picture storeBg;  // panel behind a truck that is not the selected one
  engine::Picture modifiedBg;  // panel behind the selected truck
};

const GaragePictures& SharedGaragePictures();

// Shows one of the faces on a button made by the garage's builder: the
// colour as its picture, the word in its "Text" label in the interface's
// button font.
void ShowFace(engine::ui::Image& image, const engine::Picture* face);

}  // namespace garage
