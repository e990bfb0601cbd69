// An engine with one canvas to build widgets on, and an event system for a
// 1280x720 window.
#pragma once

#include "engine/ui/builders.h"
#include "engine/ui/event_system.h"
#include "engine_fixture.h"

namespace engine::ui::test {

class UiTest : public engine::test::EngineTest {
 protected:
  UiTest() : canvas(CreateCanvas(Active(), "Canvas")), events(engine) { events.SetWindowSize(1280, 720); }
  // Reference pixels of a 16:9 window to window pixels.
  static Vec2 At(float x, float y) { return {x * 1280 / 1920, y * 720 / 1080}; }
  void Click(Vec2 p) {
    events.PointerPressed(p);
    events.PointerReleased(p);
  }
  GameObject& canvas;
  EventSystem events;
};

}  // namespace engine::ui::test
