/*
 * Registers a console command that has the offscreen display write a frame to a file and answers
 * with JSON about it.
 */
#include "engine/platform/screenshot_command.h"

#include <nlohmann/json.hpp>

#include "engine/platform/offscreen_display.h"
#include "engine/render/renderer.h"

namespace engine::platform {

void RegisterScreenshotCommand(Console& console, Engine& engine, std::function<OffscreenDisplay*()> display) {
  // The engine is captured by reference, so it must outlive the registered command; the display is
  // looked up anew at each call.
  console.Register("screenshot", "screenshot FILE", [&engine, display](const CommandArgs& a) {
    std::string path = a.Rest(0, "FILE");
    OffscreenDisplay* d = display ? display() : nullptr;
    if (!d) throw CommandError("nothing is drawn in this run; start it with --headless --render");
    try {
      d->Screenshot(engine, path);
    } catch (const std::exception& e) {
      throw CommandError(e.what());
    }
    const render::FrameStats& s = d->Renderer().Stats();
    return nlohmann::json{{"file", path}, {"width", d->Width()}, {"height", d->Height()},
                          {"widgets", s.widgets}, {"meshes", s.meshInstances}};
  });
}

}  // namespace engine::platform
