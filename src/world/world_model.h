// The generated driving world: plain geometry for the scene builder to turn
// into objects. Metres, Y up, Z north, X east; the ground is flat at y = 0.
// Every box is upright and turned about Y only.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "world/road_graph.h"
#include "world/world_definition.h"

namespace world {

// An upright box: `centre` is the middle of the box, `size` its full extent
// along its own X (across), Y (up) and Z (along the heading).
struct Box {
  engine::Vec3 centre;
  engine::Vec3 size;
  float yawDeg = 0;
  bool operator==(const Box&) const = default;
};

// A position on the ground and a heading about Y (0 = north, 90 = east).
struct Pose {
  engine::Vec3 position;
  float yawDeg = 0;
  bool operator==(const Pose&) const = default;
};

// Site-local box or pose to world, for a site placed at `site`.
Box ToWorld(const Pose& site, const Box& local);
Pose ToWorld(const Pose& site, const Pose& local);
engine::Vec3 ToWorld(const Pose& site, engine::Vec3 local);

enum class RoadKind { Street, Driveway, Motorway, LayBy };

// A strip of road for the renderer to mesh: its centre line and full width.
// A motorway ribbon carries two carriageways split by a median line.
struct RoadRibbon {
  std::string name;
  RoadKind kind = RoadKind::Street;
  std::vector<engine::Vec3> centre;
  float width = 8;
  int city = -1;      // the city whose streets it belongs to, else -1
  int motorway = -1;  // the motorway it belongs to (opened by route variants), else -1
  bool operator==(const RoadRibbon&) const = default;
};

struct Building {
  std::string name;
  int city = -1;
  Box box;
  engine::Color color;
  bool operator==(const Building&) const = default;
};

enum class GroundKind { Land, Town, Yard, Park };

struct GroundArea {
  std::string name;
  GroundKind kind = GroundKind::Land;
  Box area;  // size.y = 0
  engine::Color color;
  bool operator==(const GroundArea&) const = default;
};

struct Mountain {
  std::string name;
  Box box;
  engine::Color color;
  bool operator==(const Mountain&) const = default;
};

// A trigger volume and the tag the trigger answers to.
struct TriggerVolume {
  std::string name;
  std::string tag;
  Box box;
  bool operator==(const TriggerVolume&) const = default;
};

// `TunnelType`: the way in switches to the close camera, the way out back.
enum class TunnelType { Enter = 0, Exit = 1 };

struct TunnelVolume {
  TunnelType tunnelType = TunnelType::Enter;
  Box box;
  bool operator==(const TunnelVolume&) const = default;
};

// A tube over the motorway from `startArc` to `endArc` (metres from the
// motorway's first city). Each portal has a way-out volume outside and a
// way-in volume just inside, so whichever way the truck drives it passes the
// way-in volume last on entering and the way-out volume last on leaving.
struct Tunnel {
  std::string name;
  int motorway = -1;
  float startArc = 0;
  float endArc = 0;
  std::vector<engine::Vec3> centre;
  float width = 0;
  float height = 0;
  std::vector<TunnelVolume> volumes;  // portal A exit, A enter, portal B enter, B exit
  bool operator==(const Tunnel&) const = default;
};

// A lay-by beside a motorway carriageway with its "Fuel" trigger and a shop.
struct FuelStation {
  std::string name;
  int motorway = -1;
  int side = 1;     // +1: beside the carriageway from the first city, -1: the other
  int layBy = -1;   // index into WorldModel::roads
  TriggerVolume trigger;
  Building shop;
  bool operator==(const FuelStation&) const = default;
};

enum class SceneryKind { Truck, Trailer };

// Where a parked truck or trailer of the scenery sets may stand.
struct ScenerySpot {
  std::string name;
  SceneryKind kind = SceneryKind::Truck;
  Pose pose;
  Box footprint;
  bool operator==(const ScenerySpot&) const = default;
};

// One default-trailer slot: a named node whose first child is a placeholder.
struct TrailerSlot {
  std::string name;
  Pose pose;  // site-local
  bool operator==(const TrailerSlot&) const = default;
};

// A parking bay (`ParkControl`): its sprite, the corner triggers (`ParkChild`,
// covered by a trailer standing in the bay) and the direction trigger
// (`ParkDirection`, where the truck stands). Site-local.
struct ParkBay {
  std::string name;
  Box sprite;
  Pose trailer;  // where a parked trailer stands, facing its front
  std::vector<Box> corners;
  Box direction;
  bool operator==(const ParkBay&) const = default;
};

// Shared by both kinds of site. `placement` puts the site-local frame in the
// world: origin at the middle of the yard, +Z from the gate into the yard.
struct SiteCommon {
  std::string name;
  int city = -1;
  int index = 0;  // child position under the city's pick-up or drop-off node
  bool suitsTill = false;
  bool suitsVehicle = false;
  Pose placement;
  Box yard;            // site-local, size.y = 0
  engine::Vec3 gate;   // site-local, on the yard's edge
  int driveway = -1;   // index into WorldModel::roads
  int node = -1;       // road-graph node where the truck stops inside the site
  std::vector<TrailerSlot> defaultTrailers;
  bool operator==(const SiteCommon&) const = default;
};

// `MissionControl`: the base park where the job's trailer waits (it stands
// 0.5 above it, facing as `placement`), with its attach zone (`BasePark`).
struct PickupSite : SiteCommon {
  Box basePark;
  Box attachZone;
  bool operator==(const PickupSite&) const = default;
};

// `MissionCompleted`: the arrival zone (`MissionCompletedBox`) inside the
// child named "MissionCompleted", and `Parks`: 0 for Forward, 1 for Backward.
struct DropoffSite : SiteCommon {
  std::string arrivalChildName = "MissionCompleted";
  Box arrivalZone;
  std::array<ParkBay, 2> Parks;
  bool operator==(const DropoffSite&) const = default;
};

struct City {
  int index = 0;
  std::string name;
  engine::Vec3 centre;
  Box bounds;  // the town's ground, size.y = 0
  Pose tillStart;
  Pose vehicleStart;
  int tillNode = -1;     // road-graph nodes of the start points
  int vehicleNode = -1;
  int centreNode = -1;   // the street crossing nearest the middle of the town
  std::vector<PickupSite> pickups;    // child 0 of the city's `Transform`
  std::vector<DropoffSite> dropoffs;  // child 1 of the city's `Transform`
  bool operator==(const City&) const = default;
};

struct Motorway {
  std::string name;
  int from = -1;
  int to = -1;
  int ribbon = -1;  // index into WorldModel::roads
  float length = 0;
  bool operator==(const Motorway&) const = default;
};

// A lane for traffic cars: points in driving order on one carriageway.
struct TrafficLane {
  std::string name;
  int motorway = -1;
  std::vector<engine::Vec3> points;
  bool operator==(const TrafficLane&) const = default;
};

// One route variant (`RoadAndCar`): the road pieces it opens (`road`: the
// ribbons of its motorways and their lay-bys), its traffic (`car`), and its
// navigation line from the first city's streets to the second's.
struct RouteVariant {
  int index = 0;
  int from = -1;
  int to = -1;
  std::vector<int> motorways;
  std::vector<int> road;  // indices into WorldModel::roads
  std::vector<TrafficLane> car;
  std::vector<engine::Vec3> navigation;
  float navigationLength = 0;
  bool operator==(const RouteVariant&) const = default;
};

struct WorldModel {
  Box ground;
  engine::Color groundColor;
  float streetWidth = 8;
  float motorwayWidth = 12;
  std::vector<City> cities;
  std::vector<RoadRibbon> roads;
  std::vector<Building> buildings;
  std::vector<GroundArea> groundAreas;
  std::vector<Mountain> mountains;
  std::vector<Tunnel> tunnels;
  std::vector<FuelStation> fuelStations;
  std::vector<ScenerySpot> scenerySpots;
  std::vector<Motorway> motorways;
  std::vector<RouteVariant> routes;
  RoadGraph graph;
  bool operator==(const WorldModel&) const = default;
};

}  // namespace world
