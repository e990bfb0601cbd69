#include "daily/daily_reward_builder.h"

#include <set>
#include <stdexcept>
#include <string>

#include "daily/calendar_art.h"
#include "daily/daily_reward.h"
#include "data/catalogue_check.h"
#include "data/game_resource.h"
#include "data/picture_library.h"
#include "data/shared_content.h"
#include "engine/ui/builders.h"
#include "engine/ui/panel_keys.h"
#include "menu/menu_style.h"

namespace daily {
namespace {

using engine::Color;
using engine::GameObject;
namespace ui = engine::ui;
namespace style = menu::style;


// The prize of each day, by the calendar counter that grants it; the ninth
// is the bonus day. A truck prize names what it gives: parts fitted to a
// truck the player owns by then (the starting truck, or one an earlier day
// gave), or a new truck.
std::vector<DayInfo> AuthoredDays(const data::GameResource& resource) {
  std::set<int> owned{0};
  auto truck = [&resource, &owned](int day) {
    for (const data::CalendarPrize& p : data::CalendarPrizes())
      if (p.day == day) {
        const data::Truck& t = resource.trucks.at(size_t(p.truckId));
        bool parts = !owned.insert(p.truckId).second;
        return DayInfo{t.truckSprite, (parts ? "PARTS FOR\n" : "NEW TRUCK\n") + t.truckName, ""};
      }
    throw std::logic_error("no truck prize on day " + std::to_string(day));
  };
  DayInfo money1000{data::Icon("money"), "1000 MONEY", ""};
  DayInfo day2 = truck(2);
  DayInfo xp200{data::Icon("xp"), "200 XP", ""};
  DayInfo day4 = truck(4), day5 = truck(5);
  DayInfo money10000{data::Icon("money"), "10000 MONEY", ""};
  DayInfo day7 = truck(7), day8 = truck(8);
  DayInfo bonus{data::Icon("money"), "50000 MONEY", ""};
  return {money1000, day2, xp200, day4, day5, money10000, day7, day8, bonus};
}

DayPanel BuildTile(GameObject& panel, int index) {
  int col = index % 4, row = index / 4;
  float x = -630 + 420.0f * float(col);
  // Two rows between the hint above and the time-service notice below, clear of both.
  float y = -165 + 370.0f * float(row);
  ui::Button& tile = ui::CreateButton(panel, "Day" + std::to_string(index + 1), "", {0.5f, 0.5f}, {x, y},
                                      {380, 340}, {}, Color::White());
  tile.Object().Find("Text")->SetActive(false);
  tile.Object().GetComponent<ui::Image>()->cornerRadius = 0;
  DayPanel day;
  day.button = &tile;
  day.bg = tile.Object().GetComponent<ui::Image>();
  day.dayText = &ui::CreateText(tile.Object(), "DayText", "", 40, {0.5f, 0}, {0, 42}, {360, 56});
  day.dayText->bold = true;
  day.rewardImage = ui::CreateBox(tile.Object(), "RewardImage", Color::White(), {0.5f, 0.5f}, {0, 5}, DayPanel::kPictureBox)
                        .GetComponent<ui::Image>();
  day.rewardImage->raycastTarget = false;
  day.rewardText = &ui::CreateText(tile.Object(), "RewardText", "", 30, {0.5f, 1}, {0, -44}, {360, 84}, style::kBarFill);
  day.rewardText->bold = true;
  return day;
}

}  // namespace

GameObject& BuildDailyRewardPanel(GameObject& canvas, GameObject& homePanel) {
  const data::GameResource& resource = data::SharedGameResource();
  GameObject& control = canvas.CreateChild("DailyRewardControl");
  control.AddComponent<ui::RectTransform>().Stretch();
  DailyReward& reward = control.AddComponent<DailyReward>();

  GameObject& panel = ui::CreatePanel(canvas, "DailyReward", style::kBackground);
  DailyRewardPanel& view = reward.dailyRewardPanel;
  view.panel = &panel;
  view.blueBg = BlueTile();
  view.greenBg = GreenTile();
  view.dayInfos = AuthoredDays(resource);
  reward.FillRewardDay();

  ui::CreateText(panel, "Title", "DAILY REWARD", 64, {0.5f, 0}, {0, 90}, {900, 90}).bold = true;
  ui::CreateText(panel, "Hint", "Come back every day: each day in a row brings the next prize.", 32, {0.5f, 0},
                 {0, 160}, {1200, 50}, style::kMuted);
  for (int i = 0; i < 8; ++i) {
    view.dayPanels.push_back(BuildTile(panel, i));
    // A tile is only a picture of the prize, which is granted on arrival;
    // pressing one closes the calendar, or says why nothing can be granted.
    view.dayPanels.back().button->onClick.AddListener([&reward] { reward.TilePressed(); });
  }
  // Until the service has answered, the tiles show the days ahead.
  for (size_t i = 0; i < view.dayPanels.size(); ++i)
    view.dayPanels[i].SetInfo(view.dayInfos[i], DailyState::Take, view.greenBg, view.blueBg);

  ui::KeysOf(panel).back = &ui::CreateButton(panel, "Back", "BACK", {0, 0}, {150, 90}, {240, 110},
                                             [&panel, &homePanel] {
                                               panel.SetActive(false);
                                               homePanel.SetActive(true);
                                             },
                                             style::kBack);
  // Without a reply from the world-time service no day can count.
  GameObject& notice = ui::CreateBox(panel, "NoTime", style::kNoTimeNotice, {0.5f, 1}, {0, -80}, {1100, 110});
  notice.GetComponent<ui::Image>()->cornerRadius = 16;
  ui::CreateText(notice, "Text", "No connection to the time service", 36, {0, 0.5f}, {330, 0}, {620, 80});
  ui::CreateButton(notice, "Retry", "RETRY", {1, 0.5f}, {-130, 0}, {220, 80}, [&reward] { reward.RetryTime(); },
                   style::kBack);
  view.noTimeNotice = &notice;
  reward.homePanel = &homePanel;

  menu::CentrePivots(panel);
  notice.SetActive(false);
  panel.SetActive(false);
  return panel;
}

DailyReward& FindDailyReward(GameObject& canvas) {
  GameObject* control = canvas.Find("DailyRewardControl");
  DailyReward* reward = control ? control->GetComponent<DailyReward>() : nullptr;
  if (!reward) throw std::logic_error("the canvas holds no daily calendar");
  return *reward;
}

}  // namespace daily
