#include "daily/day_panel.h"

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace daily {

void DayPanel::SetInfo(const DayInfo& dayInfo, DailyState state, const data::Sprite& greenBg,
                       const data::Sprite& blueBg) {
  rewardImage->sprite = dayInfo.rewardSprite.get();
  rewardText->SetValue(dayInfo.rewardText);
  dayText->SetValue(dayInfo.dayText);
  switch (state) {
    case DailyState::Take:
      button->SetInteractable(true);
      bg->sprite = blueBg.get();
      break;
    case DailyState::Give:
      button->SetInteractable(true);
      bg->sprite = greenBg.get();
      dayText->SetValue("Claim Reward");
      break;
    case DailyState::Ok:
      button->SetInteractable(false);
      bg->sprite = greenBg.get();
      break;
  }
}

}  // namespace daily
