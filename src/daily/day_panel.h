// One tile of the daily calendar.
#pragma once

#include "daily/daily_state.h"
#include "daily/day_info.h"
#include "data/sprite.h"
#include "engine/core/math.h"

namespace engine::ui {
class Button;
class Image;
class Text;
}  // namespace engine::ui

namespace daily {

struct DayPanel {
  // The largest the prize picture is drawn, reference pixels.
  static constexpr engine::Vec2 kPictureBox{230, 150};

  engine::ui::Image* bg = nullptr;
  engine::ui::Image* rewardImage = nullptr;
  engine::ui::Text* rewardText = nullptr;
  engine::ui::Text* dayText = nullptr;
  engine::ui::Button* button = nullptr;

  // Draws the tile: a tile ahead on blue, the one to claim on green reading
  // "Claim Reward", a granted one on green and no longer pressable.
  void SetInfo(const DayInfo& dayInfo, DailyState state, const data::Sprite& greenBg, const data::Sprite& blueBg);
};

}  // namespace daily
