// A trigger volume at a tunnel end. The truck driving in switches the player
// camera to the close plate view and locks the camera button; driving out
// gives back the view the player had before the tunnel and frees the button.
//
// The volumes of one tunnel share one passage record. Each portal has a
// way-out volume outside and a way-in volume just inside it, so a truck
// entering from either end meets a way-out volume first (ignored: it is not
// in the tunnel yet) and a way-in volume second; leaving, it meets the far
// way-in volume (ignored: already inside, so the view from before the
// tunnel is kept) and then the far way-out volume, which restores that view.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/component.h"
#include "vehicle/camera_mode.h"

namespace scenery {

struct TunnelPassage {
  bool inside = false;
  vehicle::CameraMode before = vehicle::CameraMode::TPS;
};

class TunnelCamera : public engine::Component {
 public:
  enum class TunnelType : int32_t { Enter = 0, Exit = 1 };

  explicit TunnelCamera(TunnelType type, std::shared_ptr<TunnelPassage> passage = std::make_shared<TunnelPassage>())
      : tunnelType(type), passage_(std::move(passage)) {}

  TunnelType tunnelType;
  // Way in: the view in force when the truck came in. Way out: the view it
  // switched back to.
  vehicle::CameraMode cameraMode = vehicle::CameraMode::TPS;

  const TunnelPassage& Passage() const { return *passage_; }

  void OnTriggerEntered(engine::GameObject& other) override;

 private:
  std::shared_ptr<TunnelPassage> passage_;
};

}  // namespace scenery
