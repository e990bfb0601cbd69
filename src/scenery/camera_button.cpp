/*
 * Keeps the camera button's lock and steps the active player camera only while that lock is off.
 */
#include "scenery/camera_button.h"

#include "vehicle/player_camera.h"

namespace scenery {

void TripCameraButton::SetPressable(bool pressable) {
  locked = !pressable;
  if (button) button->SetInteractable(pressable);
}

bool PressCameraButton(engine::Scene& scene) {
  auto* camera = vehicle::PlayerCamera::Active();
  // With no service in the scene nothing holds a lock, so the press goes through.
  const auto* service = scene.FindService<TripCameraButton>();
  if (!camera || (service && service->locked)) return false;
  camera->NextMode();
  return true;
}

}  // namespace scenery
