/*
 * Lays out the driving HUD and wires each part to what feeds or answers it. BuildHud creates the
 * widgets under one clear panel, stores pointers to those that change in the GameManager and
 * HudGauges, and gives the buttons callbacks. Buttons for the truck go through PressOnTruck to the
 * active vehicle's DrivingControls; trip buttons call the manager directly. Order matters in
 * places: a dial exists before its figure is added by name, and BuildHeldControls runs before the
 * map button is handed to its HeldControlsLink. Callbacks hold the manager by reference, so it
 * must outlive the HUD.
 */
#include "trip/hud_builder.h"

#include "engine/ui/animator.h"
#include "data/picture_library.h"
#include "engine/ui/key_focus.h"
#include "engine/ui/panel_keys.h"
#include "engine/ui/builders.h"
#include "trip/gear_control.h"
#include "trip/hud_controls.h"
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

// Null when no vehicle is active or it has no DrivingControls.
vehicle::DrivingControls* Controls() {
  vehicle::VehicleController* v = vehicle::ActiveVehicle();
  return v ? v->Object().GetComponent<vehicle::DrivingControls>() : nullptr;
}

// The truck is looked up at each press, so a button built before the truck exists works later;
// with no truck the press is dropped.
void PressOnTruck(vehicle::DriveButton button) {
  if (auto* controls = Controls()) controls->Press(button);
}

const Color kDark = Color::Rgb(20, 24, 30, 200);
const Color kAction = Color::Rgb(40, 110, 200);

// A round dial: scale marks round the rim, a needle of dots from the hub and
// a label under it.
DialNeedle Dial(engine::GameObject& parent, const std::string& name, const std::string& label, Vec2 anchor,
                Vec2 offset, float size) {
  engine::GameObject& face = ui::CreateBox(parent, name, kDark, anchor, offset, {size, size});
  // Half the side as corner radius makes the square a disc; the marks and dots below do the same.
  face.GetComponent<ui::Image>()->cornerRadius = size / 2;
  engine::GameObject& marks = ui::CreateBox(face, "Marks", Color::Clear(), {0.5f, 0.5f}, {0, 0}, {size, size});
  marks.GetComponent<ui::Image>()->raycastTarget = false;
  // Eleven marks, with larger ones at 0, 5 and 10: on a dial of 200 those are 14 wide and the
  // others 8, placed for a radius of 84.
  for (int i = 0; i <= 10; ++i) {
    float mark = i % 5 == 0 ? size * 0.07f : size * 0.04f;
    auto& tick = ui::CreateBox(marks, "Mark" + std::to_string(i), Color::Rgb(220, 225, 235), {0.5f, 0.5f},
                               DialNeedle::At(float(i) / 10, size * 0.42f), {mark, mark});
    tick.GetComponent<ui::Image>()->cornerRadius = mark / 2;
    tick.GetComponent<ui::Image>()->raycastTarget = false;
  }
  DialNeedle needle;
  needle.length = size * 0.36f;
  engine::GameObject& hand = ui::CreateBox(face, "Needle", Color::Clear(), {0.5f, 0.5f}, {0, 0}, {size, size});
  hand.GetComponent<ui::Image>()->raycastTarget = false;
  // The dots shrink by index: 15, 14, 13 and so on at size 200, so kDots has to stay below 16 for
  // each to have a size. They are created piled on the hub, and Point(0) then sets the needle to
  // the start of the scale.
  for (int i = 0; i < DialNeedle::kDots; ++i) {
    float dot = size * (0.075f - 0.005f * float(i));
    auto& part = ui::CreateBox(hand, "Dot" + std::to_string(i), Color::Rgb(255, 120, 30), {0.5f, 0.5f}, {0, 0},
                               {dot, dot});
    part.GetComponent<ui::Image>()->cornerRadius = dot / 2;
    part.GetComponent<ui::Image>()->raycastTarget = false;
    needle.dots[size_t(i)] = part.GetComponent<ui::RectTransform>();
  }
  needle.Point(0);
  ui::CreateText(face, "Label", label, 28, {0.5f, 1.0f}, {0, 38}, {size, 36});
  return needle;
}

