// The view the 3D scene is drawn from: its object's position and rotation
// (looking along the object's forward, +Z). The enabled camera with the
// highest depth draws.
#pragma once

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace engine::graphics {

class Camera : public Component {
 public:
  float fieldOfViewDeg = 60;  // vertical
  float nearClip = 0.3f;
  float farClip = 1000;
  Color background = Color::Rgb(135, 180, 225);
  int depth = 0;

  // World to view, with the view looking down -Z as OpenGL expects.
  Mat4 ViewMatrix() const;
  Mat4 ProjectionMatrix(float aspect) const;
};

// The active camera of the loaded scenes, or nullptr.
Camera* FindMainCamera();

}  // namespace engine::graphics
