// The garage's button faces and panel backgrounds, drawn once.
#pragma once

#include "engine/core/picture.h"

namespace garage {

struct GaragePictures {
  engine::Picture buy;      // "BUY"
  engine::Picture sell;     // "SELL"
  engine::Picture fit;      // "FIT": fitting costs nothing
  engine::Picture storeBg;  // panel behind a truck that is not the selected one
  engine::Picture modifiedBg;  // panel behind the selected truck
};

const GaragePictures& SharedGaragePictures();

}  // namespace garage
