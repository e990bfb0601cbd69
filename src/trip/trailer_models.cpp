/*
 * Builds a trailer under a root object from a catalogue entry. The physics spec gives the rigid
 * body, the coupling point, the legs and the axles; the drawn parts hang on child nodes that carry
 * renderers but no bodies. Both are made from the same shape, length and axle count. Registration
 * stores a builder under each model's name, so the catalogue is read first and the objects are
 * made when a builder runs.
 */
#include "trip/trailer_models.h"

#include "data/shared_content.h"
#include "engine/graphics/blob_shadow.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/physics/rigid_body.h"
#include "trip/default_trailers.h"
#include "trip/hauled_trailer.h"
#include "trip/painted_part.h"
#include "trip/trailer_bodies.h"
#include "trip/trailer_mat_control.h"
#include "vehicle/trailer_controller.h"
#include "vehicle/vehicle_controller.h"
#include "vehicle/vehicle_lamps.h"
#include "engine/core/engine.h"

namespace trip {

using engine::Quat;
using engine::Vec3;
namespace gfx = engine::graphics;
namespace phys = engine::physics;

namespace {

// Unit meshes shared by every trailer, so the renderer batches their parts.
const gfx::MeshHandle& UnitBox() {
  static const gfx::MeshHandle mesh = gfx::meshes::Box();
  return mesh;
}
const gfx::MeshHandle& UnitCylinder() {
  // Radius 0.5 and height 1 make the cylinder one unit across and long, so a scale is directly a
  // size in metres.
  static const gfx::MeshHandle mesh = gfx::meshes::Cylinder(0.5f, 1, 20);
  return mesh;
}

const Quat kAlongZ = Quat::AngleAxis(90, Vec3::Right());
const Quat kAxleAlongX = Quat::AngleAxis(90, Vec3::Forward());

// The scale works in the mesh's own axes, before the rotation, so a cylinder's length is the Y
// value even when it is laid along X or Z.
engine::GameObject& Draw(engine::GameObject& parent, const std::string& name, const gfx::MeshHandle& mesh, Vec3 at,
                         Quat rotation, Vec3 scale, engine::Color color) {
  engine::GameObject& o = parent.CreateChild(name);
  o.SetLocalPosition(at);
  o.SetLocalRotation(rotation);
  o.SetLocalScale(scale);
  o.AddComponent<gfx::MeshRenderer>(mesh, gfx::Material{color});
  return o;
}

// The collision body follows the spec's outline, not the drawn parts, so a change to the parts
// list leaves the physics as it was.
phys::Shape BodyShape(const vehicle::VehicleLook& look) {
  phys::Shape shape = phys::Shape::Compound();
  for (const vehicle::BoxLook& b : look.boxes) shape.Add(phys::Shape::Box(b.halfExtents), b.center);
  return shape;
}

}  // namespace

void BuildTrailerModel(engine::GameObject& root, const data::TrailerTemplate& model, data::MyEnums::TrailerType kind,
                       const data::GameResource& resource) {
  const TrailerShape shape = ShapeOf(kind, model.paint);
  const vehicle::TrailerSpec spec = TrailerSpecFor(shape, model.length, model.axles);

  // The physics trailer, as the vehicle package builds one.
  root.AddComponent<phys::RigidBody>(phys::BodyKind::Dynamic, BodyShape(spec.look), spec.massKg, spec.centerOfMass);
  root.CreateChild("Kingpin").SetLocalPosition(spec.couplingPoint);
  engine::GameObject& legs = root.CreateChild(vehicle::kLandingLegs);
  legs.SetLocalPosition({0, spec.legDownHeight, spec.legZ});
  // Added disabled, so the controller has to be enabled before it can run the trailer.
  root.AddComponent<vehicle::TrailerController>(spec).SetEnabled(false);
  root.AddComponent<HauledTrailer>();
  root.CreateChild(kTrailerAttachPointName).SetLocalPosition(spec.couplingPoint);

  // What is seen: the body, the wheels, the legs (they rise with the legs' node).
  engine::GameObject& body = root.CreateChild("Body");
  std::vector<PaintedPart*> painted;
  // The tail lamps light with the lamps of the truck that hauls it.
  auto& lamps = root.AddComponent<vehicle::VehicleLamps>();
  for (const TrailerPart& part : TrailerBodyParts(shape, model.length, model.axles)) {
    bool cylinder = part.mesh == TrailerPart::Mesh::Cylinder;
    Quat r = Quat::AngleAxis(part.pitchDeg, Vec3::Right());
    // Laid along Z first and tilted after: a pitch of 90 brings the turn to 180 and the cylinder
    // stands upright, as the manholes do.
    if (cylinder) r = r * kAlongZ;
    engine::GameObject& o =
        Draw(body, part.name, cylinder ? UnitCylinder() : UnitBox(), part.centre, r, part.size, part.color);
    if (part.painted) painted.push_back(&o.AddComponent<PaintedPart>());
    // Matched by name, so a renamed part in TrailerBodyParts would no longer be added to the
    // lamps.
    if (part.name == "Tail lamp") lamps.Add(vehicle::VehicleLamps::Role::Tail, *o.GetComponent<gfx::MeshRenderer>());
  }
  auto* controller = root.GetComponent<vehicle::TrailerController>();
  // Asks for the tractor at each call, so the lamps follow coupling and uncoupling; without a
  // tractor the default state is used. The captured pointer is to a component on the same root as
  // the lamps.
  lamps.state = [controller] {
    const vehicle::VehicleController* truck = controller->Tractor();
    if (!truck) return vehicle::LampsState{};
    vehicle::LampsState s = vehicle::LampsFromDashboard(truck->GetDashboard(), truck->BrakeInput() > 0.05f,
                                                        engine::time::RealTime());
    return s;
  };
  gfx::AddBlobShadow(root, {0, 0, 0}, 3.6f, model.length + 1.4f);
  const float width = 0.55f;
  for (const vehicle::Axle& axle : spec.axles)
    for (float side : {-1.0f, 1.0f}) {
      Vec3 at{side * (spec.track / 2), spec.wheelRadius, axle.z};
      // The radius is doubled because the unit cylinder is one across; its centre is one radius
      // up, so the wheel stands on the ground.
      Draw(body, "Wheel", UnitCylinder(), at, kAxleAlongX, {2 * spec.wheelRadius, width, 2 * spec.wheelRadius},
           engine::Color::Rgb(28, 28, 30));
      // Centred on the wheel's outer face, so half of its 0.04 thickness shows.
      Draw(body, "Hub", UnitCylinder(), at + Vec3{side * (width / 2), 0, 0}, kAxleAlongX, {0.5f, 0.04f, 0.5f},
           engine::Color::Rgb(170, 170, 175));
    }
  for (float x : {-0.9f, 0.9f})
    Draw(legs, "Leg", UnitBox(), {x, 0.5f, 0}, Quat::Identity(), {0.14f, 1.0f, 0.14f}, engine::Color::Rgb(60, 60, 64));

  // A model without a paint list keeps the colours of its parts and gets no TrailerMatControl.
  if (model.paint != data::TrailerPaint::None) {
    auto& paint = root.AddComponent<TrailerMatControl>();
    paint.gameResource = &resource;
    paint.materialType = TrailerMatControl::MaterialType(int32_t(model.paint));
    paint.meshRenderers = std::move(painted);
  }
}

// The stored builder holds its own copy of the model but only a reference to the catalogue, so the
// resource must outlive the templates.
void RegisterTrailerTemplates(engine::Templates& templates, const data::GameResource& resource) {
  using T = data::MyEnums::TrailerType;
  for (T kind : {T::Null, T::Container, T::Oil, T::Till, T::Freezing, T::HeavyVehicle})
    for (const data::TrailerTemplate& model : resource.TrailersOf(kind))
      templates.Register(model.name, [model, kind, &resource](engine::GameObject& root) {
        BuildTrailerModel(root, model, kind, resource);
      });
}

void RegisterTrailerTemplates(engine::Templates& templates) {
  RegisterTrailerTemplates(templates, data::SharedGameResource());
}

}  // namespace trip
