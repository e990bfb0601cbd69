// The trip HUD's on-screen driving controls: GAS, BRAKE and the steering
// buttons act while held (by the mouse or any finger), the steering wheel of
// wheel mode, the handbrake and horn (held) and the lights (a press). The
// HUD's HeldControlsLink hands what they hold to the truck every frame, and
// presses the ATTACH or DELIVER button shown when its key is pressed.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/component.h"

namespace engine::ui {
class DragWheel;
class HoldButton;
}  // namespace engine::ui

namespace trip {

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

  void OnUpdate() override;

 private:
  void PressTripAction();
  std::optional<uint32_t> keyPresses_;  // none until first seen
  bool padHeld_ = false;
};

// Adds the controls to the HUD object `hud`.
void BuildHeldControls(engine::GameObject& hud);

}  // namespace trip
