// The view the 3D scene is drawn from: its object's position and rotation
// (looking along the object's forward, +Z). Of the enabled full-screen
// cameras the one with the highest depth draws the screen; an inset camera
// (a viewport smaller than the screen, such as a minimap) draws into its own
// rectangle on top, in depth order, before the interface.
#pragma once

#include <vector>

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
  bool fog = true;  // the scene's fog applies to this view
  // Drawn as a looking glass shows it: left and right swapped.
  bool mirrored = false;
  // The part of the screen drawn into, as fractions of the window with the
  // origin at the top-left.
  float viewportX = 0, viewportY = 0, viewportWidth = 1, viewportHeight = 1;

  bool IsInset() const { return viewportWidth < 1 || viewportHeight < 1; }

  // World to view, with the view looking down -Z as OpenGL expects.
  Mat4 ViewMatrix() const;
  Mat4 ProjectionMatrix(float aspect) const;
};

// The active full-screen camera of the loaded scenes, or nullptr.
Camera* FindMainCamera();
// The active inset cameras, lowest depth first.
void FindInsetCameras(std::vector<Camera*>& out);

}  // namespace engine::graphics
