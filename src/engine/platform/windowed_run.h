// The windowed game: opens the window, runs the frame loop on real time and
// draws a frame only when something on screen changed, at most 60 a second.
#pragma once

#include <functional>
#include <string>

#include "engine/core/engine.h"
#include "engine/core/picture.h"

namespace engine::platform {

struct WindowedRunOptions {
  std::string title = "Longhaul";
  std::string dataDir;  // where the window's size is remembered
  double maxFramesPerSecond = 60;
  // The window's size in pixels; 0 opens it at the remembered size.
  int width = 0, height = 0;
  // The window's icon; none when empty.
  engine::Picture icon;
  // Ends the run after this many seconds (0: until the window is closed).
  double quitAfterSeconds = 0;
  // A screenshot of the first frames, for checking a windowed run by hand.
  std::string screenshotPath;
  double screenshotAtSeconds = 0;
  // When set, a line per frame put on screen: the monotonic clock's time in
  // nanoseconds (CLOCK_MONOTONIC, as a measuring script reads it).
  std::string frameTimesPath;
  // Runs once the window and the renderer stand, before the first frame
  // (the game finishes loading there, so the two overlap). A non-zero
  // status ends the run with it.
  std::function<int()> beforeFirstFrame;
  // Runs between frames (the windowed console); returning false ends the run.
  std::function<bool()> betweenFrames;
};

// Returns the process exit status: 0 after the window is closed, 1 when no
// window with OpenGL 3.3 could be opened (the message says what was missing),
// or what `beforeFirstFrame` returned when it was not 0.
int RunWindowed(Engine& engine, const WindowedRunOptions& options);

}  // namespace engine::platform