// A health bar with its label and figure, shown all the time.
HealtPanel::Panel HealthBar(engine::GameObject& parent, const std::string& name, const std::string& label, float y,
                            ui::Text*& value) {
  engine::GameObject& panel = ui::CreateBox(parent, name, kDark, {0.0f, 0.0f}, {250, y}, {440, 58});
  ui::CreateText(panel, "Label", label, 28, {0.0f, 0.5f}, {16, 0}, {140, 50}).bold = true;
  // Track and bar cover the same rectangle, so the dark red shows where the bar's fill has shrunk.
  engine::GameObject& track = ui::CreateBox(panel, "Track", Color::Rgb(70, 30, 30), {0.0f, 0.5f}, {166, 0}, {170, 28});
  track.GetComponent<ui::Image>()->raycastTarget = false;
  engine::GameObject& bar = ui::CreateBox(panel, "Bar", Color::Rgb(60, 200, 80), {0.0f, 0.5f}, {166, 0}, {170, 28});
  auto& image = *bar.GetComponent<ui::Image>();
  image.fillMethod = ui::FillMethod::Horizontal;
  value = &ui::CreateText(panel, "Value", "100 %", 28, {1.0f, 0.5f}, {-10, 0}, {92, 50});
  // The true is setDamage: the bar starts with its damage gate open.
  return {&panel, &image, true};
}

}  // namespace

