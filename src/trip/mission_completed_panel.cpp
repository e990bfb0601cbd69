/*
 * Writes the trip's account into the result panel, with penalties and fuel formatted as deductions
 * and the rest as plain numbers; texts that aren't set are skipped.
 */
#include "trip/mission_completed_panel.h"

#include "trip/number_text.h"

namespace trip {

namespace {
void Put(engine::ui::Text* text, std::string value) {
  if (text) text->SetValue(std::move(value));
}
}  // namespace

void MissionCompletedPanel::ShowPanel(const data::Entites::MissionMoneyXp& moneyXp) {
  Put(missionMoney, NumberText(moneyXp.MissionMoney()));
  Put(missionXp, NumberText(moneyXp.MissionXp()));
  Put(parkMoney, NumberText(moneyXp.ParkMoney()));
  Put(parkXp, NumberText(moneyXp.ParkXp()));
  Put(penaltyMoney, DeductionText(moneyXp.PenaltyMoney()));
  Put(penaltyXp, DeductionText(moneyXp.PenaltyXp()));
  Put(fuelMoney, DeductionText(moneyXp.FuelMoney()));
  Put(totalMoney, NumberText(moneyXp.TotalMoney()));
  Put(totalXp, NumberText(moneyXp.TotalXp()));
  // Shown last, so the panel never opens on figures from an earlier call.
  if (panel) panel->SetActive(true);
}

}  // namespace trip
