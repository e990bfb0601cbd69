// The keyboard's driving keys through the driving bindings. The keys held
// are set by name as the platform sees them go down and up ("W", "Space").
#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <string_view>

#include "vehicle/drive_bindings.h"
#include "vehicle/drive_input.h"

namespace vehicle {

// The dashboard button an action presses, if it is one.
bool ButtonOfAction(DriveAction action, DriveButton& button);

class KeyboardDriveInput final : public DriveInputSource {
 public:
  void SetKey(std::string_view name, bool down);
  void ReleaseAll() { down_.clear(); }
  // Full throttle, brake or lock (-1, 0, 1): the driving controls ramp them.
  DriveInput Read() const override;

 private:
  bool Down(DriveAction action) const;
  std::set<std::string, std::less<>> down_;
};

// What the platform's keyboard holds now (the keys of the current bindings).
DriveInput ReadPlatformKeyboard();
// How many times the platform's keys of an action went down since the start.
uint32_t PlatformKeyPresses(DriveAction action);
// What the platform's first game controller holds now.
DriveInput ReadPlatformController();

}  // namespace vehicle
