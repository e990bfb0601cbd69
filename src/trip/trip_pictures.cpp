#include "trip/trip_pictures.h"

#include <cmath>

namespace trip {

namespace {

// An arrow pointing left or right (or a round face when `dir` is 0).
engine::Picture Lamp(const char* name, int dir, engine::Color color) {
  engine::Picture p(name, 32, 32);
  for (int y = 0; y < 32; ++y)
    for (int x = 0; x < 32; ++x) {
      bool in;
      if (dir == 0) {
        in = std::hypot(x - 15.5, y - 15.5) < 14;
      } else {
        int tip = dir > 0 ? 31 - x : x;  // distance from the arrow's tip
        in = std::abs(y - 15.5) < tip * 0.55 && tip < 30;
      }
      if (in) p.Set(x, y, color);
    }
  return p;
}

}  // namespace

const TripPictures& SharedTripPictures() {
  static const TripPictures pictures{
      Lamp("LampRightLit", 1, engine::Color::Rgb(255, 150, 0)),
      Lamp("LampLeftLit", -1, engine::Color::Rgb(255, 150, 0)),
      Lamp("LampRightOff", 1, engine::Color::Rgb(40, 70, 140)),
      Lamp("LampLeftOff", -1, engine::Color::Rgb(40, 70, 140)),
      Lamp("EngineRunning", 0, engine::Color::Rgb(40, 200, 70)),
      Lamp("EngineStopped", 0, engine::Color::Rgb(200, 40, 40)),
  };
  return pictures;
}

}  // namespace trip
