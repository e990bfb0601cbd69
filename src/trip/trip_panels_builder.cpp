/*
 * Builds the trip's panels under the canvas and hands pointers to them, their texts and some of
 * their buttons to the manager, which the button callbacks then call back into. The canvas must
 * already hold a "Hud" with its named controls, because the tutorials are built around them. Order
 * matters: the big map exists before the mid-trip tutorial takes its pointer, and the loading
 * panel is created last so that it draws above the rest.
 */
#include "trip/trip_panels_builder.h"

#include <utility>

#include "data/shared_content.h"
#include "engine/ui/builders.h"
#include "engine/ui/panel_keys.h"
#include "trip/hud_controls.h"
#include "tutorial/trip_finish_tutorial_builder.h"
#include "tutorial/trip_mid_tutorial_builder.h"
#include "tutorial/trip_start_tutorial_builder.h"

namespace trip {

namespace ui = engine::ui;
using engine::Color;
using engine::Vec2;

namespace {

const Color kShade = Color::Rgb(10, 14, 20, 210);
const Color kCard = Color::Rgb(32, 38, 48);
// Marks the button a panel steers the player towards: resume, the continue after a failure, and
// home on the result.
const Color kGood = Color::Rgb(40, 160, 80);

// Returns the shade, not the card: the shade is the panel that callers store and switch on and
// off, and hiding it hides the card inside. Contents go on the card, reached through CardOf().
engine::GameObject& Card(engine::GameObject& canvas, const std::string& name, const std::string& title, Vec2 size) {
  engine::GameObject& shade = ui::CreatePanel(canvas, name, kShade);
  engine::GameObject& card = ui::CreateBox(shade, "Card", kCard, {0.5f, 0.5f}, {0, 0}, size);
  ui::CreateText(card, "Title", title, 54, {0.5f, 0.0f}, {0, 60}, {size.x, 80}).bold = true;
  shade.SetActive(false);
  return shade;
}

// Works only on panels made by Card(). The big map and the loading panel have no "Card" child, so
// the dereference would fail on them.
engine::GameObject& CardOf(engine::GameObject& panel) { return *panel.Find("Card"); }

}  // namespace

void BuildTripPanels(engine::GameObject& canvas, GameManager& manager) {
  auto& panels = manager.panelManager;
  // The callbacks run long after this function returns, so they capture this pointer by value. The
  // manager must outlive the buttons.
  GameManager* m = &manager;

  // Delivery choice.
  panels.deliveryPanel = &Card(canvas, "DeliveryPanel", "DELIVERY", {1200, 520});
  engine::GameObject& choice = CardOf(*panels.deliveryPanel);
  // The number is what PutTrailer() receives, and it also names the button and picks its slot in
  // the key link, so the three uses have to stay in step.
  const std::pair<const char*, int32_t> choices[] = {{"Reverse in\n+500  +50 XP", 0}, {"Drive in\n+250  +25 XP", 1},
                                                     {"Skip parking\n+0", 2}};
  // HeldControlsLink presses the choices on 1, 2, 3 and MAP on its key.
  HeldControlsLink* keys = canvas.Find("Hud") ? canvas.Find("Hud")->GetComponent<HeldControlsLink>() : nullptr;
  // Without the link the buttons are still built and clickable; they are just not tied to the held
  // controls.
  if (keys) keys->choicePanel = panels.deliveryPanel;
  // Button centres fall at -380, 0 and 380. At 340 wide they leave gaps of 40 and reach 550 either
  // side, inside the card's half width of 600.
  float x = -380;
  for (const auto& [label, value] : choices) {
    // Each callback keeps its own number, since `value` refers into a local array that is gone by
    // the time a button is pressed.
    int32_t select = value;
    ui::Button& put = ui::CreateButton(choice, "Put" + std::to_string(value), label, {0.5f, 0.5f}, {x, 40},
                                       {340, 220}, [m, select] { m->PutTrailer(select); });
    // Two lines: sized for the longer one, not the whole label.
    put.Object().Find("Text")->GetComponent<ui::Text>()->fontSize = 36;
    if (keys) keys->choices.at(size_t(value)) = &put;
    x += 380;
  }

  // Pause.
  panels.pausePanel = &Card(canvas, "PausePanel", "PAUSED", {800, 560});
  engine::GameObject& pause = CardOf(*panels.pausePanel);
  ui::Button& resume = ui::CreateButton(pause, "Resume", "RESUME", {0.5f, 0.5f}, {0, -40}, {440, 100},
                                        [m] { m->Resume(); }, kGood);
  // Back and confirm both resume, so neither key can restart or abandon the trip from here.
  ui::KeysOf(*panels.pausePanel).back = ui::KeysOf(*panels.pausePanel).confirm = &resume;
  ui::CreateButton(pause, "Restart", "RESTART", {0.5f, 0.5f}, {0, 80}, {440, 100}, [m] { m->Restart(); });
  ui::CreateButton(pause, "Home", "HOME", {0.5f, 0.5f}, {0, 200}, {440, 100}, [m] { m->Home(); });

  // Failure.
  panels.failedPanel = &Card(canvas, "FailedPanel", "MISSION FAILED", {900, 680});
  engine::GameObject& failed = CardOf(*panels.failedPanel);
  // Starts empty because the reason is known only once a trip fails; the pointer is kept so the
  // line can be filled in then.
  panels.failedReason = &ui::CreateText(failed, "Reason", "", 44, {0.5f, 0.0f}, {0, 150}, {860, 64},
                                        Color::Rgb(255, 110, 90));
  panels.failedReason->bold = true;
  manager.orderUI.RewardRestart = &ui::CreateButton(failed, "RewardRestart", "CONTINUE (AD)", {0.5f, 0.5f},
                                                    {0, -40}, {500, 100}, [m] { m->ShowReward(); }, kGood).Object();
  ui::CreateButton(failed, "Restart", "RESTART", {0.5f, 0.5f}, {0, 80}, {500, 100}, [m] { m->Restart(); });
  ui::CreateButton(failed, "Home", "HOME", {0.5f, 0.5f}, {0, 200}, {500, 100}, [m] { m->Home(); });

  // Result.
  auto& result = panels.missionCompleted;
  result.panel = &Card(canvas, "MissionCompletedPanel", "MISSION COMPLETED", {1100, 900});
  engine::GameObject& card = CardOf(*result.panel);
  // Each row pairs a label with the address of the result's text pointer, which lets the loop fill
  // that pointer in. The label also names the objects: "Fuel" is the amount and "FuelLabel" its
  // caption.
  const std::pair<const char*, ui::Text**> rows[] = {
      {"Mission", &result.missionMoney}, {"Mission XP", &result.missionXp},   {"Parking", &result.parkMoney},
      {"Parking XP", &result.parkXp},    {"Damage", &result.penaltyMoney},     {"Damage XP", &result.penaltyXp},
      {"Fuel", &result.fuelMoney},       {"Total", &result.totalMoney},        {"Total XP", &result.totalXp}};
  // Nine rows from under the title, ending well clear of the buttons.
  float y = 150;
  for (const auto& [label, text] : rows) {
    ui::CreateText(card, std::string(label) + "Label", label, 34, {0.5f, 0.0f}, {-200, y}, {360, 56}).align =
        ui::TextAlign::Left;
    *text = &ui::CreateText(card, label, "0", 34, {0.5f, 0.0f}, {220, y}, {300, 56});
    (*text)->align = ui::TextAlign::Right;
    // The ninth row lands at 150 + 8 * 56 = 598, while the buttons are centred 80 above the bottom
    // of the 900 high card, at 820. Check this gap when adding a row.
    y += 56;
  }
  ui::CreateButton(card, "Restart", "RESTART", {0.5f, 1.0f}, {-220, -80}, {380, 100}, [m] { m->Restart(); });
  // Enter takes the paid-out player home, the panel's main (green) button.
  ui::KeysOf(*result.panel).confirm =
      &ui::CreateButton(card, "Home", "HOME", {0.5f, 1.0f}, {220, -80}, {380, 100}, [m] { m->Home(); }, kGood);

  // Big map.
  panels.bigMapPanel = &ui::CreatePanel(canvas, "BigMapPanel", kShade);
  engine::GameObject& map = ui::CreateBox(*panels.bigMapPanel, "Map", Color::White(), {0.5f, 0.5f}, {0, 0}, {1500, 950});
  manager.traffic.bigMap = map.GetComponent<ui::Image>();
  ui::Button& closeMap =
      ui::CreateButton(*panels.bigMapPanel, "Close", "X", {1.0f, 0.0f}, {-80, 80}, {100, 100}, [m] { m->CloseBigMap(); });
  // The back key and the held controls share this one button, so both leave the map through
  // CloseBigMap().
  ui::KeysOf(*panels.bigMapPanel).back = &closeMap;
  if (keys) keys->bigMapClose = &closeMap;
  panels.bigMapPanel->SetActive(false);

  // Tutorial panels.
  const data::LearingResource& texts = data::SharedLearningResource();
  // The HUD is required from here on. Find() gives null for an unknown name, so the strings below
  // must match the HUD's object names exactly, odd spellings such as "TruckHealt" included.
  engine::GameObject& hud = *canvas.Find("Hud");
  tutorial::GamePlayStart cab;
  cab.gas = hud.Find("GasPedal");
  cab.brake = hud.Find("BrakePedal");
  cab.right = hud.Find("SteerRight");
  cab.left = hud.Find("SteerLeft");
  cab.handBrake = hud.Find("HandbrakeButton");
  cab.horn = hud.Find("HornButton");
  cab.starStop = hud.Find("EngineButton");
  cab.gear = hud.Find("GearLever");
  cab.pause = hud.Find("PauseButton");
  cab.truckHeat = hud.Find("TruckHealt");
  cab.trailerHeat = hud.Find("TrailerHealt");
  cab.camera = hud.Find("CameraButton");
  cab.righLight = hud.Find("RightIndicatorButton");
  cab.leftLight = hud.Find("LeftIndicatorButton");
  cab.hazard = hud.Find("HazardButton");
  cab.attach = hud.Find("AttachButton");
  manager.learings.Start = tutorial::BuildTripStartTutorial(canvas, cab, texts).root;
  tutorial::GamePlayMid gauges;  // each dial brings its needle along
  gauges.speed = hud.Find("Speedometer");
  gauges.rpm = hud.Find("Tachometer");
  gauges.fuel = hud.Find("FuelGauge");
  gauges.heat = hud.Find("HeatGauge");
  gauges.time = hud.Find("CountDown");
  gauges.map = hud.Find("BigMapButton");
  gauges.miniMap = hud.Find("MiniMap");
  gauges.bigMap = panels.bigMapPanel;
  // Built under the HUD itself, unlike the other two, so it already draws with the HUD and needs
  // no reordering below.
  manager.learings.Mid = tutorial::BuildTripMidTutorial(hud, gauges, texts).root;
  manager.learings.Finmish =
      tutorial::BuildTripFinishTutorial(canvas, {hud.Find("DeliveryButton"), hud.Find("SkipButton")},
                                        {.ShowDeliveryPanel = [m] { m->ShowDeliveryPanel(); }}, texts)
          .root;
  // The tutorial boxes belong with the HUD they explain: every panel the
  // player opens (the big map, pause, delivery, failure, result) draws over
  // them, as over the HUD.
  size_t afterHud = hud.SiblingIndex() + 1;
  // Both boxes are given the same index, so the second call puts Start directly after the HUD and
  // moves Finmish one place on.
  manager.learings.Finmish->SetSiblingIndex(afterHud);
  manager.learings.Start->SetSiblingIndex(afterHud);

  // Loading, on top of everything.
  panels.loadingPanel = &ui::CreatePanel(canvas, "LoadingPanel", Color::Rgb(12, 16, 22));
  ui::CreateText(*panels.loadingPanel, "Text", "Loading...", 64, {0.5f, 0.5f}, {0, 0}, {800, 100});
  panels.loadingPanel->SetActive(false);
}

}  // namespace trip
