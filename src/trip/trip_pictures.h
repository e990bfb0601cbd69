// The trip interface's small pictures: lit and unlit lamps, the engine
// button's start and stop faces. Made once, shared by every trip.
#pragma once

#include "engine/core/picture.h"

namespace trip {

struct TripPictures {
  engine::Picture rightOrarnge, leftOrarnge, rightBlue, leftBlue, startSprite, stopSprite;
};

const TripPictures& SharedTripPictures();

}  // namespace trip
