// What each trailer model looks like and how it is shaped for physics: the
// drawn parts of the six kinds (curtain-sider, container, the three oil
// shapes, flatbed, refrigerated, low-loader with a machine), laid out for the
// model's length and axle count. Trailer frame: origin on the ground under
// the middle of the trailer, Y up, Z toward the kingpin.
#pragma once

#include <string>
#include <vector>

#include "data/my_enums.h"
#include "data/trailer_template.h"
#include "engine/core/math.h"
#include "vehicle/truck_spec.h"

namespace trip {

enum class TrailerShape { Curtainsider, Container, TankContainer, FuelTank, RoadTanker, Flatbed, Reefer, Lowloader };

// The shape a catalogue model of a trailer kind takes; the oil kind comes in
// three, told apart by the model's paint list.
TrailerShape ShapeOf(data::MyEnums::TrailerType kind, data::TrailerPaint paint);

struct TrailerPart {
  enum class Mesh { Box, Cylinder };  // cylinders lie along Z
  std::string name;
  Mesh mesh = Mesh::Box;
  engine::Vec3 centre;
  engine::Vec3 size;  // boxes: full extent across, up, along; cylinders: across, along, up
  engine::Color color;
  bool painted = false;  // takes the trailer's paint
  float pitchDeg = 0;    // tilt about X (ramps, the machine's boom)
};

// The parts to draw, without wheels and landing legs.
std::vector<TrailerPart> TrailerBodyParts(TrailerShape shape, float length, int axles);

// The physics trailer of a model: axles, kingpin, legs, mass, and the outline
// of its body (`look.boxes`, full width and length at deck height so that a
// parked trailer covers a bay's corner triggers).
vehicle::TrailerSpec TrailerSpecFor(TrailerShape shape, float length, int axles);

}  // namespace trip
