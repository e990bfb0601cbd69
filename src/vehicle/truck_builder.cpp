/*
 * Turns a spec into a scene object ready for the vehicle code. Each builder checks the spec before
 * it creates anything, so a bad spec throws and leaves the scene untouched. The object is then
 * placed and given its body, and the controller is added last of the two because it works on the
 * body it finds on its own object.
 */
#include "vehicle/truck_builder.h"

#include "engine/core/scene.h"
#include "engine/physics/rigid_body.h"
#include "vehicle/autopilot.h"
#include "vehicle/driving_controls.h"
#include "vehicle/trailer_controller.h"
#include "vehicle/vehicle_controller.h"

namespace vehicle {

using engine::Quat;
using engine::Vec3;
namespace phys = engine::physics;

namespace {
// The collision shape is made from the same boxes as the look, so changing a box for its
// appearance also changes what the vehicle hits. Wheels add nothing here.
phys::Shape BodyShape(const VehicleLook& look) {
  phys::Shape shape = phys::Shape::Compound();
  for (const BoxLook& b : look.boxes) shape.Add(phys::Shape::Box(b.halfExtents), b.center);
  return shape;
}
}  // namespace

VehicleController& BuildTruck(engine::Scene& scene, const std::string& name, const TruckSpec& spec, Vec3 position,
                              float headingDegrees) {
  if (std::string p = spec.Problem(); !p.empty()) throw std::invalid_argument("truck: " + p);
  engine::GameObject& truck = scene.CreateObject(name);
  truck.SetTag("Player");
  truck.SetPositionAndRotation(position, Quat::AngleAxis(headingDegrees, Vec3::Up()));
  truck.AddComponent<phys::RigidBody>(phys::BodyKind::Dynamic, BodyShape(spec.look), spec.massKg, spec.centerOfMass);
  // The controller finds the fifth wheel by this child's name, so the name must stay the shared
  // constant.
  truck.CreateChild(kTrailerAttachPoint).SetLocalPosition(spec.trailerAttachPoint);
  auto& controller = truck.AddComponent<VehicleController>(spec);
  truck.AddComponent<DrivingControls>();
  truck.AddComponent<Autopilot>();
  return controller;
}

TrailerController& BuildTrailer(engine::Scene& scene, const std::string& name, const TrailerSpec& spec,
                                Vec3 position, float headingDegrees) {
  if (std::string p = spec.Problem(); !p.empty()) throw std::invalid_argument("trailer: " + p);
  engine::GameObject& trailer = scene.CreateObject(name);
  trailer.SetPositionAndRotation(position, Quat::AngleAxis(headingDegrees, Vec3::Up()));
  trailer.AddComponent<phys::RigidBody>(phys::BodyKind::Dynamic, BodyShape(spec.look), spec.massKg, spec.centerOfMass);
  trailer.CreateChild("Kingpin").SetLocalPosition(spec.couplingPoint);
  trailer.CreateChild(kLandingLegs).SetLocalPosition({0, spec.legDownHeight, spec.legZ});
  auto& controller = trailer.AddComponent<TrailerController>(spec);
  // Coupling throws while the controller is disabled, so a caller must enable it first, as the
  // couple command does.
  controller.SetEnabled(false);
  return controller;
}

// Only the z offsets count, so the result keeps the truck's height. With the default specs, a
// truck at the origin, heading 0 and gap 1, the kingpin belongs at z = -1.7 - 1 = -2.7 and the
// trailer's origin at -2.7 - 5.1 = -7.8.
Vec3 TrailerSpotBehind(const TruckSpec& truck, const TrailerSpec& trailer, Vec3 truckPosition, float headingDegrees,
                       float gap) {
  Quat r = Quat::AngleAxis(headingDegrees, Vec3::Up());
  Vec3 fifth = truckPosition + r * Vec3{0, 0, truck.trailerAttachPoint.z - gap};
  return fifth - r * Vec3{0, 0, trailer.couplingPoint.z};
}

}  // namespace vehicle
