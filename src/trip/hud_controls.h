// The trip HUD's on-screen driving controls: GAS, BRAKE and the steering
// buttons act while held (by the mouse or any finger), the steering wheel of
// wheel mode, the handbrake and horn (held) and the lights (a press). The
// HUD's HeldControlsLink hands what they hold to the truck every frame, and
// presses the button a key stands for: the ATTACH or DELIVER button shown,
// MAP (or the big map's close), and the delivery choices on 1, 2 and 3.
// A mouse has one pointer, so it cannot hold GAS and a steer button at once:
// a double click on GAS with the mouse starts the truck's cruise, which
// holds the speed GAS is let go at while the mouse steers (GAS then reads
// CRUISE and the speed; BRAKE ends it).
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/component.h"

namespace engine::ui {
class Button;
class DragWheel;
class HoldButton;
}  // namespace engine::ui

namespace vehicle {
enum class DriveAction;
class DrivingControls;
}  // namespace vehicle

namespace trip {

// Counts the presses of a driving action: a key counts every time it went
// down (a tap within a frame too), the controller's button when first held.
class ActionPresses {
 public:
  // Whether the action was pressed since the last call (never on the first).
  bool Pressed(vehicle::DriveAction action);

 private:
  std::optional<uint32_t> keyPresses_;  // none until first seen
  bool padHeld_ = false;
};

class HeldControlsLink : public engine::Component {
 public:
  engine::ui::HoldButton* gas = nullptr;
  engine::ui::HoldButton* brake = nullptr;
  engine::ui::HoldButton* left = nullptr;
  engine::ui::HoldButton* right = nullptr;
  engine::ui::HoldButton* handbrake = nullptr;
  engine::ui::HoldButton* horn = nullptr;
  engine::ui::DragWheel* wheel = nullptr;
  // The HUD's action buttons (by name) the TripAction key presses while shown.
  std::vector<std::string> actions{"AttachButton", "DeliveryButton", "SkipButton"};
  // MAP on the HUD and the big map's close button.
  engine::ui::Button* bigMap = nullptr;
  engine::ui::Button* bigMapClose = nullptr;
  // The delivery choice panel and its choices, pressed by 1, 2 and 3.
  engine::GameObject* choicePanel = nullptr;
  std::array<engine::ui::Button*, 3> choices{};

  void OnUpdate() override;
  // GAS pressed (true) or let go: a second click of the mouse soon after a
  // short first one starts the cruise.
  void GasHeld(bool held);
  // Hands what the buttons hold to the truck: every frame, and at once when a
  // button is pressed or let go, so the truck's next physics step (which runs
  // before this frame's updates) already sees it.
  void HandOver();

 private:
  void PressTripAction();
  void PressBigMap();
  void PressChoice();
  void ShowCruise(const vehicle::DrivingControls& controls);
  ActionPresses tripAction_;
  ActionPresses bigMapAction_;
  std::array<std::optional<uint32_t>, 3> choiceKeys_{};  // presses of 1, 2, 3 so far
  // GAS double-clicked with the mouse: real times of its last press and release.
  double gasPressedAt_ = -1, gasReleasedAt_ = -1;
  bool labelCruise_ = false;   // GAS reads CRUISE
  bool colourCruise_ = false;  // GAS has the cruise's colour
  int shownCruiseKmh_ = -1;
};

// Adds the controls to the HUD object `hud`.
void BuildHeldControls(engine::GameObject& hud);

}  // namespace trip
