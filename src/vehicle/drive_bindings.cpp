/*
 * Holds the driving bindings in one process-wide table that starts as a copy of the defaults and
 * is replaced whole. A binding's index is its action's number, so a new table is checked for size
 * and order before it is moved in, and lookup by action needs no search.
 */
#include "vehicle/drive_bindings.h"

#include <stdexcept>

namespace vehicle {
namespace {

using engine::device::PadAxis;
using engine::device::PadButton;

DriveBindings& Current() {
  static DriveBindings bindings = DefaultDriveBindings();
  return bindings;
}

}  // namespace

const DriveBindings& DefaultDriveBindings() {
  // Entries must stand in DriveAction order: a copy of this table is edited in place and passed to
  // SetDriveBindings, which throws on any other order.
  static const DriveBindings defaults = {
      {DriveAction::Accelerate, "Accelerate", {"W", "Up"}, std::nullopt, PadAxis::RightTrigger},
      {DriveAction::BrakeReverse, "Brake / reverse", {"S", "Down"}, std::nullopt, PadAxis::LeftTrigger},
      {DriveAction::SteerLeft, "Steer left", {"A", "Left"}, std::nullopt, PadAxis::LeftX},
      {DriveAction::SteerRight, "Steer right", {"D", "Right"}, std::nullopt, PadAxis::LeftX},
      {DriveAction::Handbrake, "Handbrake", {"Space"}, PadButton::South, std::nullopt},
      {DriveAction::Engine, "Engine", {"I"}, PadButton::Start, std::nullopt},
      {DriveAction::Lights, "Lights", {"L"}, PadButton::DpadUp, std::nullopt},
      {DriveAction::Horn, "Horn", {"H"}, PadButton::West, std::nullopt},
      {DriveAction::LeftIndicator, "Left indicator", {"Q"}, PadButton::DpadLeft, std::nullopt},
      {DriveAction::RightIndicator, "Right indicator", {"E"}, PadButton::DpadRight, std::nullopt},
      {DriveAction::Hazard, "Hazard lights", {"X"}, PadButton::DpadDown, std::nullopt},
      {DriveAction::Camera, "Camera", {"C"}, PadButton::North, std::nullopt},
      {DriveAction::Gear, "Gear (reverse / first)", {"G"}, PadButton::East, std::nullopt},
      {DriveAction::TripAction, "Attach / deliver", {"Return", "Keypad Enter"}, PadButton::RightShoulder, std::nullopt},
      {DriveAction::BigMap, "Map", {"M"}, PadButton::Back, std::nullopt},
  };
  return defaults;
}

const DriveBindings& CurrentDriveBindings() { return Current(); }

void SetDriveBindings(DriveBindings bindings) {
  // Every action keeps exactly one binding, in order, so lookups stay cheap.
  if (bindings.size() != size_t(DriveAction::Count))
    throw std::invalid_argument("the driving bindings need one entry per action");
  // With SteerLeft and SteerRight swapped this throws at i = 2, while the current table is still
  // untouched.
  for (size_t i = 0; i < bindings.size(); ++i)
    if (bindings[i].action != DriveAction(i)) throw std::invalid_argument("the driving bindings are out of order");
  // The move frees the old elements, so a reference got earlier from BindingOf dangles after this;
  // look bindings up again instead of keeping them.
  Current() = std::move(bindings);
}

const DriveBinding& BindingOf(DriveAction action) { return Current().at(size_t(action)); }

}  // namespace vehicle
