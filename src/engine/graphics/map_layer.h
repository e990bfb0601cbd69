// Drawings that belong on maps only. A mesh on an object carrying MapOnly
// (the route line on the minimap, the goal's marker) is drawn by the cameras
// whose object carries MapView and by no other camera.
#pragma once

#include "engine/core/component.h"

namespace engine::graphics {

class Camera;
class MeshRenderer;

class MapOnly : public Component {
 public:
  void OnEnabled() override;
  void OnDisabled() override;
};

class MapView : public Component {
 public:
  void OnEnabled() override;
  void OnDisabled() override;
};

// Whether `camera` draws `renderer`.
bool DrawnBy(const MeshRenderer& renderer, const Camera& camera);

}  // namespace engine::graphics
