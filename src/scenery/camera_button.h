// The trip screen's camera-change button as the scene's views see it: the
// tunnels lock it, and pressing it steps through the views worth driving in.
#pragma once

#include "engine/core/scene.h"
#include "engine/ui/button.h"
#include "vehicle/camera_mode.h"

namespace vehicle {
class PlayerCamera;
}

namespace scenery {

// scene.Service<TripCameraButton>(): the trip screen sets `button` when it
// builds its interface. Without a button the lock is still kept here.
struct TripCameraButton : engine::SceneService {
  engine::ui::Button* button = nullptr;
  bool locked = false;
  void SetPressable(bool pressable);
};

// The camera button's action: steps the active player camera to the next
// useful view (PlayerCamera::NextMode) unless a tunnel holds the button. Returns whether the view changed.
bool PressCameraButton(engine::Scene& scene);

}  // namespace scenery
