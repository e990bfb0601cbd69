/*
 * Switches all added lamps together, following the callback if set and otherwise the active
 * vehicle's lights. The wish is read every late update, but the lamps are touched only when it
 * changes or one was added.
 */
#include "scenery/street_lights.h"

#include "vehicle/active_vehicle.h"
#include "vehicle/vehicle_controller.h"

namespace scenery {

namespace {
const engine::Color kLitHead = engine::Color::Rgb(255, 226, 160);
}

void StreetLights::Add(engine::graphics::MeshRenderer& head, engine::GameObject& pool) {
  // The head's present colour is what switching off restores, so add a lamp while its head is
  // dark.
  lamps_.push_back({&head, &pool, head.material.color});
  // Makes the next Apply run even if the state is unchanged, so the new lamp takes it on.
  applied_ = false;
}

void StreetLights::Apply(bool on) {
  if (applied_ && on == on_) return;
  on_ = on;
  applied_ = true;
  for (Lamp& l : lamps_) {
    l.head->material.unlit = on;
    l.head->material.color = on ? kLitHead : l.dark;
    l.pool->SetActive(on);
  }
}

bool StreetLights::Wanted() const {
  if (lit) return lit();
  vehicle::VehicleController* v = vehicle::ActiveVehicle();
  return v && v->GetDashboard().Lights();
}

void StreetLights::OnEnabled() { Apply(Wanted()); }

void StreetLights::OnLateUpdate() { Apply(Wanted()); }

}  // namespace scenery
