// Which keys and game controller inputs drive the truck: one table of
// bindings. A key-binding setting edits a copy and puts it in with
// SetDriveBindings; every driving scene reads the current one.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/device/input.h"

namespace vehicle {

enum class DriveAction {
  Accelerate,    // held
  BrakeReverse,  // held: brakes, and reverses once stopped
  SteerLeft,     // held
  SteerRight,    // held
  Handbrake,     // held
  Engine,
  Lights,
  Horn,  // held
  LeftIndicator,
  RightIndicator,
  Hazard,
  Camera,
  Gear,
  TripAction,  // presses the trip's ATTACH or DELIVER button while it is shown
  BigMap,      // presses the trip's MAP button, or closes the big map
  Count
};

struct DriveBinding {
  DriveAction action;
  const char* name;           // as settings show it
  std::vector<std::string> keys;  // key names as printed on the keys ("W", "Up", "Space")
  std::optional<engine::device::PadButton> padButton;
  // A controller axis: a stick's half (SteerLeft takes the stick's left
  // half) or a trigger.
  std::optional<engine::device::PadAxis> padAxis;
};

using DriveBindings = std::vector<DriveBinding>;

const DriveBindings& DefaultDriveBindings();
const DriveBindings& CurrentDriveBindings();
void SetDriveBindings(DriveBindings bindings);
// The binding of one action in the current table.
const DriveBinding& BindingOf(DriveAction action);

}  // namespace vehicle
