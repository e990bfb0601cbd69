// Parked trucks and trailers at the fuel stations: at every spot a few
// models stand hidden, and the station's EnviromentRandom shows one truck and
// one trailer of them when the trip starts.
#include <map>

#include "engine/physics/rigid_body.h"
#include "scenery/environment_random.h"
#include "trip/world_parts.h"

namespace trip::parts {

using engine::Color;
using engine::Quat;
using engine::Vec3;
namespace phys = engine::physics;

namespace {
const Color kTyre = Color::Rgb(25, 25, 25);
const Color kChassis = Color::Rgb(45, 45, 50);
const Color kGlass = Color::Rgb(40, 55, 70);

// The centre is in the parent's frame, and size is applied as a scale, so it equals the real size
// for a mesh one unit across.
void Part(engine::Scene& scene, engine::GameObject& parent, const char* name, Vec3 centre, Vec3 size, Color c,
          const engine::graphics::MeshHandle& mesh) {
  auto& o = Drawn(scene, &parent, name, mesh, c);
  o.SetLocalPosition(centre);
  o.SetLocalScale(size);
}

void Wheels(engine::Scene& scene, engine::GameObject& parent, std::initializer_list<float> axles, float r) {
  const auto& m = WorldMeshes::Get();
  for (float z : axles)
    for (float sx : {-1.0f, 1.0f}) {
      auto& w = Drawn(scene, &parent, "Wheel", m.cylinder, kTyre);
      // The hub sits at height r, so a tyre 2r across touches the parent's ground level.
      w.SetLocalPosition({sx * 1.05f, r, z});
      // Lays the cylinder's axis across the vehicle; its local y scale of 0.4 then becomes the
      // tyre's width.
      w.SetLocalRotation(Quat::AngleAxis(90, Vec3::Forward()));
      w.SetLocalScale({2 * r, 0.4f, 2 * r});
    }
}

// Tractor units facing +Z, about 6.5 m long: 0 flat roof, 1 high roof, 2 long bonnet.
engine::GameObject& ParkedTruck(engine::Scene& scene, engine::GameObject& parent, int style, Color paint) {
  const auto& m = WorldMeshes::Get();
  auto& t = parent.CreateChild("Truck " + std::to_string(style));
  Part(scene, t, "Frame", {0, 0.95f, -0.4f}, {1.2f, 0.5f, 6.4f}, kChassis, m.box);
  // The long-bonnet cab moves back to span 0.6 to 2.6, and the bonnet fills 2.6 to 4.0 right in
  // front of it.
  float cabZ = style == 2 ? 1.6f : 2.3f;
  float cabH = style == 1 ? 3.2f : 2.5f;
  // Adding half the height keeps the cab's floor at 1.1 for both heights: the high roof, 3.2 tall,
  // is centred at 2.7.
  Part(scene, t, "Cab", {0, 1.1f + cabH / 2, cabZ}, {2.5f, cabH, 2.0f}, paint, m.box);
  // The cab's front face is at cabZ + 1, so the pane stands slightly proud of it instead of
  // sinking into the paint.
  Part(scene, t, "Windscreen", {0, 1.3f + cabH * 0.62f, cabZ + 1.01f}, {2.2f, 0.9f, 0.05f}, kGlass, m.box);
  if (style == 2) Part(scene, t, "Bonnet", {0, 1.6f, 3.3f}, {2.0f, 1.1f, 1.4f}, paint, m.box);
  Wheels(scene, t, {1.95f, -1.3f, -2.6f}, 0.52f);
  // Shape::Box takes half sizes: this one is 2.5 wide, 3.8 high and 6.6 long, raised by 1.9 to
  // stand on the ground. All three styles share it.
  t.AddComponent<phys::RigidBody>(phys::BodyKind::Static,
                                  phys::Shape::Compound().Add(phys::Shape::Box({1.25f, 1.9f, 3.3f}), {0, 1.9f, 0}));
  t.SetActive(false);
  return t;
}

// Semi-trailers facing +Z, about 13 m long: 0 box, 1 tanker, 2 flatbed with a container.
engine::GameObject& ParkedTrailer(engine::Scene& scene, engine::GameObject& parent, int style, Color paint) {
  const auto& m = WorldMeshes::Get();
  auto& t = parent.CreateChild("Trailer " + std::to_string(style));
  Part(scene, t, "Bed", {0, 1.3f, 0}, {2.5f, 0.3f, 13}, kChassis, m.box);
  // The loads rest on the bed's top at 1.3 + 0.15 = 1.45: the box is 2.9 high around 2.9, the tank
  // 2.4 across around 2.65, the container 2.6 high around 2.75. Changing a height means moving its
  // centre too.
  if (style == 0) {
    Part(scene, t, "Box", {0, 2.9f, 0}, {2.55f, 2.9f, 13}, paint, m.box);
  } else if (style == 1) {
    // The tank keeps its own grey whatever paint is passed.
    auto& tank = Drawn(scene, &t, "Tank", m.cylinder, Color::Rgb(200, 205, 210));
    tank.SetLocalPosition({0, 2.65f, 0});
    // Tips the cylinder from upright to lengthwise, so its y scale of 12 is the tank's length.
    tank.SetLocalRotation(Quat::AngleAxis(90, Vec3::Right()));
    tank.SetLocalScale({2.4f, 12, 2.4f});
  } else {
    Part(scene, t, "Container", {0, 2.75f, -0.3f}, {2.45f, 2.6f, 12.2f}, paint, m.box);
  }
  // Reaches from the ground to 1.2, just into the bed, and props up the front, since the axles are
  // all at the rear.
  Part(scene, t, "Leg", {0, 0.6f, 3.8f}, {2.0f, 1.2f, 0.2f}, kChassis, m.box);
  Wheels(scene, t, {-3.4f, -4.7f, -6.0f}, 0.5f);
  t.AddComponent<phys::RigidBody>(phys::BodyKind::Static,
                                  phys::Shape::Compound().Add(phys::Shape::Box({1.3f, 2.1f, 6.5f}), {0, 2.1f, 0}));
  t.SetActive(false);
  return t;
}

// Drops the last space and what follows, so spots named "North 1" and "North 2" share the station
// "North". A name without a space is a station by itself.
std::string Station(const std::string& spotName) {
  auto cut = spotName.rfind(' ');
  return cut == std::string::npos ? spotName : spotName.substr(0, cut);
}

// The builder picks from both lists with a remainder of 3, so they need at least three entries.
const Color kTruckPaints[] = {Color::Rgb(200, 30, 30), Color::Rgb(235, 235, 235), Color::Rgb(30, 70, 160)};
const Color kTrailerPaints[] = {Color::Rgb(225, 225, 220), Color::Rgb(200, 205, 210), Color::Rgb(190, 110, 40)};

}  // namespace

void BuildRoadsideScenery(engine::Scene& scene, const world::WorldModel& world, DrivingWorld& out) {
  auto& group = scene.CreateObject("Roadside");
  std::map<std::string, scenery::EnviromentRandom*> byStation;
  for (size_t i = 0; i < world.scenerySpots.size(); ++i) {
    const world::ScenerySpot& s = world.scenerySpots[i];
    std::string station = Station(s.name);
    // A new station starts as a null entry, and the reference lets the pointer made below be
    // stored straight in the map.
    auto& random = byStation[station];
    if (!random) {
      random = &group.CreateChild(station).AddComponent<scenery::EnviromentRandom>();
      out.roadsideScenery.push_back(random);
    }
    auto& spot = random->Object().CreateChild(s.name);
    Place(spot, s.pose);
    // Spot i gives a style the paint (style + i) % 3: at i = 4, styles 0, 1 and 2 take paints 1, 2
    // and 0.
    for (int style = 0; style < 3; ++style) {
      // Each spot shifts the paints, so neighbouring stations differ too.
      size_t paint = (size_t(style) + i) % 3;
      if (s.kind == world::SceneryKind::Truck)
        random->trucks.push_back(&ParkedTruck(scene, spot, style, kTruckPaints[paint]));
      else
        random->trailerRandom.push_back(&ParkedTrailer(scene, spot, style, kTrailerPaints[paint]));
    }
  }
}

}  // namespace trip::parts
