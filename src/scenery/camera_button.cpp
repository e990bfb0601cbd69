#include "scenery/camera_button.h"

#include "vehicle/player_camera.h"

namespace scenery {

using vehicle::CameraMode;

void TripCameraButton::SetPressable(bool pressable) {
  locked = !pressable;
  if (button) button->SetInteractable(pressable);
}

CameraMode NextTripView(CameraMode mode) {
  switch (mode) {
    case CameraMode::TPS: return CameraMode::FPS;
    case CameraMode::FPS: return CameraMode::Ceiling;
    case CameraMode::Ceiling: return CameraMode::MyTop;
    case CameraMode::MyTop: return CameraMode::Plaka;
    default: return CameraMode::TPS;
  }
}

bool PressCameraButton(engine::Scene& scene) {
  auto* camera = vehicle::PlayerCamera::Active();
  const auto* service = scene.FindService<TripCameraButton>();
  if (!camera || (service && service->locked)) return false;
  camera->SetMode(NextTripView(camera->Mode()));
  return true;
}

}  // namespace scenery
