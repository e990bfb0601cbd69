#include "trip/hud_builder.h"

#include "engine/ui/animator.h"
#include "data/picture_library.h"
#include "engine/ui/builders.h"
#include "trip/gear_control.h"
#include "trip/hud_gauges.h"
#include "trip/trip_pictures.h"
#include "vehicle/active_vehicle.h"
#include "vehicle/driving_controls.h"
#include "vehicle/vehicle_controller.h"

namespace trip {

namespace ui = engine::ui;
using engine::Color;
using engine::Vec2;

namespace {

vehicle::DrivingControls* Controls() {
  vehicle::VehicleController* v = vehicle::ActiveVehicle();
  return v ? v->Object().GetComponent<vehicle::DrivingControls>() : nullptr;
}

void PressOnTruck(vehicle::DriveButton button) {
  if (auto* controls = Controls()) controls->Press(button);
}

const Color kDark = Color::Rgb(20, 24, 30, 200);
const Color kAction = Color::Rgb(40, 110, 200);

// A round dial with its needle's sweep as a radial fill and a label under it.
ui::Image& Dial(engine::GameObject& parent, const std::string& name, const std::string& label, Vec2 anchor,
                Vec2 offset, float size) {
  engine::GameObject& face = ui::CreateBox(parent, name, kDark, anchor, offset, {size, size});
  face.GetComponent<ui::Image>()->cornerRadius = size / 2;
  engine::GameObject& needle = ui::CreateBox(face, "Needle", Color::Rgb(255, 120, 30), {0.5f, 0.5f}, {0, 0},
                                             {size * 0.9f, size * 0.9f});
  auto& image = *needle.GetComponent<ui::Image>();
  image.fillMethod = ui::FillMethod::Radial;
  image.cornerRadius = size * 0.45f;
  image.SetFillAmount(0);
  image.raycastTarget = false;
  ui::CreateText(face, "Label", label, size * 0.14f, {0.5f, 1.0f}, {0, 18}, {size, 36});
  return image;
}

HealtPanel::Panel HealthBar(engine::GameObject& parent, const std::string& name, const std::string& label, float y) {
  engine::GameObject& panel = ui::CreateBox(parent, name, kDark, {0.0f, 0.0f}, {250, y}, {420, 56});
  ui::CreateText(panel, "Label", label, 26, {0.0f, 0.5f}, {60, 0}, {110, 50});
  engine::GameObject& bar = ui::CreateBox(panel, "Bar", Color::Rgb(60, 200, 80), {0.0f, 0.5f}, {265, 0}, {280, 30});
  auto& image = *bar.GetComponent<ui::Image>();
  image.fillMethod = ui::FillMethod::Horizontal;
  panel.SetActive(false);
  return {&panel, &image, true};
}

}  // namespace

void BuildHud(engine::GameObject& canvas, GameManager& manager) {
  const TripPictures& pictures = SharedTripPictures();
  engine::GameObject& hud = ui::CreatePanel(canvas, "Hud", Color::Clear());
  hud.GetComponent<ui::Image>()->raycastTarget = false;

  // Timer and health bars.
  manager.indicator.countDown = &ui::CreateText(hud, "CountDown", "0:0", 56, {0.5f, 0.0f}, {0, 50}, {260, 80});
  manager.indicator.countDown->bold = true;
  auto& health = manager.panelManager.healtPanel;
  health.TruckHealtPanel = HealthBar(hud, "TruckHealt", "Truck", 50);
  health.trailerHealtPanel = HealthBar(hud, "TrailerHealt", "Trailer", 115);

  // Gauges.
  auto& gauges = hud.AddComponent<HudGauges>();
  gauges.speedNeedle = &Dial(hud, "Speedometer", "km/h", {0.5f, 1.0f}, {-220, -150}, 200);
  gauges.speedText = &ui::CreateText(*hud.Find("Speedometer"), "Speed", "0", 48, {0.5f, 0.5f}, {0, 0}, {160, 60});
  gauges.rpmNeedle = &Dial(hud, "Tachometer", "rpm", {0.5f, 1.0f}, {20, -150}, 200);
  gauges.fuelNeedle = &Dial(hud, "FuelGauge", "fuel", {0.5f, 1.0f}, {-400, -110}, 120);
  gauges.heatNeedle = &Dial(hud, "HeatGauge", "heat", {0.5f, 1.0f}, {200, -110}, 120);
  gauges.fuelLamp = ui::CreateBox(hud, "FuelLamp", HudGauges::kLampOff, {0.5f, 0.0f}, {-175, 50}, {60, 60})
                        .GetComponent<ui::Image>();
  gauges.fuelLamp->sprite = data::Icon("fuel").get();
  gauges.fuelLamp->raycastTarget = false;

  // Minimap slot (the world builder puts the map and the truck icon in it).
  ui::CreateBox(hud, "MiniMap", kDark, {1.0f, 0.0f}, {-190, 190}, {340, 340});

  // Lamps.
  auto& left = *ui::CreateBox(hud, "LeftLamp", Color::White(), {0.5f, 1.0f}, {-400, -230}, {56, 56}).GetComponent<ui::Image>();
  auto& right = *ui::CreateBox(hud, "RightLamp", Color::White(), {0.5f, 1.0f}, {200, -230}, {56, 56}).GetComponent<ui::Image>();
  auto& indicator = manager.indicator;
  indicator.left = &left;
  indicator.right = &right;
  indicator.leftOrarnge = &pictures.leftOrarnge;
  indicator.rightOrarnge = &pictures.rightOrarnge;
  indicator.leftBlue = &pictures.leftBlue;
  indicator.rightBlue = &pictures.rightBlue;
  left.sprite = indicator.leftBlue;
  right.sprite = indicator.rightBlue;
  ui::CreateButton(hud, "LeftIndicatorButton", "<", {0.5f, 1.0f}, {-400, -310}, {80, 70},
                   [] { PressOnTruck(vehicle::DriveButton::LeftIndicator); });
  ui::CreateButton(hud, "HazardButton", "!", {0.5f, 1.0f}, {-100, -310}, {80, 70},
                   [] { PressOnTruck(vehicle::DriveButton::Hazard); });
  ui::CreateButton(hud, "RightIndicatorButton", ">", {0.5f, 1.0f}, {200, -310}, {80, 70},
                   [] { PressOnTruck(vehicle::DriveButton::RightIndicator); });

  // Engine button and gear lever.
  ui::Button& engineButton = ui::CreateButton(hud, "EngineButton", "", {1.0f, 1.0f}, {-440, -90}, {110, 110},
                                              [] { PressOnTruck(vehicle::DriveButton::Engine); }, Color::White());
  manager.startStop.Image = engineButton.Object().GetComponent<ui::Image>();
  manager.startStop.startSprite = &pictures.startSprite;
  manager.startStop.stopSprite = &pictures.stopSprite;
  manager.startStop.Start();
  ui::Button& lever = ui::CreateButton(hud, "GearLever", "R/D", {1.0f, 1.0f}, {-560, -110}, {100, 170});
  auto& gear = lever.Object().AddComponent<GearControl>();
  auto& leverAnimation = lever.Object().AddComponent<ui::Animator>();
  leverAnimation.AddTrigger("Start", {ui::Motion::ScaleIn, 0.15f});
  gear.animator = &leverAnimation;
  lever.onClick.AddListener([&gear] { gear.ChangeGear(); });

  // Touch pedals and steering: a press holds the pedal until the other one is pressed.
  ui::CreateButton(hud, "GasPedal", "GAS", {1.0f, 1.0f}, {-130, -140}, {150, 220}, [] {
    if (auto* c = Controls()) { c->Touch().gas = c->Touch().gas > 0 ? 0.0f : 1.0f; c->Touch().brake = 0; }
  }, Color::Rgb(60, 60, 60));
  ui::CreateButton(hud, "BrakePedal", "BRAKE", {1.0f, 1.0f}, {-300, -120}, {150, 180}, [] {
    if (auto* c = Controls()) { c->Touch().brake = c->Touch().brake > 0 ? 0.0f : 1.0f; c->Touch().gas = 0; }
  }, Color::Rgb(60, 60, 60));
  ui::CreateButton(hud, "SteerLeft", "<<", {0.0f, 1.0f}, {120, -130}, {170, 170}, [] {
    if (auto* c = Controls()) { c->Touch().left = !c->Touch().left; c->Touch().right = false; }
  }, Color::Rgb(60, 60, 60));
  ui::CreateButton(hud, "SteerRight", ">>", {0.0f, 1.0f}, {320, -130}, {170, 170}, [] {
    if (auto* c = Controls()) { c->Touch().right = !c->Touch().right; c->Touch().left = false; }
  }, Color::Rgb(60, 60, 60));

  // Trip actions.
  auto& order = manager.orderUI;
  order.attachButton = &ui::CreateButton(hud, "AttachButton", "ATTACH", {0.5f, 0.5f}, {0, 120}, {300, 100},
                                         [&manager] { manager.TrailerAttach(); }, kAction).Object();
  order.attachButton->SetActive(false);
  manager.panelManager.deliveryButton =
      &ui::CreateButton(hud, "DeliveryButton", "DELIVER", {0.5f, 0.5f}, {0, 120}, {300, 100},
                        [&manager] { manager.ShowDeliveryPanel(); }, kAction).Object();
  manager.panelManager.deliveryButton->SetActive(false);
  order.skipButton = &ui::CreateButton(hud, "SkipButton", "SKIP", {1.0f, 0.5f}, {-150, 0}, {220, 90},
                                       [&manager] { manager.DeliverySkip(); }, kAction).Object();
  order.skipButton->SetActive(false);
  order.CameraChangeButton = &ui::CreateButton(hud, "CameraButton", "CAM", {1.0f, 0.0f}, {-430, 60}, {110, 80},
                                               [] { PressOnTruck(vehicle::DriveButton::Camera); });
  ui::CreateButton(hud, "PauseButton", "II", {0.0f, 0.0f}, {60, 220}, {90, 80}, [&manager] { manager.Pause(); });
  ui::CreateButton(hud, "BigMapButton", "MAP", {1.0f, 0.0f}, {-560, 60}, {110, 80},
                   [&manager] { manager.ShowBigMap(); });

  // Refuel display.
  order.fuelLoading = &ui::CreateBox(hud, "FuelLoading", kDark, {0.5f, 0.5f}, {0, -200}, {420, 70});
  ui::CreateText(*order.fuelLoading, "Label", "Refuelling", 26, {0.0f, 0.5f}, {80, 0}, {150, 50});
  engine::GameObject& fuelBar = ui::CreateBox(*order.fuelLoading, "Fill", Color::Rgb(250, 190, 40), {0.0f, 0.5f},
                                              {290, 0}, {230, 30});
  order.fuelImage = fuelBar.GetComponent<ui::Image>();
  order.fuelImage->fillMethod = ui::FillMethod::Horizontal;
  order.fuelLoading->SetActive(false);
}

}  // namespace trip
