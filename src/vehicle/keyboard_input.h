// The keyboard's driving keys. The platform passes key names as it sees them
// go down and up: "W" "A" "S" "D", "Up" "Down" "Left" "Right", "Space" and
// letters for the buttons (see kKeyboardButtons).
#pragma once

#include <set>
#include <string>
#include <string_view>
#include <utility>

#include "vehicle/drive_input.h"

namespace vehicle {

inline constexpr std::pair<const char*, DriveButton> kKeyboardButtons[] = {
    {"I", DriveButton::Engine},         {"L", DriveButton::Lights},         {"H", DriveButton::Horn},
    {"Q", DriveButton::LeftIndicator},  {"E", DriveButton::RightIndicator}, {"X", DriveButton::Hazard},
    {"C", DriveButton::Camera},         {"G", DriveButton::Gear},
};

class KeyboardDriveInput final : public DriveInputSource {
 public:
  void SetKey(std::string_view name, bool down);
  void ReleaseAll() { down_.clear(); }
  DriveInput Read() const override;

 private:
  bool Down(const char* name) const { return down_.count(name) > 0; }
  std::set<std::string, std::less<>> down_;
};

}  // namespace vehicle
