// An anchor that frames one of the hung camera views (Ceiling, MyTop, Plaka).
// The last anchor of a mode to be created is the one the player camera uses.
#pragma once

#include "engine/core/component.h"
#include "vehicle/camera_mode.h"

namespace vehicle {

class CameraAnchor : public engine::Component {
 public:
  // Throws std::invalid_argument for a mode that is not hung on an anchor.
  explicit CameraAnchor(CameraMode mode);
  CameraMode Mode() const { return mode_; }

  // The anchor of a mode, or null.
  static engine::GameObject* For(CameraMode mode);

  void OnCreated() override;
  void OnDestroyed() override;

 private:
  CameraMode mode_;
};

}  // namespace vehicle