void BuildHud(engine::GameObject& canvas, GameManager& manager) {
  const TripPictures& pictures = SharedTripPictures();
  engine::GameObject& hud = ui::CreatePanel(canvas, "Hud", Color::Clear());
  // The panel covers the HUD but takes no pointer hits, so touches between the controls are not
  // caught by it.
  hud.GetComponent<ui::Image>()->raycastTarget = false;
  // The arrows steer and Return couples or delivers: a keyboard focus left
  // over from the pause panel or a tutorial box must not land on a HUD
  // button and take those keys. Tab still reaches them.
  hud.AddComponent<ui::TabOnlyFocus>();

  // Timer and health bars.
  manager.indicator.countDown = &ui::CreateText(hud, "CountDown", "0:00", 56, {0.5f, 0.0f}, {0, 50}, {220, 80});
  manager.indicator.countDown->bold = true;
  // On its own dark plate, like the bars beside it: white figures alone are
  // lost against a bright sky or a fuel stop's canopy.
  auto& timerPlate = manager.indicator.countDown->Object().AddComponent<ui::Image>();
  timerPlate.color = kDark;
  timerPlate.cornerRadius = 12;
  timerPlate.raycastTarget = false;
  auto& health = manager.panelManager.healtPanel;
  // The gauges component is made first because HealthBar writes the figure's pointer straight into
  // it. At 58 high, the bars at 50 and 116 stand 8 apart.
  auto& gauges = hud.AddComponent<HudGauges>();
  health.TruckHealtPanel = HealthBar(hud, "TruckHealt", "TRUCK", 50, gauges.truckHealth);
  health.trailerHealtPanel = HealthBar(hud, "TrailerHealt", "TRAILER", 116, gauges.trailerHealth);

  // Gauges; the speed's figure and the gear sit under the hubs.
  gauges.speedNeedle = Dial(hud, "Speedometer", "km/h", {0.5f, 1.0f}, {-220, -150}, 200);
  // Find goes by the object name given to Dial, so this has to follow that call and use the same
  // name. The figure is a child of the face and moves with it.
  gauges.speedText = &ui::CreateText(*hud.Find("Speedometer"), "Speed", "0", 44, {0.5f, 0.5f}, {0, 48}, {160, 50});
  gauges.rpmNeedle = Dial(hud, "Tachometer", "rpm", {0.5f, 1.0f}, {20, -150}, 200);
  gauges.gearText = &ui::CreateText(*hud.Find("Tachometer"), "Gear", "N", 44, {0.5f, 0.5f}, {0, 48}, {160, 50});
  gauges.gearText->bold = true;
  gauges.fuelNeedle = Dial(hud, "FuelGauge", "fuel", {0.5f, 1.0f}, {-400, -110}, 120);
  gauges.heatNeedle = Dial(hud, "HeatGauge", "heat", {0.5f, 1.0f}, {200, -110}, 120);
  gauges.fuelLamp = ui::CreateBox(hud, "FuelLamp", HudGauges::kLampOff, {0.5f, 0.0f}, {-175, 50}, {60, 60})
                        .GetComponent<ui::Image>();
  // The lamp keeps a bare pointer, so the picture has to be owned elsewhere for as long as the
  // lamp shows it.
  gauges.fuelLamp->sprite = data::Icon("fuel").get();
  gauges.fuelLamp->raycastTarget = false;

  // The parking countdown, shown while a bay counts.
  gauges.parkRing = &ui::CreateBox(hud, "ParkCountdown", kDark, {0.5f, 0.0f}, {-340, 220}, {150, 150});
  gauges.parkRing->GetComponent<ui::Image>()->cornerRadius = 75;
  gauges.parkRing->GetComponent<ui::Image>()->raycastTarget = false;
  // The fill leaves a rim of 8 inside the 150 disc, and the dark hole of 100 over it leaves a ring
  // 17 wide.
  auto& ring = *ui::CreateBox(*gauges.parkRing, "Fill", Color::Rgb(40, 200, 70), {0.5f, 0.5f}, {0, 0}, {134, 134})
                    .GetComponent<ui::Image>();
  ring.fillMethod = ui::FillMethod::Radial;
  ring.cornerRadius = 67;
  ring.raycastTarget = false;
  gauges.parkFill = &ring;
  ui::CreateBox(*gauges.parkRing, "Hole", kDark, {0.5f, 0.5f}, {0, 0}, {100, 100}).GetComponent<ui::Image>()->cornerRadius = 50;
  gauges.parkText = &ui::CreateText(*gauges.parkRing, "Seconds", "3.6", 36, {0.5f, 0.5f}, {0, 0}, {100, 46});
  gauges.parkText->bold = true;
  ui::CreateText(*gauges.parkRing, "Label", "PARKING", 28, {0.5f, 1.0f}, {0, 40}, {220, 36});
  gauges.parkRing->SetActive(false);

  // Minimap slot (the world builder puts the map and the truck icon in it).
  ui::CreateBox(hud, "MiniMap", kDark, {1.0f, 0.0f}, {-24, 24}, {340, 340});

  // Lamps.
  auto& left = *ui::CreateBox(hud, "LeftLamp", Color::White(), {0.5f, 1.0f}, {-400, -250}, {56, 56}).GetComponent<ui::Image>();
  auto& right = *ui::CreateBox(hud, "RightLamp", Color::White(), {0.5f, 1.0f}, {200, -250}, {56, 56}).GetComponent<ui::Image>();
  auto& indicator = manager.indicator;
  // The manager's indicator gets both lamps and both sets of pictures, and the lamps start on the
  // blue ones. These are pointers into the shared pictures, not copies.
  indicator.left = &left;
  indicator.right = &right;
  indicator.leftOrarnge = &pictures.leftOrarnge;
  indicator.rightOrarnge = &pictures.rightOrarnge;
  indicator.leftBlue = &pictures.leftBlue;
  indicator.rightBlue = &pictures.rightBlue;
  left.sprite = indicator.leftBlue;
  right.sprite = indicator.rightBlue;
  // The three indicator buttons only press the truck's controls; they leave the lamp pictures
  // above alone.
  ui::CreateButton(hud, "LeftIndicatorButton", "<", {0.5f, 1.0f}, {-400, -350}, {80, 70},
                   [] { PressOnTruck(vehicle::DriveButton::LeftIndicator); });
  ui::CreateButton(hud, "HazardButton", "!", {0.5f, 1.0f}, {-100, -350}, {80, 70},
                   [] { PressOnTruck(vehicle::DriveButton::Hazard); });
  ui::CreateButton(hud, "RightIndicatorButton", ">", {0.5f, 1.0f}, {200, -350}, {80, 70},
                   [] { PressOnTruck(vehicle::DriveButton::RightIndicator); });

  // Engine button and gear lever.
  ui::Button& engineButton = ui::CreateButton(hud, "EngineButton", "", {1.0f, 1.0f}, {-452, -90}, {100, 100},
                                              [] { PressOnTruck(vehicle::DriveButton::Engine); }, Color::White());
  manager.startStop.Image = engineButton.Object().GetComponent<ui::Image>();
  manager.startStop.startSprite = &pictures.startSprite;
  manager.startStop.stopSprite = &pictures.stopSprite;
  // Called once the image and both sprites are set, so that it has them to work with.
  manager.startStop.Start();
  // The lever is created without a callback because its GearControl can only be added once the
  // button's object exists. The listener then refers to that component, so the two have to stay
  // together.
  ui::Button& lever = ui::CreateButton(hud, "GearLever", "R/D", {1.0f, 1.0f}, {-560, -110}, {100, 170});
  auto& gear = lever.Object().AddComponent<GearControl>();
  auto& leverAnimation = lever.Object().AddComponent<ui::Animator>();
  leverAnimation.AddTrigger("Start", {ui::Motion::ScaleIn, 0.15f});
  // The pointer is null by default, so it is set before a click can reach ChangeGear.
  gear.animator = &leverAnimation;
  lever.onClick.AddListener([&gear] { gear.ChangeGear(); });

  // On-screen driving controls that act while held (hud_controls.cpp).
  BuildHeldControls(hud);

  // Trip actions.
  auto& order = manager.orderUI;
  // ATTACH, DELIVER and SKIP share one spot and size, and all start hidden. Two shown at once
  // would lie on top of each other.
  order.attachButton = &ui::CreateButton(hud, "AttachButton", "ATTACH", {1.0f, 0.0f}, {-400, 116}, {300, 100},
                                         [&manager] { manager.TrailerAttach(); }, kAction).Object();
  order.attachButton->SetActive(false);
  manager.panelManager.deliveryButton =
      &ui::CreateButton(hud, "DeliveryButton", "DELIVER", {1.0f, 0.0f}, {-400, 116}, {300, 100},
                        [&manager] { manager.ShowDeliveryPanel(); }, kAction).Object();
  manager.panelManager.deliveryButton->SetActive(false);
  order.skipButton = &ui::CreateButton(hud, "SkipButton", "SKIP", {1.0f, 0.0f}, {-400, 116}, {300, 100},
                                       [&manager] { manager.DeliverySkip(); }, kAction).Object();
  order.skipButton->SetActive(false);
  order.CameraChangeButton = &ui::CreateButton(hud, "CameraButton", "CAM", {1.0f, 0.0f}, {-390, 24}, {110, 80},
                                               [] { PressOnTruck(vehicle::DriveButton::Camera); });
  // Escape pauses the trip; the pause panel above takes the next Escape.
  ui::KeysOf(hud).back =
      &ui::CreateButton(hud, "PauseButton", "II", {0.0f, 0.0f}, {60, 220}, {90, 80}, [&manager] { manager.Pause(); });
  // Needs the HeldControlsLink that BuildHeldControls added above; earlier, GetComponent would
  // find none to write to.
  hud.GetComponent<HeldControlsLink>()->bigMap = &ui::CreateButton(
      hud, "BigMapButton", "MAP", {1.0f, 0.0f}, {-520, 24}, {110, 80}, [&manager] { manager.ShowBigMap(); });

  // Refuel display.
  order.fuelLoading = &ui::CreateBox(hud, "FuelLoading", kDark, {0.5f, 0.0f}, {0, 142}, {452, 64});
  ui::CreateText(*order.fuelLoading, "Label", "REFUELLING", 28, {0.0f, 0.5f}, {16, 0}, {190, 50});
  // The plate's 452 is used up by 16 + 190 for the label, a gap of 10, the bar's 220 and 16 at the
  // end.
  engine::GameObject& fuelBar = ui::CreateBox(*order.fuelLoading, "Fill", Color::Rgb(250, 190, 40), {0.0f, 0.5f},
                                              {216, 0}, {220, 30});
  order.fuelImage = fuelBar.GetComponent<ui::Image>();
  order.fuelImage->fillMethod = ui::FillMethod::Horizontal;
  order.fuelLoading->SetActive(false);
}

}  // namespace trip
