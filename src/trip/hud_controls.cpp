/*
 * Turns held buttons, the dragged wheel and a few keys into what the truck and the trip receive.
 * Each frame OnUpdate first handles the keys for the trip action, the map and the choices, which
 * need no truck, then brings the cruise display and steering mode up to date, and last lets
 * HandOver write the controls' state to the truck's TouchControls. The buttons' onHeld events lead
 * to HandOver too, so a change need not wait for the next frame. BuildHeldControls creates the
 * widgets and stores them in the HeldControlsLink.
 */
#include "trip/hud_controls.h"

#include <fmt/format.h>

#include <cmath>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/device/input.h"
#include "engine/ui/builders.h"
#include "engine/ui/button.h"
#include "engine/ui/event_system.h"
#include "engine/ui/drag_wheel.h"
#include "engine/ui/hold_button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "trip/game_manager.h"
#include "trip/trip_state.h"
#include "vehicle/active_vehicle.h"
#include "vehicle/drive_bindings.h"
#include "vehicle/driving_controls.h"
#include "vehicle/keyboard_input.h"
#include "vehicle/vehicle_controller.h"

namespace trip {

namespace ui = engine::ui;
using engine::Color;
using engine::Vec2;

namespace {

const Color kControl = Color::Rgb(60, 60, 60);
const Color kCruising = Color::Rgb(36, 112, 64);
// Two clicks on GAS no further apart than this make a double click.
constexpr double kDoubleClickSeconds = 0.4;

vehicle::DrivingControls* Controls() {
  vehicle::VehicleController* v = vehicle::ActiveVehicle();
  return v ? v->Object().GetComponent<vehicle::DrivingControls>() : nullptr;
}

ui::HoldButton& Held(engine::GameObject& parent, const std::string& name, const std::string& label, Vec2 anchor,
                     Vec2 offset, Vec2 size) {
  return ui::CreateHoldButton(parent, name, label, anchor, offset, size, kControl);
}

// OnUpdate comes through here each frame, so SetActive is called only on a change.
void SetShown(ui::HoldButton* b, bool shown) {
  if (b && b->Object().ActiveSelf() != shown) b->Object().SetActive(shown);
}

bool Shown(ui::Button* b) { return b && b->Object().ActiveInHierarchy() && b->Pressable(); }

// The NEXT button of the trip tutorial box that waits for it, if one does.
ui::Button* WaitingTutorialNext() {
  GameManager* manager = GameManager::Instance();
  if (!manager) return nullptr;
  const auto& boxes = manager->learings;
  // The boxes are tried in this order; a hidden one, or one without a usable Box/Next, is passed
  // over.
  for (engine::GameObject* box : {boxes.Start, boxes.Mid, boxes.Finmish}) {
    engine::GameObject* next = box && box->ActiveInHierarchy() ? box->Find("Box/Next") : nullptr;
    ui::Button* button = next ? next->GetComponent<ui::Button>() : nullptr;
    if (Shown(button)) return button;
  }
  return nullptr;
}

}  // namespace

// Compares the key's press count with the last one seen: 4 then 5 is a press, 5 again is not. The
// first call only records the count, so earlier key presses are not taken up. Call it every frame,
// or a press made meanwhile shows up late; the pad button needs that too, being judged by held now
// and not held before.
bool ActionPresses::Pressed(vehicle::DriveAction action) {
  const vehicle::DriveBinding& b = vehicle::BindingOf(action);
  const auto& input = engine::device::Input::Get();
  uint32_t presses = vehicle::PlatformKeyPresses(action);
  bool padHeld = b.padButton && input.PadHeld(*b.padButton);
  bool pressed = (keyPresses_ && presses != *keyPresses_) || (padHeld && !padHeld_);
  keyPresses_ = presses;
  padHeld_ = padHeld;
  return pressed;
}


void HeldControlsLink::PressTripAction() {
  if (!tripAction_.Pressed(vehicle::DriveAction::TripAction)) return;
  // A tutorial box waiting for NEXT is read first: the key goes on with it,
  // so a player on the keyboard alone is never left needing the mouse.
  if (ui::Button* next = WaitingTutorialNext()) {
    next->Press();
    return;
  }
  // The first pressable button in the list takes the key, so one press does one thing.
  for (const std::string& name : actions)
    if (auto* o = Object().Find(name); o && o->GetComponent<ui::Button>() && o->GetComponent<ui::Button>()->Pressable()) {
      ui::Button* button = o->GetComponent<ui::Button>();
      button->Press();
      return;
    }
}

void HeldControlsLink::PressBigMap() {
  if (!bigMapAction_.Pressed(vehicle::DriveAction::BigMap)) return;
  // The close button is tried first, so the same key opens and closes the map.
  if (Shown(bigMapClose)) {
    bigMapClose->Press();
    return;
  }
  // MAP is open to a click only while driving: the pause, delivery, failure
  // and result panels cover it.
  GameManager* manager = GameManager::Instance();
  TripState state = manager ? manager->State() : TripState::Created;
  bool driving = state == TripState::Running || state == TripState::Coupled || state == TripState::Parking;
  if (driving && Shown(bigMap)) bigMap->Press();
}

void HeldControlsLink::PressChoice() {
  const auto& input = engine::device::Input::Get();
  GameManager* manager = GameManager::Instance();
  bool open = choicePanel && choicePanel->ActiveInHierarchy() && manager && manager->State() != TripState::Paused;
  ui::Button* press = nullptr;
  for (size_t i = 0; i < choices.size(); ++i) {
    std::string digit = std::to_string(i + 1);
    uint32_t presses = input.PressCount(digit) + input.PressCount("Keypad " + digit);
    if (open && choiceKeys_[i] && presses != *choiceKeys_[i] && !press && Shown(choices[i])) press = choices[i];
    // Counts are kept up even while the panel is closed, so a digit typed earlier does not choose
    // once it opens.
    choiceKeys_[i] = presses;
  }
  // Pressed after the loop, when every digit's count is up to date and whatever the choice sets
  // off cannot disturb the walk over choices.
  if (press) press->Press();
}

void HeldControlsLink::GasHeld(bool held) {
  double now = engine::Engine::Current().Time().realTime;
  bool mouse = gas && gas->LastPointer() == ui::EventSystem::kMouse;
  vehicle::DrivingControls* controls = Controls();
  HandOver();  // BRAKE let go in the same frame no longer counts against the cruise
  // Both times still belong to the previous click here. Pressed at 10.00, let go at 10.10 and
  // pressed again at 10.35 gives 0.25 and 0.10, both within 0.4, so the cruise comes on. A pointer
  // other than the mouse stores -1, which the >= 0 test rejects.
  if (held && mouse && controls && !controls->Cruising() && gasReleasedAt_ >= 0 &&
      now - gasReleasedAt_ <= kDoubleClickSeconds && gasReleasedAt_ - gasPressedAt_ <= kDoubleClickSeconds)
    controls->SetCruise(true);
  (held ? gasPressedAt_ : gasReleasedAt_) = mouse ? now : -1;
}

void HeldControlsLink::ShowCruise(const vehicle::DrivingControls& controls) {
  if (!gas) return;
  bool cruising = controls.Cruising();
  int kmh = int(std::lround(controls.CruiseKmh()));
  // The label is rewritten only when the mode or the rounded speed changes. The colour has its own
  // flag, as it may lag behind the label while the button is held.
  if (cruising != labelCruise_ || (cruising && kmh != shownCruiseKmh_)) {
    engine::GameObject* text = gas->Object().Find("Text");
    if (auto* label = text ? text->GetComponent<ui::Text>() : nullptr)
      label->SetValue(cruising ? fmt::format("<size=30>CRUISE</size>\n{}", kmh) : "GAS");
    labelCruise_ = cruising;
    shownCruiseKmh_ = kmh;
  }
  // A held button shows itself held; its own colour comes back once let go.
  if (gas->Held() || cruising == colourCruise_) return;
  if (auto* image = gas->Object().GetComponent<ui::Image>()) image->color = cruising ? kCruising : kControl;
  colourCruise_ = cruising;
}

void HeldControlsLink::OnUpdate() {
  PressTripAction();
  PressBigMap();
  PressChoice();
  vehicle::DrivingControls* controls = Controls();
  if (!controls) return;
  // A tutorial box that waits for NEXT takes the player's eyes off the road:
  // the cruise does not drive on unwatched.
  if (controls->Cruising() && WaitingTutorialNext()) controls->SetCruise(false);
  ShowCruise(*controls);
  // The wheel and the two steering buttons replace each other according to the control mode.
  bool wheelMode = controls->GetMobileControlMode() == vehicle::MobileControlMode::SteeringWheel;
  if (wheel && wheel->Object().ActiveSelf() != wheelMode) wheel->Object().SetActive(wheelMode);
  SetShown(left, !wheelMode);
  SetShown(right, !wheelMode);
  HandOver();
}

// Overwrites each touch field from its widget. A control hidden while held counts as let go, so a
// change of steering mode cannot leave a steering button on.
void HeldControlsLink::HandOver() {
  vehicle::DrivingControls* controls = Controls();
  if (!controls) return;
  auto held = [](ui::HoldButton* b) { return b && b->Object().ActiveInHierarchy() && b->Held(); };
  vehicle::TouchControls& t = controls->Touch();
  t.gas = held(gas);
  t.brake = held(brake);
  t.left = held(left);
  t.right = held(right);
  t.handbrake = held(handbrake);
  t.horn = held(horn);
  t.wheelDegrees = wheel && wheel->Object().ActiveInHierarchy() ? wheel->Degrees() : 0;
}

void BuildHeldControls(engine::GameObject& hud) {
  // The listeners below refer to this component, so it has to stay on the HUD as long as the
  // buttons do.
  auto& link = hud.AddComponent<HeldControlsLink>();
  link.gas = &Held(hud, "GasPedal", "GAS", {1.0f, 1.0f}, {-130, -140}, {150, 220});
  // GAS has its own listener because it also watches for the double click; GasHeld calls HandOver
  // itself.
  link.gas->onHeld.AddListener([&link](bool held) { link.GasHeld(held); });
  link.brake = &Held(hud, "BrakePedal", "BRAKE", {1.0f, 1.0f}, {-290, -120}, {150, 180});
  link.left = &Held(hud, "SteerLeft", "<<", {0.0f, 1.0f}, {120, -130}, {170, 170});
  link.right = &Held(hud, "SteerRight", ">>", {0.0f, 1.0f}, {320, -130}, {170, 170});
  link.handbrake = &Held(hud, "HandbrakeButton", "HANDBRAKE", {1.0f, 1.0f}, {-130, -380}, {320, 80});
  link.horn = &Held(hud, "HornButton", "HORN", {0.0f, 1.0f}, {120, -520}, {170, 80});
  for (ui::HoldButton* b : {link.brake, link.left, link.right, link.handbrake, link.horn})
    b->onHeld.AddListener([&link](bool) { link.HandOver(); });
  ui::CreateButton(hud, "LightsButton", "LIGHTS", {0.0f, 1.0f}, {320, -520}, {170, 80}, [] {
    if (auto* c = Controls()) c->Press(vehicle::DriveButton::Lights);
  }, kControl);

  // Wheel mode: a wheel dragged round its centre, one and a half turns to full lock.
  engine::GameObject& wheel = ui::CreateBox(hud, "SteeringWheel", Color::Rgb(50, 50, 56, 220), {0.0f, 1.0f},
                                            {100, -100}, {380, 380});
  wheel.GetComponent<ui::Image>()->cornerRadius = 190;
  engine::GameObject& hub = ui::CreateBox(wheel, "Hub", Color::Rgb(90, 90, 100), {0.5f, 0.5f}, {0, 0}, {120, 120});
  hub.GetComponent<ui::Image>()->cornerRadius = 60;
  hub.GetComponent<ui::Image>()->raycastTarget = false;
  engine::GameObject& knob = ui::CreateBox(wheel, "Knob", Color::Rgb(255, 150, 40), {0.5f, 0.5f}, {0, 0}, {56, 56});
  knob.GetComponent<ui::Image>()->cornerRadius = 28;
  knob.GetComponent<ui::Image>()->raycastTarget = false;
  link.wheel = &wheel.AddComponent<ui::DragWheel>();
  link.wheel->lockDegrees = vehicle::kWheelLockDegrees;
  // Starts hidden, with the steering buttons shown; OnUpdate swaps them when the truck's control
  // mode asks for the wheel.
  wheel.SetActive(false);
}

}  // namespace trip
