/*
 * Builds the home hub and wires it in two stages. BuildHome creates the panel with its Home
 * component, then the profile strip, truck stand, menu buttons, driver strip, tutorial and offline
 * notice, storing in Home the pointers that its refresh and driver job code work on. The tutorial
 * points at the menu buttons, so these are made before it. The menu buttons have no action until
 * LinkHomeMenus receives the panels they open.
 */
#include "home/home_builder.h"

#include "data/game_resource.h"
#include "engine/core/active_link.h"
#include "engine/ui/animator.h"
#include "engine/ui/notice_dialog.h"
#include "engine/ui/panel_keys.h"
#include "data/shared_content.h"
#include "engine/ui/builders.h"
#include "home/home.h"
#include "home/home_truck_room.h"
#include "home/location_anim.h"
#include "menu/menu_style.h"
#include "menu/money_label.h"
#include "tutorial/home_tutorial_builder.h"
#include "tutorial/learning.h"

namespace home {

namespace style = menu::style;
namespace {

using engine::GameObject;
using engine::Vec2;
namespace ui = engine::ui;

// The name and level texts are placeholders until Home::SetProfilUI redraws the strip.
void BuildProfileStrip(GameObject& hub, Home& home) {
  GameObject& strip = ui::CreateBox(hub, "ProfileStrip", style::kStrip, {0, 0}, {350, 100}, {660, 170});
  strip.GetComponent<ui::Image>()->cornerRadius = 16;
  GameObject& picture = ui::CreateBox(strip, "Image", engine::Color::White(), {0, 0.5f}, {85, 0}, {140, 140});
  ui::Text& name = ui::CreateText(strip, "Name", "", 44, {0, 0}, {400, 42}, {460, 60});
  name.align = ui::TextAlign::Left;
  name.bold = true;
  ui::Text& level = ui::CreateText(strip, "Level", "LEVEL 1", 34, {0, 0}, {400, 92}, {460, 46}, style::kBarFill);
  level.align = ui::TextAlign::Left;
  GameObject& barBack = ui::CreateBox(strip, "ProgressBack", style::kBarBack, {0, 0}, {400, 140}, {460, 22});
  GameObject& bar = ui::CreatePanel(barBack, "ProgressBar", style::kBarFill);
  ui::Image& fill = *bar.GetComponent<ui::Image>();
  // The bar is drawn by its fill amount rather than resized: SetProfil passes the experience as a
  // share of one level, so half a level shows half a bar.
  fill.fillMethod = ui::FillMethod::Horizontal;
  fill.raycastTarget = false;
  home.profilUI.Image = picture.GetComponent<ui::Image>();
  home.profilUI.Name = &name;
  home.profilUI.Level = &level;
  home.profilUI.ProgressBar = &fill;
  menu::AddMoneyLabel(strip);
}

// The selected truck's 3D model stands behind a see-through card; each
// slot shows its model while the slot is shown.
void BuildTruckStand(GameObject& hub, Home& home, const data::GameResource& resource) {
  HomeTruckRoom room = BuildHomeTruckRoom(*hub.GetScene(), resource);
  GameObject& stand = ui::CreateBox(hub, "TruckStand", engine::Color::Clear(), {0.5f, 0.5f}, {0, -20}, {900, 500});
  // The stand is invisible but covers 900 by 500 units, so it is kept from catching presses.
  stand.GetComponent<ui::Image>()->raycastTarget = false;
  // The room is built in the scene and not under the hub, so this link makes it follow the stand's
  // visibility.
  stand.AddComponent<engine::ActiveLink>(room.room);
  for (const data::Truck& truck : resource.trucks) {
    GameObject& slot = stand.CreateChild("Truck" + std::to_string(truck.id));
    slot.AddComponent<ui::RectTransform>().Stretch();
    slot.AddComponent<engine::ActiveLink>(room.models.at(size_t(truck.id)));
    // As wide as the longest name needs, leaving the sides to the tutorial's box.
    ui::CreateText(slot, "Name", truck.truckName, 44, {0.5f, 1}, {0, -45}, {640, 60}).bold = true;
    slot.SetActive(false);
    // Slots are added in list order, while Home::Refresh looks them up by truck id. The ids must
    // therefore run 0, 1, 2 in the order of resource.trucks, or the wrong truck is shown.
    home.trucks.push_back(&slot);
  }
}

void BuildDriverStrip(GameObject& hub, Home& home, const data::GameResource& resource) {
  GameObject& strip = ui::CreateBox(hub, "DriverStrip", style::kStrip, {0, 0.5f}, {200, -20}, {340, 220});
  home.driverUI.Animator = &strip.AddComponent<ui::Animator>();
  // The trigger names must match the strings that Home's driver code passes to SetTrigger. The
  // motions belong to the strip, which holds the animator; the money panel is a separate box that
  // is switched on and off.
  home.driverUI.Animator->AddTrigger("DriverJob", {ui::Motion::SlideInFromLeft, 0.3f});
  home.driverUI.Animator->AddTrigger("DriverMoney", {ui::Motion::ScaleIn, 0.25f});
  home.driverUI.Animator->AddTrigger("CountDown", {ui::Motion::ScaleIn, 0.25f});
  home.driverUI.Animator->AddTrigger("Finish", {ui::Motion::SlideOutToLeft, 0.3f});
  home.driverUI.Image = ui::CreateBox(strip, "Image", engine::Color::White(), {0.5f, 0}, {0, 80}, {130, 130})
                            .GetComponent<ui::Image>();
  home.driverUI.Time = &ui::CreateText(strip, "Time", "0:0", Home::DriverUI::kTimeFontSize, {0.5f, 1}, {0, -40}, {320, 60});
  strip.SetActive(false);

  GameObject& money = ui::CreateBox(hub, "DriverMoney", style::kCard, {0.5f, 0.5f}, {0, -20}, {900, 500});
  money.GetComponent<ui::Image>()->cornerRadius = 24;
  ui::CreateText(money, "Title", "JOB DONE", 52, {0.5f, 0}, {0, 60}, {700, 70}).bold = true;
  home.driverUI.Name = &ui::CreateText(money, "Name", "", 40, {0.5f, 0}, {0, 130}, {700, 56});
  const char* labels[] = {"PAY", "DRIVER", "TOTAL"};
  // Holds the addresses of the Home fields, so the loop below stores each new text straight into
  // driverUI. The order must match the labels.
  ui::Text** values[] = {&home.driverUI.MissionMoney, &home.driverUI.DriverMoney, &home.driverUI.TotalMoney};
  for (int i = 0; i < 3; ++i) {
    // The three rows land at 210, 280 and 350.
    float y = 210 + 70 * i;
    ui::CreateText(money, std::string(labels[i]) + "Label", labels[i], 38, {0.5f, 0}, {-150, y}, {300, 56},
                   style::kMuted);
    *values[i] = &ui::CreateText(money, labels[i], "0", 40, {0.5f, 0}, {150, y}, {300, 56});
  }
  ui::Button& moneyOk = ui::CreateButton(money, "Close", "OK", {0.5f, 1}, {0, -55}, {240, 90},
                                         [&home] { home.DriverMoneyClose(); }, style::kGo);
  // The back and confirm keys both press OK, the panel's only button.
  ui::KeysOf(money).back = ui::KeysOf(money).confirm = &moneyOk;
  money.SetActive(false);
  home.driverUI.gameResource = &resource;
  home.driverUI.jobStrip = &strip;
  home.driverUI.moneyPanel = &money;
}

void BuildNotInternet(GameObject& hub, Home& home) {
  GameObject& notice = ui::CreateNoticeDialog(hub, "NotInternet", "NO INTERNET CONNECTION",
                                              "Hired drivers and world time wait until you are back online.");
  home.notInternetPanel = &notice;
}

// Reads the garage, jobs, drivers, company and settings buttons through their pointers, so it may
// run only once those are set in the screen.
void BuildTutorialPanel(GameObject& hub, Home& home, const HomeScreen& screen) {
  tutorial::HomeTutorialTargets targets;
  targets.garage = &screen.garage->Object();
  targets.jobs = &screen.jobs->Object();
  targets.drivers = &screen.drivers->Object();
  targets.company = &screen.company->Object();
  targets.settings = &screen.settings->Object();
  // Found by path, so renaming the strip or its level text would leave the tutorial without this
  // target.
  targets.skills = hub.Find("ProfileStrip/Level");
  targets.homePanel = &hub;
  tutorial::TutorialPanel panel = tutorial::BuildHomeTutorial(hub, targets, data::SharedLearningResource());
  home.profilUI.learingImage = panel.portrait;
  home.learingPanel = panel.root;
}

ui::Button& MenuButton(GameObject& row, const std::string& name, const std::string& label, int slot,
                       engine::Color color) {
  // Slots 0 to 5 give -750, -450, -150, 150, 450 and 750, a row centred on the screen. With
  // buttons 280 wide, 20 units stay free between neighbours; a seventh button would need new
  // spacing.
  float x = -750 + 300.0f * float(slot);
  ui::Button& b = ui::CreateButton(row, name, label, {0.5f, 1}, {x, -100}, {280, 130}, {}, color);
  b.Object().Find("Text")->GetComponent<ui::Text>()->fontSize = 42;
  return b;
}

}  // namespace

HomeScreen BuildHome(GameObject& canvas, const data::GameResource& resource) {
  GameObject& hub = ui::CreatePanel(canvas, "Home", engine::Color::Clear());
  Home& home = hub.AddComponent<Home>();
  home.gameResource = &resource;
  home.profilUI.gameResource = &resource;

  BuildProfileStrip(hub, home);
  BuildTruckStand(hub, home, resource);

  ui::Button& addMoney =
      ui::CreateButton(hub, "AddMoney", "+500  WATCH AD", {1, 0}, {-230, 100}, {400, 120},
                       [&home] { home.AddMoney(); }, style::kAd);
  addMoney.Object().Find("Text")->GetComponent<ui::Text>()->fontSize = 40;
  // Stays hidden until Home::Refresh finds a rewarded ad ready.
  addMoney.Object().SetActive(false);
  home.addMoney = &addMoney.Object();

  HomeScreen screen;
  screen.home = &home;
  screen.panel = &hub;
  screen.garage = &MenuButton(hub, "Garage", "GARAGE", 0, style::kAction);
  screen.drivers = &MenuButton(hub, "Drivers", "DRIVERS", 1, style::kAction);
  screen.jobs = &MenuButton(hub, "Jobs", "JOBS", 2, style::kGo);
  screen.company = &MenuButton(hub, "Company", "COMPANY", 3, style::kAction);
  screen.settings = &MenuButton(hub, "Settings", "SETTINGS", 4, style::kAction);
  screen.daily = &MenuButton(hub, "Daily", "DAILY", 5, style::kAd);

  // A blinking marker on the job board's button.
  GameObject& marker = ui::CreateBox(screen.jobs->Object(), "Marker", style::kBarFill, {1, 0}, {-10, 10}, {36, 36});
  marker.GetComponent<ui::Image>()->cornerRadius = 18;
  // The marker overlaps the corner of the button, so presses must pass through it to the button.
  marker.GetComponent<ui::Image>()->raycastTarget = false;
  auto& blink = marker.AddComponent<LocationAnim>();
  blink.sprite = marker.GetComponent<ui::Image>();
  blink.waitTime = 0.6f;

  BuildDriverStrip(hub, home, resource);
  BuildTutorialPanel(hub, home, screen);
  BuildNotInternet(hub, home);
  menu::CentrePivots(hub);
  return screen;
}

// Call this once for a screen: each call adds further listeners to the same buttons.
void LinkHomeMenus(const HomeScreen& screen, const HomeMenus& menus) {
  GameObject* hub = screen.panel;
  // Opens a target either in place of the hub or over it. Where the hub is hidden, showing it
  // again runs Home::OnEnabled and so refreshes it; company and settings leave it active and bring
  // no such refresh.
  auto open = [hub](ui::Button* button, GameObject* target, bool overHub) {
    // A menu without a panel leaves its button in place with nothing to open.
    if (!button || !target) return;
    // The pointers are captured by value because the handler runs long after this function has
    // returned.
    button->onClick.AddListener([hub, target, overHub] {
      target->SetActive(true);
      if (!overHub) hub->SetActive(false);
    });
  };
  open(screen.jobs, menus.jobs, false);
  // The tutorial needs the job panel too, which did not exist for it when the hub was built.
  // Without a tutorial panel, or without the component on it, only this step is skipped.
  if (auto* learning = screen.home->learingPanel ? screen.home->learingPanel->GetComponent<tutorial::Learnig>() : nullptr)
    learning->homeButtons.jobPanel = menus.jobs;
  open(screen.garage, menus.garage, false);
  open(screen.drivers, menus.drivers, false);
  open(screen.daily, menus.daily, false);
  open(screen.company, menus.company, true);
  open(screen.settings, menus.settings, true);
}

}  // namespace home
