// Truck models built from primitives, one look per catalogue truck, each
// carrying its appearance component (TruckModified).
//
// Model frame: +Z forward, Y up, +X to the right; the origin is on the
// ground under the middle of the rear axle group. Named children of the
// root:
//   "Body"                       cab, chassis, tank, exhausts, lamps, picture surfaces
//   "Guards/Guard k"             guard parts, hidden unless fitted or previewed
//   "HornRofs/HornRof k"         roof-horn parts, likewise
//   "Wheel Front Left|Right"     front wheels, centred on the wheel's axle
//   "Wheel Rear Left|Right k"    rear wheels of rear axle k (0 = the front-most)
//   "Plate Front", "Plate Rear"  number plates
//   "Trailer Attach Point"       the fifth wheel's coupling point
#pragma once

#include <vector>

#include "data/game_resource.h"
#include "data/truck_template.h"
#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "truck/truck_modified.h"

namespace truck {

// Where the parts of a model sit, in the model frame.
struct TruckModelLayout {
  float frontAxleZ = 0;
  std::vector<float> rearAxleZ;  // front-most first
  float track = 2.05f;           // between the wheel centres of an axle
  float wheelRadius = 0.52f;
  float wheelWidth = 0.36f;
  float frontZ = 0;  // front face of the bumper
  float rearZ = 0;   // end of the frame
  float cabFrontZ = 0;
  float cabRearZ = 0;
  float cabBottomY = 1.05f;
  float cabTopY = 3.0f;
  float cabWidth = 2.45f;
  engine::Vec3 trailerAttachPoint;
};

TruckModelLayout TruckLayout(const data::TruckTemplate& truck);

// Builds the model of catalogue truck `truckId` under `root` (which keeps
// its own transform) and adds its TruckModified last, so the model shows
// the stored look as soon as it is active in a live scene. std::out_of_range
// for an id outside the catalogue.
TruckModified& BuildTruckModel(engine::GameObject& root, int truckId);
TruckModified& BuildTruckModel(engine::GameObject& root, int truckId, const data::GameResource& resource);

// A turntable stand for every catalogue truck under `room`: a hidden pivot
// ("Truck N", just above the floor) holding the truck's model ("Model")
// centred on it lengthwise, so it turns about its middle.
struct TruckStand {
  engine::GameObject* pivot = nullptr;
  TruckModified* model = nullptr;
};
std::vector<TruckStand> BuildTruckStands(engine::GameObject& room, const data::GameResource& resource);

}  // namespace truck
