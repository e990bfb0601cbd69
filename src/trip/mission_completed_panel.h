// The result panel: every amount of the trip's account and both totals.
#pragma once

#include "data/mission_money_xp.h"
#include "engine/core/game_object.h"
#include "engine/ui/text.h"

namespace trip {

struct MissionCompletedPanel {
  engine::GameObject* panel = nullptr;
  engine::ui::Text* missionMoney = nullptr;
  engine::ui::Text* missionXp = nullptr;
  engine::ui::Text* parkMoney = nullptr;
  engine::ui::Text* parkXp = nullptr;
  engine::ui::Text* penaltyMoney = nullptr;
  engine::ui::Text* penaltyXp = nullptr;
  engine::ui::Text* fuelMoney = nullptr;
  engine::ui::Text* totalMoney = nullptr;
  engine::ui::Text* totalXp = nullptr;

  // Fills the nine texts from the account, then shows the panel.
  void ShowPanel(const data::Entites::MissionMoneyXp& moneyXp);
};

}  // namespace trip
