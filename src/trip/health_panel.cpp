/*
 * Runs a health bar down in small steps as a coroutine, with the damage gate closed until it is
 * done.
 */
#include "trip/health_panel.h"

#include "trip/game_manager.h"

namespace trip {

engine::Routine HealtPanel::Panel::Show(float progressValue) {
  engine::WaitSeconds step{0.05};
  engine::WaitSeconds before{0.5};
  engine::WaitSeconds after{1.0};
  setDamage = false;
  co_await before;
  // 0.01 every 0.05 s: from 1.0 to 0.8 takes about a second, plus the two waits.
  while (image && image->FillAmount() > progressValue) {
    image->SetFillAmount(image->FillAmount() - 0.01f);
    GameManager* manager = GameManager::Instance();
    if (image->FillAmount() <= 0 && manager && manager->gameOver()) break;
    co_await step;
  }
  co_await after;
  setDamage = true;
}

}  // namespace trip
