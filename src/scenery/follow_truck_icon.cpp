#include "scenery/follow_truck_icon.h"

#include "engine/core/game_object.h"
#include "vehicle/active_vehicle.h"
#include "vehicle/vehicle_controller.h"

namespace scenery {

void FollowTruckIcon::OnStarted() {
  Truck = vehicle::ActiveVehicle();
  Follow();
}

void FollowTruckIcon::Follow() {
  // A truck that has left the scene is no longer followed.
  if (Truck && Truck->Object().IsDestroyed()) Truck = nullptr;
  // A truck made after the icon started (the trip makes it on its first
  // frame) is picked up when it becomes the active vehicle.
  if (!Truck) Truck = vehicle::ActiveVehicle();
  if (Truck) Object().SetPosition(Truck->Object().Position());
}

void FollowTruckIcon::OnUpdate() { Follow(); }
// Again after the frame's movement, so the map camera riding on the icon
// never lags the truck by a frame.
void FollowTruckIcon::OnLateUpdate() { Follow(); }

}  // namespace scenery
