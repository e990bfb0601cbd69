#include "daily/daily_reward_panel.h"

#include "engine/ui/builders.h"

namespace daily {

engine::GameObject& BuildDailyRewardPanel(engine::GameObject& canvas, engine::GameObject& homePanel) {
  using engine::Color;
  namespace ui = engine::ui;
  engine::GameObject& panel = ui::CreatePanel(canvas, "DailyReward", Color::Rgb(24, 34, 52));
  ui::CreateText(panel, "Title", "DAILY REWARD", 72, {0.5f, 0.38f}, {0, 0}, {1400, 110}).bold = true;
  ui::CreateText(panel, "Note", "The reward calendar opens soon.", 40, {0.5f, 0.52f}, {0, 0}, {1400, 70}, Color::Rgb(190, 200, 215));
  ui::CreateButton(panel, "Back", "BACK", {0, 0}, {150, 90}, {240, 110},
                   [&panel, &homePanel] {
                     panel.SetActive(false);
                     homePanel.SetActive(true);
                   },
                   Color::Rgb(110, 110, 120));
  panel.SetActive(false);
  return panel;
}

}  // namespace daily
