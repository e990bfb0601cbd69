/*
 * Redraws a tile in full from its info and state: picture and size first, then the captions, then
 * the background and button the state calls for.
 */
#include "daily/day_panel.h"

#include "engine/ui/button.h"
#include "engine/core/game_object.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace daily {

void DayPanel::SetInfo(const DayInfo& dayInfo, DailyState state, const data::Sprite& greenBg,
                       const data::Sprite& blueBg) {
  rewardImage->sprite = dayInfo.rewardSprite.get();
  // The picture keeps its own proportions inside the tile's picture box: a
  // coin stays round, a truck stays long.
  if (auto* rect = rewardImage->Object().GetComponent<engine::ui::RectTransform>();
      rect && dayInfo.rewardSprite && dayInfo.rewardSprite->width > 0 && dayInfo.rewardSprite->height > 0) {
    // The box ratio is 230 / 150, about 1.53. A 460 by 100 picture (4.6) is limited by width and
    // becomes 230 by 50; a square one is limited by height and becomes 150 by 150.
    float aspect = float(dayInfo.rewardSprite->width) / float(dayInfo.rewardSprite->height);
    rect->size = aspect > kPictureBox.x / kPictureBox.y ? engine::Vec2{kPictureBox.x, kPictureBox.x / aspect}
                                                        : engine::Vec2{kPictureBox.y * aspect, kPictureBox.y};
  }
  rewardText->SetValue(dayInfo.rewardText);
  // Set before the switch, since Give replaces this caption.
  dayText->SetValue(dayInfo.dayText);
  // Each case sets both button and background, so nothing of an earlier state remains on a redrawn
  // tile.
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
