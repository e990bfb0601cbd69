/*
 * Creates the job board once as a tree of UI objects and stores pointers to the changing parts in
 * the JobsControl component on its root. Texts start empty or with sample values, and the control
 * writes the real ones later through those pointers. Button callbacks capture the control by
 * reference and pass it a card or slot position, so it has to live as long as the buttons. Cards
 * and driver slots are built before the tutorials that point at them, and the board is hidden
 * last.
 */
#include "jobs/jobs_builder.h"

#include <memory>

#include "data/shared_content.h"
#include "engine/ui/builders.h"
#include "engine/ui/panel_keys.h"
#include "menu/back_button.h"
#include "menu/menu_style.h"
#include "menu/money_label.h"
#include "jobs/jobs_control.h"
#include "tutorial/job_tutorial_builder.h"
#include "tutorial/select_driver_tutorial_builder.h"

namespace jobs {
namespace {

using engine::Color;
using engine::GameObject;
namespace ui = engine::ui;
namespace style = menu::style;

constexpr int kCards = 4;

// A small card background: a solid colour with a lighter top band.
data::Sprite CardBackground(const std::string& name, Color body, Color band) {
  // Rows 0 to 3 of the 32 take the band colour, so the band is one eighth of the picture's height.
  auto picture = std::make_shared<engine::Picture>(name, 8, 32);
  for (int y = 0; y < 32; ++y)
    for (int x = 0; x < 8; ++x) picture->Set(x, y, y < 4 ? band : body);
  return picture;
}

void BuildProfileStrip(GameObject& board, JobsControl::ProfilUI& strip) {
  GameObject& box = ui::CreateBox(board, "ProfileStrip", style::kStrip, {1, 0}, {-350, 100}, {660, 170});
  box.GetComponent<ui::Image>()->cornerRadius = 16;
  strip.Image = ui::CreateBox(box, "Image", Color::White(), {0, 0.5f}, {85, 0}, {140, 140}).GetComponent<ui::Image>();
  strip.Name = &ui::CreateText(box, "Name", "", 44, {0, 0}, {400, 42}, {460, 60});
  strip.Name->align = ui::TextAlign::Left;
  strip.Name->bold = true;
  strip.Level = &ui::CreateText(box, "Level", "LEVEL 1", 34, {0, 0}, {400, 92}, {460, 46}, style::kBarFill);
  strip.Level->align = ui::TextAlign::Left;
  GameObject& barBack = ui::CreateBox(box, "ProgressBack", style::kBarBack, {0, 0}, {400, 140}, {460, 22});
  strip.ProgressBar = ui::CreatePanel(barBack, "ProgressBar", style::kBarFill).GetComponent<ui::Image>();
  strip.ProgressBar->fillMethod = ui::FillMethod::Horizontal;
  strip.ProgressBar->raycastTarget = false;
  menu::AddMoneyLabel(box);
}

// Places a muted caption with its value 48 units below it. Only the value is returned, since the
// caption never changes.
ui::Text& Labelled(GameObject& card, const std::string& name, const std::string& label, float x, float y) {
  ui::CreateText(card, name + "Label", label, 28, {0.5f, 0}, {x, y}, {180, 40}, style::kMuted);
  ui::Text& value = ui::CreateText(card, name, "", 44, {0.5f, 0}, {x, y + 48}, {180, 56});
  value.bold = true;
  return value;
}

JobsControl::MissionUI BuildCard(GameObject& board, JobsControl& control, int position) {
  // Cards are 400 wide and 430 apart, leaving gaps of 30. Positions 0 to 3 give -645, -215, 215
  // and 645, which centres the row only for four cards.
  float x = -645 + 430.0f * float(position);
  GameObject& card = ui::CreateBox(board, "Card" + std::to_string(position), Color::White(), {0.5f, 0},
                                   {x, 560}, {400, 600});
  card.GetComponent<ui::Image>()->cornerRadius = 20;
  JobsControl::MissionUI ui;
  ui.Background = card.GetComponent<ui::Image>();
  ui.Image = ui::CreateBox(card, "Image", Color::White(), {0.5f, 0}, {0, 110}, {340, 160}).GetComponent<ui::Image>();
  ui.MissionName = &ui::CreateText(card, "MissionName", "", 32, {0.5f, 0}, {0, 235}, {380, 80});
  ui.MissionName->bold = true;
  ui.Route = &ui::CreateText(card, "Route", "", 26, {0.5f, 0}, {0, 300}, {390, 44}, style::kMuted);
  ui.Route->wrap = false;
  ui.Time = &Labelled(card, "Time", "MINUTES", -95, 345);
  ui.Money = &Labelled(card, "Money", "PAY", 95, 345);
  ui.Level = &ui::CreateText(card, "Level", "", 36, {0.5f, 0}, {0, 445}, {380, 50});
  // Select and Lock share one place and one action, since a finished card shows at most one of
  // them. SelectMission tells the cases apart by the card's showAds flag, not by the button. The
  // position is captured by value, so each button keeps its own card number.
  ui::Button& select = ui::CreateButton(card, "Select", "TAKE JOB", {0.5f, 1}, {0, -70}, {340, 110},
                                        [&control, position] { control.SelectMission(position); }, style::kGo);
  ui::Button& lock = ui::CreateButton(card, "Lock", "WATCH AD", {0.5f, 1}, {0, -70}, {340, 110},
                                      [&control, position] { control.SelectMission(position); }, style::kAd);
  // Only SetAdsMission shows this button, so a new card starts as an ordinary one.
  lock.Object().SetActive(false);
  ui.Select = &select.Object();
  ui.Lock = &lock.Object();
  return ui;
}

JobsControl::DriveInfo BuildDriverSlot(GameObject& card, JobsControl& control, int slot,
                                       const data::GameResource& resource) {
  float x = 560.0f * float(slot);  // slots 0 and 1 sit in the middle and right columns
  GameObject& panel = ui::CreateBox(card, "Driver" + std::to_string(slot), style::kCard, {0.5f, 0.5f}, {x, 10},
                                    {480, 600});
  panel.GetComponent<ui::Image>()->cornerRadius = 20;
  JobsControl::DriveInfo info;
  info.Panel = &panel;
  info.gameResource = &resource;
  info.DriveSprite =
      ui::CreateBox(panel, "DriveSprite", Color::White(), {0.5f, 0}, {0, 140}, {200, 200}).GetComponent<ui::Image>();
  info.DriveName = &ui::CreateText(panel, "DriveName", "", 40, {0.5f, 0}, {0, 280}, {460, 56});
  info.DriveName->bold = true;
  ui::CreateText(panel, "ComissionLabel", "COMMISSION", 28, {0.5f, 0}, {-110, 335}, {220, 40}, style::kMuted);
  info.Comission = &ui::CreateText(panel, "Comission", "", 38, {0.5f, 0}, {-110, 380}, {220, 50});
  info.Fast = &ui::CreateText(panel, "Fast", "", 32, {0.5f, 0}, {110, 370}, {240, 60}, style::kBarFill);
  // Passes the slot rather than a driver, because paging puts different drivers in the same slot.
  // SetJobDriver reads the one shown at the moment of the click.
  ui::CreateButton(panel, "Give", "HAND OVER", {0.5f, 1}, {0, -75}, {400, 110},
                   [&control, slot] { control.SetJobDriver(slot); });
  // SetInfo shows the slot once it has a driver. With fewer hired drivers than slots, the rest
  // stay hidden.
  panel.SetActive(false);
  return info;
}

void BuildSelectDrive(GameObject& board, GameObject& homePanel, JobsControl& control,
                      const data::GameResource& resource) {
  // The panel sits under the board, so hiding the board hides it too. Its columns are centred at
  // -560, 0 and 560, and at 480 wide they leave 80 between them. The left one is the player's and
  // the other two are driver slots.
  GameObject& panel = ui::CreatePanel(board, "SelectDriver", style::kPopupShade);
  GameObject& card = ui::CreateBox(panel, "Card", style::kBackground, {0.5f, 0.5f}, {0, 0}, {1760, 960});
  card.GetComponent<ui::Image>()->cornerRadius = 28;
  ui::CreateText(card, "Title", "WHO DRIVES?", 56, {0.5f, 0}, {0, 70}, {900, 80}).bold = true;
  control.selectDrive.JobName = &ui::CreateText(card, "JobName", "", 34, {0.5f, 0}, {0, 135}, {1100, 50}, style::kMuted);
  ui::KeysOf(panel).back = &ui::CreateButton(card, "Close", "CLOSE", {1, 0}, {-170, 70}, {260, 100},
                                             [&control] { control.SelectDrivePanleClose(); }, style::kBack);

  JobsControl::SelectDrive& s = control.selectDrive;
  GameObject& mine = ui::CreateBox(card, "MyDriver", style::kCard, {0.5f, 0.5f}, {-560, 10}, {480, 600});
  mine.GetComponent<ui::Image>()->cornerRadius = 20;
  s.UserSprite =
      ui::CreateBox(mine, "UserSprite", Color::White(), {0.5f, 0}, {0, 140}, {200, 200}).GetComponent<ui::Image>();
  s.UserName = &ui::CreateText(mine, "UserName", "", 40, {0.5f, 0}, {0, 280}, {460, 56});
  s.UserName->bold = true;
  ui::CreateText(mine, "Note", "Drive it yourself", 32, {0.5f, 0}, {0, 360}, {460, 50}, style::kMuted);
  ui::CreateButton(mine, "Drive", "DRIVE", {0.5f, 1}, {0, -75}, {400, 110}, [&control] { control.PlayGame(); },
                   style::kGo);

  // SelectDriveChange addresses slots 0 and 1 by number and does nothing with fewer than two, so
  // paging relies on this count.
  for (int slot = 0; slot < 2; ++slot) s.driveInfos.push_back(BuildDriverSlot(card, control, slot, resource));
  s.Previous = &ui::CreateButton(card, "Previous", "<", {0.5f, 1}, {140, -70}, {160, 100},
                                 [&control] { control.SelectDriveChange(false); });
  s.Next = &ui::CreateButton(card, "Next", ">", {0.5f, 1}, {420, -70}, {160, 100},
                             [&control] { control.SelectDriveChange(true); });

  tutorial::SelectDriverTutorialTargets learning;
  learning.myDriver = &mine;
  learning.driver = s.driveInfos.front().Panel;
  learning.driverEnd = s.driveInfos.back().Panel;
  // These lookups use the names given to the buttons above, so a renamed button has to be renamed
  // here as well.
  learning.myDriverButton = mine.Find("Drive")->GetComponent<ui::Button>();
  learning.myDriverButton1 = card.Find("Close")->GetComponent<ui::Button>();
  // Only PlayGame is wired up, because a card has already been picked when this tutorial opens.
  // JobsControl turns the stored root on in SelectMission and off in PlayGame.
  control.selectDriverLearing =
      tutorial::BuildSelectDriverTutorial(panel, learning, {.SelectMission = {}, .PlayGame = [&control] { control.PlayGame(); }},
                                          data::SharedLearningResource())
          .root;

  // GoHome uses these panels: it hides the who-drives panel and the board, then shows home.
  s.homePanel = &homePanel;
  s.jobPanel = &board;
  s.selectDriverPanel = &panel;
  s.gameResource = &resource;
  panel.SetActive(false);
}

}  // namespace

// The control, the profile strip, the who-drives panel and each driver slot keep the address of
// the resource, so it must outlive the board. The same goes for the home panel.
JobsControl& BuildJobsPanel(GameObject& canvas, GameObject& homePanel, const data::GameResource& resource) {
  GameObject& board = ui::CreatePanel(canvas, "Jobs", style::kBackground);
  auto& control = board.AddComponent<JobsControl>();
  control.gameResource = &resource;
  control.profilUI.gameResource = &resource;
  // The control holds both pictures for the cards, whose images take only plain pointers to them.
  control.adsUI.BgSprite = CardBackground("JobCard", style::kCard, style::kCardEdge);
  control.adsUI.AdsBgSprite = CardBackground("AdJobCard", style::kAdCard, style::kAdCardEdge);

  ui::CreateText(board, "Title", "JOB BOARD", 60, {0.5f, 0}, {0, 100}, {500, 80}).bold = true;
  control.orderUI.Back = &menu::CreateBackButton(board, homePanel).Object();
  BuildProfileStrip(board, control.profilUI);
  for (int i = 0; i < kCards; ++i) {
    // Card i must be at index i of MissionUIs, because its buttons pass that number to
    // SelectMission, which uses it as the index.
    control.MissionUIs.push_back(BuildCard(board, control, i));
    control.MissionUIs.back().Background->sprite = control.adsUI.BgSprite.get();
  }
  control.orderUI.Previous = &ui::CreateButton(board, "Previous", "< PREV", {0.5f, 1}, {-170, -70}, {300, 110},
                                               [&control] { control.PreviousNextButton(false); });
  control.orderUI.Next = &ui::CreateButton(board, "Next", "NEXT >", {0.5f, 1}, {170, -70}, {300, 110},
                                           [&control] { control.PreviousNextButton(true); });

  GameObject& offline = ui::CreateBox(board, "NotInternet", style::kWarning, {0, 1}, {330, -70}, {600, 90});
  offline.GetComponent<ui::Image>()->raycastTarget = false;
  ui::CreateText(offline, "Text", "NO INTERNET: drivers are off duty", 30, {0.5f, 0.5f}, {0, 0}, {580, 80});
  offline.SetActive(false);
  control.notInternetPanel = &offline;

  // This reference into the vector stays valid because no card is added after this point.
  const JobsControl::MissionUI& first = control.MissionUIs.front();
  tutorial::JobTutorialTargets learning;
  learning.card = &first.Background->Object();
  learning.level = &first.Level->Object();
  learning.time = &first.Time->Object();
  learning.money = &first.Money->Object();
  learning.cardButton = first.Select->GetComponent<ui::Button>();
  learning.selectButton = first.Lock->GetComponent<ui::Button>();
  learning.previous = &control.orderUI.Previous->Object();
  learning.next = &control.orderUI.Next->Object();
  // The tutorial picks a card through the same SelectMission as the buttons. PlayGame is left
  // empty, since the trip starts from the who-drives panel.
  control.jobLearing =
      tutorial::BuildJobTutorial(board, learning, {.SelectMission = [&control](int32_t i) { control.SelectMission(i); }, .PlayGame = {}},
                                 data::SharedLearningResource())
          .root;

  BuildSelectDrive(board, homePanel, control, resource);

  GameObject& loading = ui::CreatePanel(board, "LoadingPanel", style::kLoading);
  ui::CreateText(loading, "Title", "LONGHAUL", 96, {0.5f, 0.4f}, {0, 0}, {1200, 140}).bold = true;
  ui::CreateText(loading, "Label", "Loading...", 40, {0.5f, 0.55f}, {0, 0}, {800, 60}, style::kMuted);
  loading.SetActive(false);
  control.LoadingPanel = &loading;

  menu::CentrePivots(board);
  // The cards hold no jobs yet; StartProcess fills them when the board is enabled.
  board.SetActive(false);
  return control;
}

}  // namespace jobs
