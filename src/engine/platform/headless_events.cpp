/*
 * Joins an event pump to an event system of its own and starts an SDL session only when no window
 * is passed in.
 */
#include "engine/platform/headless_events.h"

#include "engine/platform/event_pump.h"
#include "engine/platform/sdl_input.h"
#include "engine/platform/sdl_session.h"

namespace engine::platform {

HeadlessEvents::HeadlessEvents(Engine& engine, GlWindow* window, int width, int height) : events_(engine) {
  if (!window) sdl_ = std::make_unique<SdlSession>(SdlSession::Video::EventsOnly);
  SdlSession::StartDevices(false);
  events_.SetWindowSize(width, height);
  pump_ = std::make_unique<EventPump>(SdlInput::Shared(), events_, window);
  pump_->StartDevices();
}

HeadlessEvents::~HeadlessEvents() {
  // The pump goes first because it was built on the event system and SDL.
  pump_.reset();
  sdl_.reset();
}

void HeadlessEvents::Pump() { pump_->Pump(); }

}  // namespace engine::platform
