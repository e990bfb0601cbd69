/*
 * Turns a truck model's lamp meshes into working lamps. AddTruckLamps looks each mesh up by name
 * with FindDescendant, files it under a role, adds two spot lights as beams and installs a
 * callback that works out the lamp state. A name or mesh renderer the model lacks is passed over
 * without an error.
 */
#include "trip/truck_lamps.h"

#include "engine/core/engine.h"
#include "engine/graphics/blob_shadow.h"
#include "engine/graphics/shadow_focus.h"
#include "engine/graphics/spot_light.h"
#include "vehicle/vehicle_controller.h"

namespace trip {

using engine::Vec3;
namespace gfx = engine::graphics;

// Tests a child before its own children, so the first match in that order wins. The root's own
// name is not tested.
engine::GameObject* FindDescendant(engine::GameObject& root, std::string_view name) {
  for (const auto& child : root.Children()) {
    if (child->Name() == name) return child.get();
    if (engine::GameObject* found = FindDescendant(*child, name)) return found;
  }
  return nullptr;
}

vehicle::VehicleLamps& AddTruckLamps(vehicle::VehicleController& truck, engine::GameObject& model,
                                     const truck::TruckModelLayout& lay) {
  auto& lamps = model.AddComponent<vehicle::VehicleLamps>();
  using Role = vehicle::VehicleLamps::Role;
  const std::pair<const char*, Role> named[] = {
      {"Headlamp Left", Role::Head},
      {"Headlamp Right", Role::Head},
      {"Tail Lamp Left", Role::Tail},
      {"Tail Lamp Right", Role::Tail},
      {"Indicator Front Left", Role::IndicatorLeft},
      {"Indicator Rear Left", Role::IndicatorLeft},
      {"Indicator Front Right", Role::IndicatorRight},
      {"Indicator Rear Right", Role::IndicatorRight},
  };
  for (const auto& [name, role] : named)
    if (engine::GameObject* o = FindDescendant(model, name))
      if (auto* r = o->GetComponent<gfx::MeshRenderer>()) lamps.Add(role, *r);
  // Two beams from the headlamps, dipped a little onto the road.
  for (float side : {-1.0f, 1.0f}) {
    auto& beam = model.CreateChild(side < 0 ? "Beam Left" : "Beam Right");
    // A cab 2.5 wide puts the beams at x = -0.95 and 0.95, each 0.3 inside the cab's side.
    beam.SetLocalPosition({side * (lay.cabWidth * 0.5f - 0.3f), 1.22f, lay.frontZ + 0.1f});
    beam.SetLocalRotation(engine::Quat::Euler(5, side * 4, 0));
    auto& spot = beam.AddComponent<gfx::SpotLight>();
    spot.range = 55;
    spot.coneDeg = 26;
    spot.softDeg = 12;
    spot.intensity = 2.2f;
    lamps.AddBeam(spot);
  }
  vehicle::VehicleController* controller = &truck;
  // Reads the truck afresh on each call through a plain pointer, so the controller must outlive
  // the callback's use. Brake input of 0.05 or less does not count as braking.
  lamps.state = [controller] {
    return vehicle::LampsFromDashboard(controller->GetDashboard(), controller->BrakeInput() > 0.05f, engine::time::RealTime());
  };
  truck.Object().AddComponent<gfx::ShadowFocus>();
  gfx::AddBlobShadow(model, {0, 0, (lay.frontZ + lay.rearZ) * 0.5f}, lay.cabWidth + 1.4f, lay.frontZ - lay.rearZ + 1.4f);
  return lamps;
}

}  // namespace trip
