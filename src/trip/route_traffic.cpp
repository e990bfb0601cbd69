/*
 * Fills the lanes with kinematic cars the first time the component is enabled. Spawn draws a car's
 * kind, start, speed and paint from a hash of seed, lane and index, so equal inputs give equal
 * traffic. BuildTrafficCarModel assembles body, wheels, lamps, shadow and collider around an
 * origin on the ground, and Spawn then adds the TrafficCar that the brake lamps read their speed
 * from.
 */
#include "trip/route_traffic.h"

#include <memory>

#include "engine/core/game_object.h"
#include "engine/graphics/blob_shadow.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/physics/rigid_body.h"
#include "scenery/traffic_car.h"
#include "vehicle/vehicle_lamps.h"
#include "scenery/traffic_lane.h"
#include "trip/world_meshes.h"

namespace trip {

using engine::Color;
using engine::Quat;
using engine::Vec3;
namespace gfx = engine::graphics;
namespace phys = engine::physics;

namespace {

// Mixes both numbers with unsigned arithmetic, where wrapping is well defined, and scales the low
// 16 bits to 0..1, both ends included. Varying b gives one car several different draws.
float Hash01(int a, int b) {
  uint32_t h = uint32_t(a) * 2654435761u ^ (uint32_t(b) + 0x9e3779b9u) * 40503u;
  h ^= h >> 16;
  h *= 0x85ebca6bu;
  h ^= h >> 13;
  return float(h & 0xffff) / 65535.0f;
}

const Color kPaints[] = {Color::Rgb(200, 40, 40),  Color::Rgb(235, 235, 235), Color::Rgb(30, 60, 140),
                         Color::Rgb(40, 40, 44),   Color::Rgb(170, 170, 175), Color::Rgb(220, 170, 30),
                         Color::Rgb(50, 120, 70),  Color::Rgb(120, 30, 60)};

void Part(engine::GameObject& parent, const char* name, Vec3 centre, Vec3 size, Color c, const gfx::MeshHandle& mesh) {
  auto& o = parent.CreateChild(name);
  o.SetLocalPosition(centre);
  o.SetLocalScale(size);
  o.AddComponent<gfx::MeshRenderer>(mesh, gfx::Material{c});
}

// Headlamps and tail lamps at the ends of the body; the tail lamps light up
// as brake lamps while the car slows down.
void AddTrafficLamps(engine::GameObject& car, Vec3 size, int kind) {
  auto& lamps = car.AddComponent<vehicle::VehicleLamps>();
  using Role = vehicle::VehicleLamps::Role;
  // The lorry's front is its windscreen at 3.66, and the van's body ends at -0.4 - 2.1 = -2.5, so
  // neither uses half the overall length there.
  float front = kind == 2 ? 3.66f : size.z / 2, rear = kind == 1 ? -2.5f : -size.z / 2;
  float headY = kind == 0 ? 0.75f : 0.9f, tailY = kind == 0 ? 0.8f : 1.0f;
  for (float sx : {-1.0f, 1.0f}) {
    auto& head = car.CreateChild("Headlamp");
    head.SetLocalPosition({sx * (size.x / 2 - 0.35f), headY, front + 0.01f});
    lamps.Add(Role::Head, head.AddComponent<gfx::MeshRenderer>(gfx::meshes::Box({0.4f, 0.16f, 0.04f}),
                                                               gfx::Material{Color::Rgb(255, 246, 220)}));
    auto& tail = car.CreateChild("Tail Lamp");
    tail.SetLocalPosition({sx * (size.x / 2 - 0.25f), tailY, rear - 0.01f});
    lamps.Add(Role::Tail, tail.AddComponent<gfx::MeshRenderer>(gfx::meshes::Box({0.3f, 0.14f, 0.04f}),
                                                               gfx::Material{Color::Rgb(220, 30, 24)}));
  }
  engine::GameObject* object = &car;
  float lastSpeed = 0;
  // The lambda is mutable because it keeps the speed of the previous call for comparison.
  lamps.state = [object, lastSpeed]() mutable {
    vehicle::LampsState s;
    s.headlights = true;
    // Looked up on every call because Spawn adds the TrafficCar after the lamps are built; until
    // then the car shows no braking.
    if (auto* traffic = object->GetComponent<scenery::TrafficCar>()) {
      float speed = traffic->SpeedMs();
      // A drop of more than 0.01 since the last call counts as braking: 10 to 9.95 does, 10 to
      // 9.995 doesn't. The second test keeps the lamps lit while a car that means to drive stands
      // still.
      s.braking = speed < lastSpeed - 0.01f || (speed < 0.1f && traffic->CruiseKmh() > 0);
      lastSpeed = speed;
    }
    return s;
  };
}

}  // namespace

engine::GameObject& BuildTrafficCarModel(engine::GameObject& parent, const std::string& name, int kind, float tint) {
  const auto& m = WorldMeshes::Get();
  // The tint must lie in 0..1. A tint of 1 gives 7.99 and so index 7, the last paint; a factor of
  // 8 would run past the list.
  Color paint = kPaints[size_t(tint * 7.99f)];
  const Color glass = Color::Rgb(40, 55, 70), tyre = Color::Rgb(25, 25, 25);
  auto& car = parent.CreateChild(name);
  car.SetTag("Traffic");
  Vec3 size;  // the whole body
  if (kind == 0) {  // saloon
    size = {1.8f, 1.45f, 4.4f};
    Part(car, "Body", {0, 0.65f, 0}, {1.8f, 0.7f, 4.4f}, paint, m.box);
    Part(car, "Cabin", {0, 1.2f, -0.2f}, {1.6f, 0.5f, 2.3f}, glass, m.box);
  } else if (kind == 1) {  // van
    size = {2.0f, 2.4f, 5.2f};
    Part(car, "Body", {0, 1.3f, -0.4f}, {2.0f, 2.1f, 4.2f}, paint, m.box);
    Part(car, "Bonnet", {0, 0.75f, 2.1f}, {1.9f, 0.9f, 1.0f}, paint, m.box);
    Part(car, "Windscreen", {0, 1.6f, 1.65f}, {1.8f, 0.7f, 0.1f}, glass, m.box);
  } else {  // small lorry
    size = {2.4f, 3.2f, 7.5f};
    Part(car, "Cab", {0, 1.5f, 2.7f}, {2.3f, 2.2f, 1.9f}, paint, m.box);
    Part(car, "Windscreen", {0, 1.9f, 3.66f}, {2.1f, 0.8f, 0.05f}, glass, m.box);
    Part(car, "Box", {0, 1.9f, -0.9f}, {2.4f, 2.6f, 5.3f}, Color::Rgb(225, 225, 220), m.box);
  }
  float r = kind == 2 ? 0.5f : 0.36f;
  // The 0.3 wide wheels end flush with the body's side: for the saloon, 0.9 - 0.15 + 0.15 = 0.9.
  float halfTrack = size.x / 2 - 0.15f, axle = size.z / 2 - (kind == 0 ? 0.9f : 1.0f);
  for (float sx : {-1.0f, 1.0f})
    for (float sz : {-1.0f, 1.0f}) {
      auto& w = car.CreateChild("Wheel");
      w.SetLocalPosition({sx * halfTrack, r, sz * axle});
      w.SetLocalRotation(Quat::AngleAxis(90, Vec3::Forward()));
      w.SetLocalScale({2 * r, 0.3f, 2 * r});
      w.AddComponent<gfx::MeshRenderer>(m.cylinder, gfx::Material{tyre});
      // A pale rim in the tyre, a little proud of it on both faces.
      auto& rim = w.CreateChild("Rim");
      // Scales are relative to the wheel: 0.6 of its diameter, and 1.08 * 0.3 = 0.324 wide, which
      // leaves 0.012 showing on either side.
      rim.SetLocalScale({0.6f, 1.08f, 0.6f});
      rim.AddComponent<gfx::MeshRenderer>(m.cylinder, gfx::Material{Color::Rgb(190, 192, 196)});
    }
  AddTrafficLamps(car, size, kind);
  gfx::AddBlobShadow(car, {0, 0, 0}, size.x + 1.2f, size.z + 1.2f);
  // Box takes half sizes, so the collider encloses the overall size and is raised by half its
  // height to stand on the ground.
  car.AddComponent<phys::RigidBody>(phys::BodyKind::Kinematic,
                                    phys::Shape::Compound().Add(phys::Shape::Box(size * 0.5f), {0, size.y / 2, 0}));
  return car;
}

// Enabling the component again keeps the existing cars.
void RouteTraffic::OnEnabled() {
  if (!spawned_) Spawn();
}

void RouteTraffic::Spawn() {
  spawned_ = true;
  for (size_t li = 0; li < lanes_.size(); ++li) {
    if (lanes_[li].size() < 2) continue;
    auto lane = std::make_shared<scenery::TrafficLane>(lanes_[li]);
    // A lane shorter than kSpacing gets no cars, and the loop that divides by count is then never
    // entered.
    int count = std::min(kMaxPerLane, int(lane->Length() / kSpacing));
    for (int i = 0; i < count; ++i) {
      int key = seed_ * 131 + int(li) * 31 + i;
      float kindRoll = Hash01(key, 1);
      // Rolls below 0.6 give saloons, those below 0.85 vans, and the rest small lorries.
      int kind = kindRoll < 0.6f ? 0 : (kindRoll < 0.85f ? 1 : 2);
      // Cars share the lane in equal slots and start within the first 0.6 of their own. With slots
      // of 100, car 1 starts between 100 and 160 and car 2 no earlier than 200, so they can't
      // start on top of each other.
      float start = (float(i) + 0.6f * Hash01(key, 2)) * lane->Length() / float(count);
      // Lorries cruise at 70 to 80, the other kinds at 80 to 110.
      float kmh = kind == 2 ? 70 + 10 * Hash01(key, 3) : 80 + 30 * Hash01(key, 3);
      auto& car = BuildTrafficCarModel(Object(), "Car " + std::to_string(li) + "-" + std::to_string(i), kind, Hash01(key, 4));
      // The last argument repeats the body length set for the kind in BuildTrafficCarModel, so the
      // two must change together.
      car.AddComponent<scenery::TrafficCar>(lane, start, kmh, kind == 2 ? 7.5f : (kind == 1 ? 5.2f : 4.4f));
      ++cars_;
    }
  }
}

}  // namespace trip
