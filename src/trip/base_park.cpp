/*
 * Turns the attach button on when the player enters the trigger and off when it leaves; without a
 * game manager nothing happens.
 */
#include "trip/base_park.h"

#include "trip/game_manager.h"
#include "trip/tags.h"

namespace trip {

void BasePark::OnTriggerEntered(engine::GameObject& other) {
  if (!other.CompareTag(kPlayerTag)) return;
  if (GameManager* manager = GameManager::Instance()) manager->orderUI.SetAttachActive(true);
}

void BasePark::OnTriggerExited(engine::GameObject& other) {
  if (!other.CompareTag(kPlayerTag)) return;
  if (GameManager* manager = GameManager::Instance()) manager->orderUI.SetAttachActive(false);
}

}  // namespace trip
