// The last drawn frame kept on the GPU, so that a frame in which only a few
// widgets changed is made by repairing their rectangles instead of drawing
// the whole window again. It holds two pictures of the window: the 3D layer
// alone (the backdrop) and the whole frame with the interface on top. A
// repair copies the backdrop into the changed rectangle of the frame, draws
// the interface there (scissored), and puts the frame on the window.
// Where the window itself keeps the frame drawn last (frames shown by
// copying), the backdrop is the one picture kept: the repair is made in the
// window's framebuffer, and nothing is copied back.
#pragma once

#include "engine/render/gl_program.h"

namespace engine::render {

// A rectangle of window pixels, origin bottom-left as OpenGL counts them.
struct PixelRect {
  int x = 0, y = 0, width = 0, height = 0;
  bool Empty() const { return width <= 0 || height <= 0; }
};

class FrameCache {
 public:
  // `windowKeepsFrame`: the window's framebuffer still holds the last frame
  // when the next one starts.
  explicit FrameCache(bool windowKeepsFrame = false);
  ~FrameCache();
  FrameCache(const FrameCache&) = delete;
  FrameCache& operator=(const FrameCache&) = delete;

  // Copies what the window's framebuffer holds now: the 3D layer (before the
  // interface is drawn) or the finished frame.
  void CaptureBackdrop(int width, int height);
  void CaptureFrame(int width, int height);
  // Whether both pictures hold a frame of this size.
  bool Holds(int width, int height) const;
  void Forget() { backdropOk_ = frameOk_ = false; }

  // Binds the cached frame as the target (the window, where it keeps its
  // frame), with the backdrop restored inside `rect` and drawing scissored to it.
  void BeginRepair(const PixelRect& rect);
  // Turns the scissor off and copies the repaired frame to the window.
  void EndRepair();
  bool WindowKeepsFrame() const { return windowKeepsFrame_; }

 private:
  struct Target {
    unsigned fbo = 0, texture = 0;
  };
  void Capture(Target& t, bool& ok);
  void Resize(int width, int height);
  void CopyTexture(unsigned texture);

  Target backdrop_, frame_;
  int width_ = 0, height_ = 0;
  bool backdropOk_ = false, frameOk_ = false;
  bool windowKeepsFrame_ = false;
  int window_ = 0;  // the framebuffer the frames are drawn in
  GlProgram copy_;
  unsigned vao_ = 0;
};

}  // namespace engine::render
