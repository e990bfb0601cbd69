/*
 * Swaps the player camera's view at tunnel ends, with the shared passage record deciding whether a
 * volume acts at all.
 */
#include "scenery/tunnel_camera.h"

#include "engine/core/game_object.h"
#include "scenery/camera_button.h"
#include "vehicle/player_camera.h"

namespace scenery {

using vehicle::CameraMode;

void TunnelCamera::OnTriggerEntered(engine::GameObject& other) {
  if (!other.CompareTag("Player")) return;
  vehicle::PlayerCamera* camera = vehicle::PlayerCamera::Active();
  // Without an active camera the record stays as it was and the button keeps its state.
  if (!camera) return;
  auto& button = GetScene()->Service<TripCameraButton>();
  if (tunnelType == TunnelType::Enter) {
    if (!passage_->inside) {
      // Read before SetMode below replaces the view that has to be saved.
      cameraMode = camera->Mode();
      passage_->before = cameraMode;
      passage_->inside = true;
    }
    camera->SetMode(CameraMode::Plaka);
    button.SetPressable(false);
  } else {
    if (!passage_->inside) return;
    cameraMode = passage_->before;
    passage_->inside = false;
    camera->SetMode(cameraMode);
    button.SetPressable(true);
  }
}

}  // namespace scenery
